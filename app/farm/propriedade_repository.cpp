/*
 * Loads properties with their owners and writes or deletes them, each call wrapped in
 * RepositoryGuard with its own message. Every read ends in fromRows. fromRows resolves the owners
 * of all its rows through one ProprietarioRepository::selectByIds call, so a list of any length
 * costs the property statement plus one owner statement.
 */
#include "farm/propriedade_repository.h"

#include "common/repository_guard.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"
#include "farm/proprietario_repository.h"
#include "db/registry_delete.h"

using namespace Qt::StringLiterals;

std::optional<PropriedadeApi> PropriedadeRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler propriedade"_s, std::optional<PropriedadeApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

RecordList<PropriedadeApi> PropriedadeRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler propriedades"_s, RecordList<PropriedadeApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<PropriedadeApi> PropriedadeRepository::selectApi(std::optional<qint64> idProprietario) const
{
    return RepositoryGuard::run(u"Erro ao listar propriedades"_s, RecordList<PropriedadeApi>(), [&] {
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table);
        QVariantList args;
        // With no owner given there is no WHERE clause, so every property is listed.
        if (idProprietario) {
            sql += u" WHERE id_proprietario = ?"_s;
            args << *idProprietario;
        }
        return fromRows(SqlService::select(sql, args));
    });
}

RecordList<PropriedadeApi> PropriedadeRepository::fromRows(const QList<QVariantMap>& rows) const
{
    // Built once from all the rows, so the owners are fetched together rather than row by row;
    // of(row) then finds the owner for that row's id_proprietario.
    const RelatedRecords<ProprietarioApi> proprietarios(
        rows, u"id_proprietario"_s, [](const QList<qint64>& ids) { return ProprietarioRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        PropriedadeApi p = PropriedadeApi::fromColumns(row);
        p.proprietario = proprietarios.of(row);
        return p;
    });
}

bool PropriedadeRepository::insert(PropriedadeApi& propriedade) const
{
    return RepositoryGuard::run(u"Erro ao salvar propriedade"_s, false, [&] {
        // The new id is written into the caller's object, so it holds the saved row's id.
        propriedade.id = SqlService::insert(m_table, propriedade.toMap());
        return true;
    });
}

bool PropriedadeRepository::deleteFromAllRegister(const PropriedadeApi& propriedade) const
{
    return RepositoryGuard::run(u"Erro ao excluir propriedade"_s, false, [&] {
        // A property that was never saved has no id; the answer is false and nothing is deleted.
        if (!propriedade.id)
            return false;
        // The key is passed both as a camel-case name and as the column name, followed by the id.
        RegistryDelete::run(m_table, u"idPropriedade"_s, u"id_propriedade"_s, *propriedade.id);
        return true;
    });
}
