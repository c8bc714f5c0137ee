#include "db/record_rows.h"

#include "common/record_values.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace RecordRows {

QList<QVariantMap> byId(const QString& table, qint64 id)
{
    return SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(table) + u" WHERE id = ?"_s, {id});
}

QList<QVariantMap> whereIn(const QString& table, const QString& column, const QList<qint64>& ids,
                           const QString& orderBy)
{
    if (ids.isEmpty())
        return {};
    // Grouped by the column first: the column's index then gives the order,
    // and thousands of rows need no sort.
    const QString order = column == orderBy ? quoteIdentifier(orderBy)
                                            : quoteIdentifier(column) + u", "_s + quoteIdentifier(orderBy);
    return SqlService::select(u"SELECT * FROM "_s + quoteIdentifier(table) + u" WHERE "_s + quoteIdentifier(column) +
                                  u" "_s + inIdSet() + u" ORDER BY "_s + order,
                              {idSet(ids)});
}

QString inIdSet() { return u"IN (SELECT value FROM json_each(?))"_s; }

QVariant idSet(const QList<qint64>& ids)
{
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers << QString::number(id);
    return QVariant(u"["_s + numbers.join(u',') + u"]"_s);
}

QList<qint64> idsIn(const QList<QVariantMap>& rows, const QString& column) { return idsIn(rows, QStringList{column}); }

QList<qint64> idsIn(const QList<QVariantMap>& rows, const QStringList& columns)
{
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const QString& column : columns)
        for (const QVariantMap& row : rows) {
            const auto id = RecordValues::readInt(row, column);
            if (id && !seen.contains(*id)) {
                seen.insert(*id);
                ids.append(*id);
            }
        }
    return ids;
}

} // namespace RecordRows
