#pragma once

#include "catalogs/cultura_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class CulturaRepository {
public:
    explicit CulturaRepository(QString table = QStringLiteral("tb_cultura")) : m_table(std::move(table)) {}

    // Every crop, by display name in code-unit order.
    RecordList<CulturaApi> select() const;
    std::optional<CulturaApi> selectApiById(qint64 id) const;
    // The crops with these ids, in one statement.
    RecordList<CulturaApi> selectByIds(const QList<qint64>& ids) const;
    // Writes the crop (insert or replace) and puts the row id into it.
    bool insertApi(CulturaApi& cultura) const;
    // Removes the rows of every table that name the crop (idCultura,
    // id_cultura), then the crop; one level deep, all or nothing.
    bool deleteFromAllRegister(const CulturaApi& cultura) const;

private:
    QString m_table;
};
