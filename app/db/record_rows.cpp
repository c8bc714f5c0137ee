#include "db/record_rows.h"

#include "common/record_values.h"
#include "common/unreadable_rows.h"
#include "db/database_manager.h"
#include "db/sql_service.h"
#include "db/sqlite_database.h"

#include <QSet>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace RecordRows {

namespace {

int& wholeDepth()
{
    static thread_local int value = 0;
    return value;
}

int& aloneDepth()
{
    static thread_local int value = 0;
    return value;
}

bool inWriteTransaction()
{
    DatabaseManager& manager = DatabaseManager::instance();
    return manager.isOpen() && sqlite3_get_autocommit(manager.connection().handle()) == 0;
}

// A row that cannot be read fails the read: while a Whole or RowsAlone lives,
// or inside a write transaction.
bool strict() { return wholeDepth() > 0 || aloneDepth() > 0 || inWriteTransaction(); }

// The id the row's column holds, or none; a value that is not a whole
// number names no record (the row's reader meets it too and leaves the row
// out), unless a row that cannot be read must fail the read.
std::optional<qint64> idOf(const QVariantMap& row, const QString& column)
{
    try {
        return RecordValues::readInt(row, column);
    } catch (const AppError&) {
        if (strict())
            throw;
    }
    return std::nullopt;
}

} // namespace

Whole::Whole() { ++wholeDepth(); }

Whole::~Whole() { --wholeDepth(); }

RowsAlone::RowsAlone() { ++aloneDepth(); }

RowsAlone::~RowsAlone() { --aloneDepth(); }

bool rowsAlone() { return aloneDepth() > 0; }

bool leaveOut(const QVariantMap& row)
{
    if (strict())
        return false;
    UnreadableRows::leftOut(row, describeException(std::current_exception()));
    return true;
}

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
            const std::optional<qint64> id = idOf(row, column);
            if (id && !seen.contains(*id)) {
                seen.insert(*id);
                ids.append(*id);
            }
        }
    return ids;
}

} // namespace RecordRows
