#include "db/backup_adoption.h"

#include "db/backup_cipher.h"
#include "db/database_manager.h"
#include "db/factory_db.h"
#include "db/migration.h"
#include "db/record_rows.h"
#include "db/sqlite_database.h"
#include "db/table_readers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace BackupAdoption {

namespace {

[[noreturn]] void refuse(const QString& detail)
{
    throw BackupError(BackupError::Reason::BancoInvalido, detail);
}

void removeWithJournals(const QString& path)
{
    for (const QString& suffix : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
}

// The version the backup says it has. Reading it parses the file's schema,
// which proves it is a database, in a connection where nothing of it can run.
int backupVersion(const QString& source)
{
    Database db(source, Database::Access::ReadOnlyUntrusted);
    return db.userVersion();
}

// The application's schema at `version`: the base schema and the version
// lists up to it. The rows those statements seed are dropped: every row comes
// from the backup.
void createSchema(Database& db, int version)
{
    db.exec(u"BEGIN"_s);
    for (const QString& statement : FactoryDB::createTables())
        db.exec(statement);
    for (const QString& statement : FactoryDB::defaultValues())
        db.exec(statement);
    for (const QString& statement : Migration::version(1, version))
        db.exec(statement);
    for (const QVariantMap& table : db.query(u"SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite_%'"_s))
        db.exec(u"DELETE FROM main.%1"_s.arg(quoteIdentifier(table.value(u"name"_s).toString())));
    db.exec(u"COMMIT"_s);
}

struct Table {
    QString name;
    QStringList columns;
};

// The application's tables at that version, each with its columns in order.
QList<Table> ownTables(Database& db)
{
    QList<Table> tables;
    for (const QVariantMap& row : db.query(u"SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                           "AND name NOT LIKE 'sqlite_%' ORDER BY name"_s)) {
        Table table{row.value(u"name"_s).toString(), {}};
        for (const QVariantMap& column : db.query(u"PRAGMA main.table_info(%1)"_s.arg(quoteIdentifier(table.name))))
            table.columns << column.value(u"name"_s).toString();
        tables << table;
    }
    return tables;
}

// Every application table must be an ordinary table of the backup holding
// every known column as a stored value: a computed column would run its
// expression on each read, a view or virtual table runs code of the file.
void checkShape(Database& db, const QList<Table>& tables)
{
    QHash<QString, QString> kinds; // lower-case name -> kind
    for (const QVariantMap& row : db.query(u"PRAGMA backup.table_list"_s))
        kinds.insert(row.value(u"name"_s).toString().toLower(), row.value(u"type"_s).toString());
    for (const Table& table : tables) {
        const QString kind = kinds.value(table.name.toLower());
        if (kind.isEmpty())
            refuse(u"the backup has no table %1"_s.arg(table.name));
        if (kind != u"table"_s)
            refuse(u"in the backup, %1 is a %2, not a table"_s.arg(table.name, kind));
        QSet<QString> stored;
        for (const QVariantMap& column : db.query(u"PRAGMA backup.table_xinfo(%1)"_s.arg(quoteIdentifier(table.name))))
            if (column.value(u"hidden"_s).toInt() == 0)
                stored.insert(column.value(u"name"_s).toString().toLower());
        for (const QString& column : table.columns)
            if (!stored.contains(column.toLower()))
                refuse(u"in the backup, the table %1 has no stored column %2"_s.arg(table.name, column));
    }
}

// The records read every column of these tables as text or a number (an
// integer, a real, a date written as text); no version of the application
// ever stored a blob in them. A value the column's type converts (the text
// "7" in a REAL column) is converted by the copy and reads as usual.
void checkReadable(Database& db, const Table& table, const QString& columns)
{
    QStringList kinds;
    for (const QString& column : table.columns)
        kinds << u"typeof(%1)"_s.arg(quoteIdentifier(column));
    const QList<QVariantMap> rows = db.query(u"SELECT %1 FROM main.%2 WHERE 'blob' IN (%3) LIMIT 1"_s.arg(
        columns, quoteIdentifier(table.name), kinds.join(u", "_s)));
    if (rows.isEmpty())
        return;
    QString column;
    for (const QString& name : table.columns)
        if (column.isEmpty() && rows.first().value(name).metaType().id() == QMetaType::QByteArray)
            column = name;
    refuse(u"the table %1 holds a value the application cannot read: binary data in its column %2"_s.arg(table.name,
                                                                                                         column));
}

// Every row goes through the reader of its records, a few hundred at a time:
// a value none of them reads (text where a number or a date belongs, a
// reference that is no id) refuses the backup, as binary data does. A value
// the column's type converted on the copy reads as usual.
void checkRecords(Database& db, const Table& table)
{
    const TableReaders::Read read = TableReaders::of(table.name);
    if (!read)
        return;
    const RecordRows::RowsAlone alone;
    constexpr qint64 kBatch = 500;
    for (qint64 offset = 0;; offset += kBatch) {
        const QList<QVariantMap> rows = db.query(
            u"SELECT * FROM main.%1 ORDER BY rowid LIMIT ? OFFSET ?"_s.arg(quoteIdentifier(table.name)), {kBatch, offset});
        try {
            read(rows);
        } catch (const DbError&) {
            throw;
        } catch (const StateError&) {
            throw;
        } catch (const AppError& e) {
            refuse(u"the table %1 holds a value the application cannot read: %2"_s.arg(table.name, e.message()));
        }
        if (rows.size() < kBatch)
            return;
    }
}

void copyRows(Database& db, const QList<Table>& tables)
{
    db.exec(u"BEGIN"_s);
    for (const Table& table : tables) {
        QStringList quoted;
        for (const QString& column : table.columns)
            quoted << quoteIdentifier(column);
        const QString columns = quoted.join(u", "_s);
        const QString name = quoteIdentifier(table.name);
        try {
            db.exec(u"INSERT INTO main.%1 (%2) SELECT %2 FROM backup.%1"_s.arg(name, columns));
        } catch (const DbError& e) {
            // A full disk says nothing against the backup.
            if (e.isCorrupt() || e.isFull())
                throw;
            refuse(u"the rows of %1 break the application's rules: %2"_s.arg(table.name, e.message()));
        }
        checkReadable(db, table, columns);
        checkRecords(db, table);
    }
    db.exec(u"COMMIT"_s);
}

} // namespace

int adopt(const QString& source, const QString& target)
{
    removeWithJournals(target);
    try {
        const int version = backupVersion(source);
        if (version < 1)
            refuse(u"the backup is not a database of this application (it has no schema version)"_s);
        if (version > DatabaseManager::kVersion)
            throw BackupError(BackupError::Reason::VersaoMaisNova,
                              u"the backup has schema version %1, newer than this application's %2"_s.arg(version).arg(
                                  DatabaseManager::kVersion));
        {
            Database db(target, Database::Access::ReadWriteUntrusted);
            createSchema(db, version);
            const QList<Table> tables = ownTables(db);
            db.exec(u"ATTACH DATABASE ? AS backup"_s, {source});
            checkShape(db, tables);
            copyRows(db, tables);
            db.setUserVersion(version);
            db.exec(u"DETACH DATABASE backup"_s);
        }
        return version;
    } catch (const DbError& e) {
        removeWithJournals(target);
        if (e.isFull())
            throw;
        refuse(u"the backup does not hold a usable database: "_s + e.message());
    } catch (...) {
        removeWithJournals(target);
        throw;
    }
}

} // namespace BackupAdoption
