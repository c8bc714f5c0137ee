/*
 * Writes access-log rows through SqlService; insert() logs any failure itself, so a failed
 * start-up record does not interrupt registrarAcesso()'s caller.
 */
#include "shell/acesso_repository.h"

#include "common/app_exception_logger.h"
#include "db/sql_service.h"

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
        acesso.id = SqlService::insert(m_table, acesso.toMap());
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), QStringLiteral("AcessoRepository:insert"));
    }
    return acesso;
}
