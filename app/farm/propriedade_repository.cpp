#include "farm/propriedade_repository.h"

#include "common/repository_guard.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/registry_delete.h"

using namespace Qt::StringLiterals;

std::optional<PropriedadeApi> PropriedadeRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler propriedade"_s, std::optional<PropriedadeApi>(), [&] {
        const auto rows = SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE id = ?"_s, {id});
        return rows.isEmpty() ? std::optional<PropriedadeApi>() : PropriedadeApi::fromMap(rows.first());
    });
}

QList<PropriedadeApi> PropriedadeRepository::selectApi(std::optional<qint64> idProprietario) const
{
    return RepositoryGuard::run(u"Erro ao listar propriedades"_s, QList<PropriedadeApi>(), [&] {
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table);
        QVariantList args;
        if (idProprietario) {
            sql += u" WHERE id_proprietario = ?"_s;
            args << *idProprietario;
        }
        QList<PropriedadeApi> list;
        for (const QVariantMap& row : SqlService::select(sql, args))
            list.append(PropriedadeApi::fromMap(row));
        return list;
    });
}

bool PropriedadeRepository::insert(PropriedadeApi& propriedade) const
{
    return RepositoryGuard::run(u"Erro ao salvar propriedade"_s, false, [&] {
        propriedade.id = SqlService::insert(m_table, propriedade.toMap());
        return true;
    });
}

bool PropriedadeRepository::deleteFromAllRegister(const PropriedadeApi& propriedade) const
{
    return RepositoryGuard::run(u"Erro ao excluir propriedade"_s, false, [&] {
        if (!propriedade.id)
            return false;
        RegistryDelete::run(m_table, u"idPropriedade"_s, u"id_propriedade"_s, *propriedade.id);
        return true;
    });
}
