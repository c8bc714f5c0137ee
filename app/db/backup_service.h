#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Export and import of the whole database as an encrypted backup, without any
// screen: the backup page's controllers ask the questions and show the
// outcome, this does the work. The cipher runs on a worker; the database
// connection is touched only on the calling (UI) thread.
namespace BackupService {

// The database file: the databases folder, "/" and glebora.db.
QCoro::Task<QString> getLocalDatabasePath();

// The backup file written by export: the database file's path + ".backup".
QString backupPathFor(const QString& databasePath);

// Encrypts the database file into its backup file (created or overwritten as
// a whole) on a worker and answers the backup file's path. Throws AppError.
QCoro::Task<QString> criptografarBanco(QString databasePath, QString password);

// True unless the file begins with the SQLite header (a plain database, which
// the import refuses). A file that cannot be read or is too short answers
// true: the decryption rejects it then.
bool arquivoPareceCriptografado(const QString& path);

// Puts the backup's database in the place of the current one, or leaves the
// current one exactly as it was and throws:
//  1. on a worker: decrypt into a new file beside the database and check it in
//     a connection of its own (integrity check, no trigger or view);
//  2. close the connection, keep the current file under a second name, rename
//     the new file over it and open it (which upgrades an older backup);
//  3. when that open fails, the kept file goes back and is opened again.
QCoro::Task<> descriptografarBanco(QString chosenPath, QString databasePath, QString password);

// Names of the files the import leaves beside the database only while it runs.
QString stagedPathFor(const QString& databasePath);
QString previousPathFor(const QString& databasePath);

// Removes SQLite's journal files beside a database (-journal, -wal, -shm).
void removeJournals(const QString& databasePath);

} // namespace BackupService
