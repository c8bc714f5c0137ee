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

// Puts the backup's rows in the place of the current database, or leaves the
// current one exactly as it was and throws:
//  1. on a worker: decrypt beside the database, then build the staged file
//     from the decrypted one's rows (BackupAdoption); the decrypted file goes;
//  2. close the connection, write the marker, keep the current file under a
//     second name, rename the staged file over it and open it (which upgrades
//     an older backup); then remove the kept file and the marker;
//  3. when that open fails, the kept file goes back and is opened again.
// A crash between the marker and its removal is finished or undone at the
// next start (DatabaseManager::databaseAtStartup).
QCoro::Task<> descriptografarBanco(QString chosenPath, QString databasePath, QString password);

// Names of the files the import leaves beside the database only while it runs.
QString stagedPathFor(const QString& databasePath);
QString decryptedPathFor(const QString& databasePath);
QString previousPathFor(const QString& databasePath);
QString markerPathFor(const QString& databasePath);

// Undoes an import whose new file did not open: the kept file goes back in
// place (or, when there was no database before, the new file goes), then the
// marker is removed. The connection must be closed. Throws BackupError when
// the kept file cannot be renamed back (the marker then stays).
void restorePrevious(const QString& databasePath, bool hadCurrent);

// Removes SQLite's journal files beside a database (-journal, -wal, -shm).
void removeJournals(const QString& databasePath);

} // namespace BackupService
