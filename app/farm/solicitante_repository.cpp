/*
 * Reads, inserts and deletes requesters in the table named at construction. Each method runs its
 * body through RepositoryGuard::run, together with an error message and the value to return when
 * the body fails: nullopt, an empty list or false. Rows become SolicitanteApi values through
 * SolicitanteApi::fromMap.
 */
#include "farm/solicitante_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "db/registry_delete.h"

using namespace Qt::StringLiterals;

std::optional<SolicitanteApi> SolicitanteRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler solicitante"_s, std::optional<SolicitanteApi>(), [&] {
        return RecordRows::oneById(m_table, id, &SolicitanteApi::fromMap);
    });
}

RecordList<SolicitanteApi> SolicitanteRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler solicitantes"_s, RecordList<SolicitanteApi>(), [&] {
        // RecordRows::whereIn builds the single statement that matches the id column against the
        // whole list.
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &SolicitanteApi::fromMap);
    });
}

RecordList<SolicitanteApi> SolicitanteRepository::selectApi() const
{
    return RepositoryGuard::run(u"Erro ao listar solicitantes"_s, RecordList<SolicitanteApi>(), [&] {
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)),
                                   &SolicitanteApi::fromMap);
    });
}

bool SolicitanteRepository::insert(SolicitanteApi& solicitante) const
{
    return RepositoryGuard::run(u"Erro ao salvar solicitante"_s, false, [&] {
        // The new id is written back into the caller's object, which is why the argument is not
        // const.
        solicitante.id = SqlService::insert(m_table, solicitante.toMap());
        return true;
    });
}

bool SolicitanteRepository::deleteFromAllRegister(const SolicitanteApi& solicitante) const
{
    return RepositoryGuard::run(u"Erro ao excluir solicitante"_s, false, [&] {
        // A requester that was never saved has no id, so nothing is deleted and false is returned.
        if (!solicitante.id)
            return false;
        // RegistryDelete receives the table, two spellings of the requester-id column, and the id.
        RegistryDelete::run(m_table, u"idSolicitante"_s, u"id_solicitante"_s, *solicitante.id);
        return true;
    });
}
