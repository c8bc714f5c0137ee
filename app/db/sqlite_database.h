#pragma once

#include "common/app_error.h"
#include "common/db_error.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

class Database;

// One prepared statement. Values are bound in order to the "?" placeholders.
class Statement {
public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindAll(const QVariantList& values);
    void bind(int index, const QVariant& value); // 1-based
    // Binds the bytes as UTF-8 text without copying them: they must stay
    // valid until the statement is reset. A null view binds NULL.
    void bindText(int index, QByteArrayView text);
    void bindInt64(int index, qint64 value);
    // Runs one step: true while a row is available.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    // Typed as SQLite keeps it: qint64, double, QString, QByteArray or null.
    QVariant column(int i) const;
    QVariantMap row() const;
    // The column's text or blob bytes, valid until the next step or reset;
    // a null view for NULL.
    QByteArrayView columnBytes(int i) const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// The one small RAII wrapper around an SQLite connection.
class Database {
public:
    enum class Access {
        ReadWrite, // opens or creates the file
        ReadOnly,  // reads a file of this application
        // Reads a file from elsewhere: SQLite's defensive mode, the schema
        // not trusted to run functions, no trigger and no view.
        ReadOnlyUntrusted,
        // Opens or creates a file of this application that will read a file
        // from elsewhere through ATTACH: the same distrust as ReadOnlyUntrusted.
        ReadWriteUntrusted,
        // Opens or creates a file that one thread at a time uses through this
        // connection alone: SQLite takes no lock of its own around each call.
        ReadWriteOneThread,
    };

    // Opens the file (creating it for ReadWrite); throws DbError.
    explicit Database(const QString& path, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs one statement (or several without parameters) and drops any rows.
    void exec(const QString& sql);
    void exec(const QString& sql, const QVariantList& args);
    QList<QVariantMap> query(const QString& sql, const QVariantList& args = {});

    qint64 lastInsertRowId() const;
    int changes() const;
    int userVersion();
    void setUserVersion(int version);
    // True when SQLite could open the file for reading only.
    bool isReadOnly() const;
    // The whole database as its file would hold it, committed pages still in
    // a write-ahead log included, read in one transaction.
    QByteArray snapshot() const;
    // The same bytes handed to `sink` a chunk at a time, so a big database is
    // never held in memory whole. A file in rollback-journal mode is read
    // straight from the connection's own file handle under one read
    // transaction; only a write-ahead-log file goes through snapshot().
    void readSnapshot(const std::function<void(const char* data, qint64 size)>& sink) const;

    [[noreturn]] void fail(const QString& context) const;

private:
    QString m_path;
    sqlite3* m_db = nullptr;
};

// Double-quotes an identifier for SQL text ("a""b").
QString quoteIdentifier(const QString& name);
