/*
 * Declares read-only access to fertilizer types through one table name, which is tb_tipo_adubo
 * unless the constructor is given another.
 */
#pragma once

#include "catalogs/tipo_adubo_api.h"
#include "db/record_list.h"

#include <QList>
#include <QString>

class TipoAduboRepository {
public:
    explicit TipoAduboRepository(QString table = QStringLiteral("tb_tipo_adubo")) : m_table(std::move(table)) {}

    RecordList<TipoAduboApi> select() const;
    std::optional<TipoAduboApi> selectApiById(qint64 id) const;
    // The fertilizer types with these ids, in one statement.
    RecordList<TipoAduboApi> selectByIds(const QList<qint64>& ids) const;

private:
    // Set once at construction and read by every query.
    QString m_table;
};
