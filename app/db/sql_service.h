#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The one door through which repositories read and write the database.
// Values always travel as bound parameters; table and column names come from
// the program and are quoted when they are put into SQL text. Errors of the
// database layer reach the caller as DbError; nothing is caught here.
class SqlService {
public:
    // Rows keyed by column name, values typed as SQLite keeps them.
    static QList<QVariantMap> select(const QString& sql, const QVariantList& args = {});

    // Inserts one row with the REPLACE conflict rule: a map carrying the id of
    // an existing row (or the uuid of one) replaces it, and columns missing from
    // the map fall back to their defaults. Answers the row id. A history row
    // is written after the statement, whatever its outcome.
    static qint64 insert(const QString& table, const QVariantMap& values);

    // Deletes the rows with this id; true when at least one went. A history row
    // is written after the statement, whatever its outcome.
    static bool deleteById(const QString& table, qint64 id);

    static void execute(const QString& sql, const QVariantList& args = {});
    static void rawDelete(const QString& sql, const QVariantList& args = {});

    // Deletes, in every table that has a column of this exact name, the rows
    // whose column equals the value. Stops at the first failing statement.
    static void deleteFromAllTables(const QString& column, const QVariant& value);

    // How many statements have gone through here since the process started
    // (a benchmark's count of what a read costs).
    static qint64 statementsRun();
};
