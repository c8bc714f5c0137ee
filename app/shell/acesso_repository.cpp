#include "shell/acesso_repository.h"

#include "common/app_exception_logger.h"
#include "db/sql_service.h"
#include "db/write_transaction.h"

void AcessoRepository::registrarAcesso()
{
    Acesso acesso;
    acesso.ativo = true;
    acesso.data = QDateTime::currentDateTimeUtc();
    insert(acesso);
}

Acesso AcessoRepository::insert(Acesso acesso)
{
    try {
        // The row and its history line in one commit: both or neither, and
        // one pass through the journal at every start instead of two.
        WriteTransaction transaction;
        const qint64 id = SqlService::insert(m_table, acesso.toMap());
        transaction.commit();
        acesso.id = id;
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), QStringLiteral("AcessoRepository:insert"));
    }
    return acesso;
}
