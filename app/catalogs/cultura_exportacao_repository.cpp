/*
 * Loads and writes crop export rows of one table. Each call runs inside RepositoryGuard::run with
 * a message and the value handed back when the guarded work fails. Every read path ends in
 * fromRows, which builds each record from its own columns and then attaches its crop. The crops
 * for all rows are fetched in one batch through CulturaRepository::selectByIds.
 */
#include "catalogs/cultura_exportacao_repository.h"

#include "common/repository_guard.h"
#include "catalogs/cultura_repository.h"
#include "db/record_rows.h"
#include "db/related_records.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

using namespace Qt::StringLiterals;

RecordList<CulturaExportacaoApi> CulturaExportacaoRepository::select(std::optional<qint64> idCultura) const
{
    return RepositoryGuard::run(u"Erro ao listar exportações de culturas"_s, RecordList<CulturaExportacaoApi>(), [&] {
        // The always-true WHERE lets the optional filter be appended with a plain AND; with
        // idCultura 5 the statement ends "WHERE 1=1 AND id_cultura = ?", bound to 5.
        QString sql = u"SELECT * FROM "_s + quoteIdentifier(m_table) + u" WHERE 1=1 "_s;
        QVariantList args;
        if (idCultura) {
            sql += u"AND id_cultura = ?"_s;
            args << *idCultura;
        }
        return fromRows(SqlService::select(sql, args));
    });
}

std::optional<CulturaExportacaoApi> CulturaExportacaoRepository::selectApiById(qint64 id) const
{
    return RepositoryGuard::run(u"Erro ao ler exportação de cultura"_s, std::optional<CulturaExportacaoApi>(),
                                [&] { return RecordRows::one([&] { return fromRows(RecordRows::byId(m_table, id)); }); });
}

RecordList<CulturaExportacaoApi> CulturaExportacaoRepository::selectByIds(const QList<qint64>& ids) const
{
    return RepositoryGuard::run(u"Erro ao ler exportações de culturas"_s, RecordList<CulturaExportacaoApi>(),
                                [&] { return fromRows(RecordRows::whereIn(m_table, u"id"_s, ids)); });
}

RecordList<CulturaExportacaoApi> CulturaExportacaoRepository::fromRows(const QList<QVariantMap>& rows) const
{
    // Collects the id_cultura of every row and asks for those crops at once, so ten rows cost one
    // crop query, not ten; fromColumns leaves the crop empty, so it must be set here.
    const RelatedRecords<CulturaApi> culturas(rows, u"id_cultura"_s,
                                              [](const QList<qint64>& ids) { return CulturaRepository().selectByIds(ids); });
    return RecordRows::readAll(rows, [&](const QVariantMap& row) {
        CulturaExportacaoApi e = CulturaExportacaoApi::fromColumns(row);
        e.cultura = culturas.of(row);
        return e;
    });
}

bool CulturaExportacaoRepository::insertApi(CulturaExportacaoApi& exportacao) const
{
    return RepositoryGuard::run(u"Erro ao salvar exportação de cultura"_s, false, [&] {
        exportacao.id = SqlService::insert(m_table, exportacao.toMap());
        return true;
    });
}

bool CulturaExportacaoRepository::deleteApi(const CulturaExportacaoApi& exportacao) const
{
    return RepositoryGuard::run(u"Erro ao excluir exportação de cultura"_s, false, [&] {
        // A record that was never stored has no row to delete, so false is returned before any
        // statement runs.
        if (!exportacao.id)
            return false;
        return SqlService::deleteById(m_table, *exportacao.id);
    });
}
