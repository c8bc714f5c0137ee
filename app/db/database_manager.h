#pragma once

#include "db/sqlite_database.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

// Owns the process's one connection to glebora.db. The file is created and
// seeded, or upgraded to the current schema version, when it is first opened.
class DatabaseManager {
public:
    static constexpr int kVersion = 23;
    static constexpr const char* kFileName = "glebora.db";

    static DatabaseManager& instance();

    // The open connection. The first call asks the platform for the databases
    // folder, then opens the file; later calls answer the same connection.
    QCoro::Task<Database*> database();

    // The first open of the process, at start-up. An import that a crash or a
    // power cut interrupted is finished or undone first, and only when its
    // marker says one was under way; leftovers of an import go, with a log
    // line. A database that does not open (locked, damaged) is never replaced:
    // the DbError reaches start-up and the file stays as it is. Nothing is
    // written to the file before it has passed the checks: one write is tried
    // and rolled back, so a folder that cannot be written (isFolderReadOnly),
    // a read-only file (isReadOnly), a full disk (isFull) or a lock (isBusy)
    // fails here, with the connection closed; and when the open has something
    // to write (a creation over tables, an upgrade, an index, the journal
    // mode), the file is checked first, so a damaged one (isCorrupt) fails
    // here too, as it was.
    QCoro::Task<Database*> databaseAtStartup();

    // The open connection, opened now if needed. The databases folder must be
    // known by then (start-up finds it before anything else runs).
    Database& connection();

    // Closes the connection; the next use opens the file again (and creates or
    // upgrades it as its version requires).
    void closeDatabase();

    bool isOpen() const { return bool(m_db); }
    // The databases folder, once known; tests point it at a folder of their own.
    QString databasesFolder() const { return m_folder; }
    void setDatabasesFolder(const QString& folder) { m_folder = folder; }
    QString path() const;

private:
    DatabaseManager() = default;
    QCoro::Task<> findFolder();
    void failIfReadOnly();
    void probeWrite();
    void settleInterruptedImport(const QString& file);
    void removeKeptCopy(const QString& file);
    void openAtStartup();
    void failIfDamaged();
    std::unique_ptr<Database> open(const QString& path);
    static std::unique_ptr<Database> connect(const QString& path);
    static void prepare(Database& db);

    QString m_folder;
    std::unique_ptr<Database> m_db;
};
