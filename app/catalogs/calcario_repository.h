/*
 * Declares the lime repository. Every statement uses the table name given at construction.
 */
#pragma once

#include "catalogs/calcario_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class CalcarioRepository {
public:
    explicit CalcarioRepository(QString table = QStringLiteral("tb_calcario")) : m_table(std::move(table)) {}

    RecordList<CalcarioApi> selectApi() const;
    std::optional<CalcarioApi> selectApiById(qint64 id) const;
    // The limes with these ids, in one statement.
    RecordList<CalcarioApi> selectByIds(const QList<qint64>& ids) const;
    // Sets the lime's id to the new row's id; false when the insert fails.
    bool insertApi(CalcarioApi& calcario) const;

private:
    QString m_table;
};
