#pragma once

#include "common/app_error.h"
#include "common/db_error.h"
#include "db/record_list.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <type_traits>

// Reading rows for the repositories: one row by id, and the rows a set of ids
// names, in one statement whatever the number of ids (the set is bound as one
// JSON array, never spliced into the SQL).
namespace RecordRows {

// The row of the table with this id: a list of one row, or none.
QList<QVariantMap> byId(const QString& table, qint64 id);

// The rows whose column holds one of the ids, grouped by the column and
// each group ordered by `orderBy`; no statement at all for no ids.
QList<QVariantMap> whereIn(const QString& table, const QString& column, const QList<qint64>& ids,
                           const QString& orderBy = QStringLiteral("id"));

// For hand-written SQL: "IN (...)" over the one bound value idSet(ids).
QString inIdSet();
QVariant idSet(const QList<qint64>& ids);

// The distinct ids the column holds in the rows, in order of first
// appearance; nulls are left out, and so is a value that is not a whole
// number, whose row the list's reader leaves out (inside a write transaction
// or a Whole it throws).
QList<qint64> idsIn(const QList<QVariantMap>& rows, const QString& column);
// The same over several columns of one kind (a record's three sources).
QList<qint64> idsIn(const QList<QVariantMap>& rows, const QStringList& columns);

// The first record of a list, or nothing.
template<typename T>
std::optional<T> first(const QList<T>& list)
{
    return list.isEmpty() ? std::nullopt : std::optional<T>(list.first());
}

// Inside a write transaction, or while a Whole or RowsAlone lives, a row that
// cannot be read fails the read (false); otherwise it is left out of its list and
// logged (true). Call it while handling what the row's reader threw.
bool leaveOut(const QVariantMap& row);

// While it lives, a row that cannot be read fails the read on this thread:
// for a record read from its one row (a record's fromMap, a read by id),
// which has no list to be left out of.
class Whole {
public:
    Whole();
    ~Whole();
    Whole(const Whole&) = delete;
    Whole& operator=(const Whole&) = delete;
};

// While it lives, the reads of this thread take only the rows they are handed
// (the backup import trying every row it takes in with the records' own
// readers): what the rows refer to, or are made of, is not loaded, a read
// that would reach the database fails (StateError), and a row that cannot be
// read fails the read, as in a Whole.
class RowsAlone {
public:
    RowsAlone();
    ~RowsAlone();
    RowsAlone(const RowsAlone&) = delete;
    RowsAlone& operator=(const RowsAlone&) = delete;
};
bool rowsAlone();

// Every row read by `read` (a record's fromMap, or a repository's reader
// that adds the related records to fromColumns), in row order. A row whose
// values cannot be read (the reader throws AppError, not DbError) is left
// out, logged and handed back with the list, so one bad row never hides the
// others and the page can say how many it left out; inside a write
// transaction or a Whole it fails the read as a whole instead (see leaveOut).
template<typename Read>
auto readAll(const QList<QVariantMap>& rows, Read read)
{
    RecordList<std::decay_t<std::invoke_result_t<Read, const QVariantMap&>>> list;
    list.reserve(rows.size());
    for (const QVariantMap& row : rows) {
        try {
            list.append(read(row));
        } catch (const DbError&) {
            throw;
        } catch (const StateError&) {
            throw;
        } catch (const AppError&) {
            if (!leaveOut(row))
                throw;
            list.addUnreadable(row);
        }
    }
    return list;
}

// The one record of a read that opens, edits or prints it (`read` answers the
// list of the rows with its id): strict, so a row that cannot be read, its own
// or one it is read with, fails the read instead of reading as gone. Nothing
// when no row has the id.
template<typename Read>
auto one(Read read)
{
    const Whole whole;
    return first(read().records());
}

// The same for a table whose records are read from their own row alone
// (`read`: the record's fromMap).
template<typename Read>
auto oneById(const QString& table, qint64 id, Read read)
{
    return one([&] { return readAll(byId(table, id), read); });
}

} // namespace RecordRows
