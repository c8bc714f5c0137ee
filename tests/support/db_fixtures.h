#pragma once

#include <QString>

// Writes a database file as an installation of an older schema version left
// it: the base schema and default rows, then the version lists up to that
// version, and that user version. Built from the lists themselves, never from
// stored binaries.
//
// Files of version 11 and later also hold the São Paulo group, as every such
// installation does (it was seeded when they were created or upgraded);
// `withSaoPaulo` overrides that, for a file that somehow lacks it.
void makeDatabaseAtVersion(const QString& path, int version);
void makeDatabaseAtVersion(const QString& path, int version, bool withSaoPaulo);

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

class Database;
class LogCapture;

// The tables of the file (SQLite's own left out), by name.
QStringList tableNames(Database& db);
// The schema catalogue: each table's CREATE text as stored, by table name.
QMap<QString, QString> schemaSql(Database& db);
// `PRAGMA table_info` of one table, one map per column in declaration order.
QList<QVariantMap> tableInfo(Database& db, const QString& table);
// Every row of a table, in id order.
QList<QVariantMap> tableRows(Database& db, const QString& table);
qint64 rowCount(Database& db, const QString& table);

// How many times the São Paulo seed finished while `log` listened: it logs
// the line "end".
int seedRuns(const LogCapture& log);
