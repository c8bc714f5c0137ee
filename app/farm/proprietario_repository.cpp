#include "farm/proprietario_repository.h"

#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/registry_delete.h"

using namespace Qt::StringLiterals;

std::optional<ProprietarioApi> ProprietarioRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler proprietário"_s, std::optional<ProprietarioApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<ProprietarioApi>() : ProprietarioApi::fromMap(rows.first());
    });
}

QList<ProprietarioApi> ProprietarioRepository::selectApi() const
{
    return RepositoryGuard::run(u"Erro ao listar proprietários"_s, QList<ProprietarioApi>(), [&] {
        QList<ProprietarioApi> list;
        for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)))
            list.append(ProprietarioApi::fromMap(row));
        return list;
    });
}

QList<Proprietario> ProprietarioRepository::select() const
{
    return RepositoryGuard::run(u"Erro ao listar proprietários"_s, QList<Proprietario>(), [&] {
        QList<Proprietario> list;
        for (const QVariantMap& row : SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table)))
            list.append(Proprietario::fromMap(row));
        return list;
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
        if (!proprietario.id)
            return false;
        RegistryDelete::run(m_table, u"idProprietario"_s, u"id_proprietario"_s, *proprietario.id);
        return true;
    });
}
