/*
 * Records one table change in historico_banco_dados through the shared connection, with the local
 * time as text, and turns every exception into a logged false.
 */
#include "db/historico_data_base_repository.h"

#include "common/app_exception_logger.h"
#include "common/iso_date.h"
#include "db/database_manager.h"

bool HistoricoDataBaseRepository::insertHistorico(const QString& tabela, OperacaoBanco operacao) noexcept
{
    try {
        Database& db = DatabaseManager::instance().connection();
        // With INSERT OR REPLACE, a new row that clashes with a unique key of the table replaces
        // the old row instead of failing.
        db.exec(QStringLiteral("INSERT OR REPLACE INTO historico_banco_dados (tabela, operacao, data) VALUES (?, ?, ?)"),
                {tabela, operacaoBancoName(operacao), IsoDate::nowLocalText()});
        return true;
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), QStringLiteral("HistoricoDataBaseRepository: insertHistorico"));
        return false;
    }
}
