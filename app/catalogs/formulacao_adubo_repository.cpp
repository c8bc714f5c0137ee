/*
 * Guarded reads and writes of N-P-K formulations; every read builds its records with
 * FormulacaoAduboApi::fromMap and has no related records to batch.
 */
#include "catalogs/formulacao_adubo_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<FormulacaoAduboApi> FormulacaoAduboRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar formulações"_s, RecordList<FormulacaoAduboApi>(), [&] {
        // There is no ORDER BY and no sort, so the list comes in whatever order the database
        // returns.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)), &FormulacaoAduboApi::fromMap);
    });
}

std::optional<FormulacaoAduboApi> FormulacaoAduboRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler formulação"_s, std::optional<FormulacaoAduboApi>(), [&] {
        return RecordRows::oneById(m_table, id, &FormulacaoAduboApi::fromMap);
    });
}

RecordList<FormulacaoAduboApi> FormulacaoAduboRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler formulações"_s, RecordList<FormulacaoAduboApi>(), [&] {
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &FormulacaoAduboApi::fromMap);
    });
}

bool FormulacaoAduboRepository::insertApi(FormulacaoAduboApi& formulacao) const
{
    return RepositoryGuard::run(u"Erro ao salvar formulação"_s, false, [&] {
        // The caller's record gets the new row id; if the insert fails, the guard returns false
        // before the assignment, and the id is left as it was.
        formulacao.id = SqlService::insert(m_table, formulacao.toMap());
        return true;
    });
}

bool FormulacaoAduboRepository::deleteApi(const FormulacaoAduboApi& formulacao) const
{
    return RepositoryGuard::run(u"Erro ao excluir formulação"_s, false, [&] {
        // Without an id there is no row to remove, so false is returned before any statement runs.
        if (!formulacao.id)
            return false;
        return SqlService::deleteById(m_table, *formulacao.id);
    });
}
