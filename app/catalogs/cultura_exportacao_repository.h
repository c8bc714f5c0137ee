#pragma once

#include "catalogs/cultura_exportacao_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class CulturaExportacaoRepository {
public:
    explicit CulturaExportacaoRepository(QString table = QStringLiteral("tb_cultura_exportacao"))
        : m_table(std::move(table))
    {
    }

    // Every export row, or only the crop's; in the order the query returns them.
    RecordList<CulturaExportacaoApi> select(std::optional<qint64> idCultura = std::nullopt) const;
    std::optional<CulturaExportacaoApi> selectApiById(qint64 id) const;
    // The export rows with these ids, with their crops, in a fixed number of statements.
    RecordList<CulturaExportacaoApi> selectByIds(const QList<qint64>& ids) const;
    bool insertApi(CulturaExportacaoApi& exportacao) const;
    // True when a row went.
    bool deleteApi(const CulturaExportacaoApi& exportacao) const;

    // Reads the rows and loads their crops in one batch.
    RecordList<CulturaExportacaoApi> fromRows(const QList<QVariantMap>& rows) const;

private:
    QString m_table;
};
