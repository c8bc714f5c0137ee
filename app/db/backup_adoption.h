#pragma once

#include <QString>

// What the import puts in place of the database: never the backup's file
// itself, only its rows. The decrypted backup is read as data through a
// connection that trusts nothing in it; a new file gets the application's
// own schema at the backup's version, and then, table by table, the rows of
// the application's tables in their known columns. Nothing of the backup's
// own schema (triggers, views, virtual tables, checks, generated columns,
// indexes, tables of its own) is run or kept. Safe to run on a worker.
namespace BackupAdoption {

// Builds `target` (replaced if it exists) from the database at `source` and
// answers the backup's schema version, which the usual upgrade then takes to
// the current one. Throws BackupError:
//  - BancoInvalido: not a database of this application (no version, a table
//    missing, a table that is a view or virtual, a column missing or computed),
//    a damaged file, rows that break the application's own rules, or a value
//    its records cannot read (binary data, where they read text or a number);
//  - VersaoMaisNova: written by a newer version of the application.
// A full disk is no fault of the backup: its DbError (isFull) goes through.
// On failure `target` is removed.
int adopt(const QString& source, const QString& target);

} // namespace BackupAdoption
