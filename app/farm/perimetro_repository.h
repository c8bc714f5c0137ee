#pragma once

#include "db/record_list.h"
#include "farm/perimetro_api.h"

#include <QList>
#include <QString>

class PerimetroRepository {
public:
    explicit PerimetroRepository(QString table = QStringLiteral("tb_perimetro")) : m_table(std::move(table)) {}

    // The perimeter with its active points, or nothing.
    std::optional<PerimetroApi> selectById(qint64 id) const;
    // The perimeters with these ids, each with its active points, in two statements.
    RecordList<PerimetroApi> selectByIds(const QList<qint64>& ids) const;
    // Writes the perimeter, retires its old points and writes the given ones
    // (active, in list order), all or nothing; sets the ids.
    bool insert(PerimetroApi& perimetro) const;

private:
    RecordList<PerimetroApi> fromRows(const QList<QVariantMap>& rows) const;

    QString m_table;
};
