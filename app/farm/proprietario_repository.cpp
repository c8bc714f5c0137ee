/*
 * Reads and writes owners for two types, ProprietarioApi and the edit-screen Proprietario, each
 * built from rows by its own fromMap. Every call runs inside RepositoryGuard, which takes the
 * error message and the value answered on failure. The two insert overloads differ only in which
 * type's toMap supplies the columns and which object receives the new id.
 */
#include "farm/proprietario_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "db/registry_delete.h"

using namespace Qt::StringLiterals;

std::optional<ProprietarioApi> ProprietarioRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler proprietário"_s, std::optional<ProprietarioApi>(), [&] {
        // oneById reads the row with this id and maps it with ProprietarioApi::fromMap.
        return RecordRows::oneById(m_table, id, &ProprietarioApi::fromMap);
    });
}

RecordList<ProprietarioApi> ProprietarioRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler proprietários"_s, RecordList<ProprietarioApi>(), [&] {
        // One IN statement over the ids; this is the loader the property repository uses to attach
        // owners.
        return RecordRows::readAll(RecordRows::whereIn(m_table, u"id"_s, ids), &ProprietarioApi::fromMap);
    });
}

RecordList<ProprietarioApi> ProprietarioRepository::selectApi() const
{
    return RepositoryGuard::run(u"Erro ao listar proprietários"_s, RecordList<ProprietarioApi>(), [&] {
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)),
                                   &ProprietarioApi::fromMap);
    });
}

RecordList<Proprietario> ProprietarioRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar proprietários"_s, RecordList<Proprietario>(), [&] {
        // The same statement as selectApi, mapped to Proprietario instead.
        return RecordRows::readAll(SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)),
                                   &Proprietario::fromMap);
    });
}

bool ProprietarioRepository::insert(ProprietarioApi& proprietario) const
{
    return RepositoryGuard::run(u"Erro ao salvar proprietário"_s, false, [&] {
        proprietario.id = SqlService::insert(m_table, proprietario.toMap());
        return true;
    });
}

bool ProprietarioRepository::insert(Proprietario& proprietario) const
{
    return RepositoryGuard::run(u"Erro ao salvar proprietário"_s, false, [&] {
        proprietario.id = SqlService::insert(m_table, proprietario.toMap());
        return true;
    });
}

bool ProprietarioRepository::deleteFromAllRegister(const ProprietarioApi& proprietario) const
{
    return RepositoryGuard::run(u"Erro ao excluir proprietário"_s, false, [&] {
        // An owner not yet saved has no id; the answer is false and nothing is deleted.
        if (!proprietario.id)
            return false;
        RegistryDelete::run(m_table, u"idProprietario"_s, u"id_proprietario"_s, *proprietario.id);
        return true;
    });
}
