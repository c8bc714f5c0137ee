#pragma once

class Database;

// Creation and upgrade of a database file, inside one exclusive transaction.
namespace MigrationRunner {

// Brings the open file to `version`: creates it when its user version is 0,
// upgrades it from 1..version-1, leaves a newer file as it is; then marks it
// `version`. A statement that fails for any reason other than its effect being
// there already rolls everything back and throws: the file stays as it was.
void bringToVersion(Database& db, int version);

// Fresh file: base schema, default rows, every version list, the São Paulo seed.
void onCreate(Database& db);

// Older file: the lists of the versions it lacks; the São Paulo seed after a
// version of 10 or lower.
void onUpgrade(Database& db, int oldVersion, int newVersion);

} // namespace MigrationRunner
