/*
 * Routes every repository read and write through the single connection of DatabaseManager,
 * counting statements as they go. insert and deleteById build their SQL from quoted identifiers
 * and bound values and run inside a WriteTransaction. HistoryAfter pairs each of those statements
 * with a history row: on success the row is written just before the commit; if something throws
 * first, the guard's destructor writes it instead. Every path through db() refuses to run while
 * rows are being tried alone.
 */
#include "db/sql_service.h"

#include "common/logging.h"
#include "db/database_manager.h"
#include "db/record_rows.h"
#include "db/historico_data_base_repository.h"
#include "db/write_transaction.h"

#include <atomic>

namespace {

// The history row of a write. `write()` puts it in the write's own
// transaction, so the row and its line commit together (both or neither);
// a statement that throws still gets its line, after the undo.
class HistoryAfter {
public:
    HistoryAfter(QString table, OperacaoBanco op) : m_table(std::move(table)), m_op(op) {}
    // Runs only when write() was never reached. Callers must declare the guard before their
    // WriteTransaction, so the transaction is destroyed first and this history line lands after
    // the undo.
    ~HistoryAfter()
    {
        if (!m_written)
            HistoricoDataBaseRepository::insertHistorico(m_table, m_op);
    }
    void write()
    {
        // The flag is set before the insert, so a throw from insertHistorico itself does not make
        // the destructor try a second time.
        m_written = true;
        HistoricoDataBaseRepository::insertHistorico(m_table, m_op);
    }

private:
    QString m_table;
    OperacaoBanco m_op;
    bool m_written = false;
};

// The database is used from the UI thread; the counter is atomic all the same.
std::atomic<qint64> g_statements{0};

Database& db()
{
    // Rows tried alone (a backup's, on a worker) must not reach the database in use.
    if (RecordRows::rowsAlone())
        throw StateError(QStringLiteral("A read of rows alone reached the database"));
    // Counted before the connection is fetched, so a statement that later fails still counts.
    ++g_statements;
    return DatabaseManager::instance().connection();
}

} // namespace

QList<QVariantMap> SqlService::select(const QString& sql, const QVariantList& args)
{
    // The full SQL is logged at debug level under lcDb; bound values are not logged.
    qCDebug(lcDb).noquote() << QStringLiteral("⛁ ") + sql;
    return db().query(sql, args);
}

qint64 SqlService::insert(const QString& table, const QVariantMap& values)
{
    HistoryAfter history(table, OperacaoBanco::INSERT);
    WriteTransaction transaction;
    Database& connection = db();
    // Example: {id: 7, name: "x"} gives INSERT OR REPLACE INTO "t" ("id", "name") VALUES (?, ?)
    // with args [7, "x"]. QVariantMap iterates its keys in sorted order, so columns and args stay
    // aligned.
    QString sql = QStringLiteral("INSERT OR REPLACE INTO ") + quoteIdentifier(table);
    if (values.isEmpty()) {
        // An empty map cannot form a column list; DEFAULT VALUES fills every column from its
        // default.
        sql += QStringLiteral(" DEFAULT VALUES");
        connection.exec(sql, {});
    } else {
        QStringList columns;
        QStringList marks;
        QVariantList args;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << quoteIdentifier(it.key());
            marks << QStringLiteral("?");
            args << it.value();
        }
        sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        connection.exec(sql, args);
    }
    // The id is read before the history row is inserted, because that insert would replace the
    // connection's last insert rowid.
    const qint64 id = connection.lastInsertRowId();
    history.write();
    transaction.commit();
    return id;
}

bool SqlService::deleteById(const QString& table, qint64 id)
{
    HistoryAfter history(table, OperacaoBanco::DELETE);
    WriteTransaction transaction;
    Database& connection = db();
    connection.exec(QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE id = ?"), {id});
    // changes() is read right after the DELETE, before the history insert changes it; an id with
    // no row answers false and still gets its history line.
    const bool deleted = connection.changes() > 0;
    history.write();
    transaction.commit();
    return deleted;
}

// Neither execute nor rawDelete opens a transaction or writes a history row; both simply run the
// statement on the counted connection.
void SqlService::execute(const QString& sql, const QVariantList& args) { db().exec(sql, args); }

void SqlService::rawDelete(const QString& sql, const QVariantList& args) { db().exec(sql, args); }

void SqlService::deleteFromAllTables(const QString& column, const QVariant& value)
{
    Database& connection = db();
    const auto tables = connection.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QVariantMap& t : tables) {
        const QString table = t.value(QStringLiteral("name")).toString();
        // db() counted only the table listing; these per-table statements go straight to the
        // connection, so each is counted here by hand.
        ++g_statements;
        const auto columns = connection.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        const bool has = std::any_of(columns.cbegin(), columns.cend(), [&](const QVariantMap& c) {
            return c.value(QStringLiteral("name")).toString() == column;
        });
        if (has) {
            ++g_statements;
            connection.exec(QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ") +
                                quoteIdentifier(column) + QStringLiteral(" = ?"),
                            {value});
        }
    }
}

qint64 SqlService::statementsRun() { return g_statements.load(); }
