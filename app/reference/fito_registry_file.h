#pragma once

#include <QString>

#include <memory>

class Database;

// Where the phytosanitary registry lives: a database file of its own beside
// the application's database (kFileName), so that importing it never holds a
// lock the user's saves wait for, backups carry only the user's data, and a
// new registry takes the old one's place with one rename. It is written only
// by FitoRegistryWriter and read by the search through read-only connections.
//
// Versions before this kept the registry in the table tb_fitossanitario of the
// application's database: those rows (an older installation, an older backup
// put back) are moved into a registry file the first time the search reads
// them, and emptied from the application's database once a registry file is in
// place.
namespace FitoRegistryFile {

constexpr const char* kFileName = "fitossanitario.db";

// The registry file beside the application's database at `databasePath`.
QString pathFor(const QString& databasePath);
// Where an import builds the next registry.
QString stagingPathFor(const QString& databasePath);

// True when there is a registry to search (in its file, or still in the
// application's database).
bool hasData(const QString& databasePath);

// A read-only connection to the registry, moving the rows an older version
// kept in the application's database first; nothing when there is no registry
// (or only one of another format, which the next import replaces). Throws
// DbError when the registry cannot be read. Safe on any thread.
std::unique_ptr<Database> openForReading(const QString& databasePath);

// Puts the finished file `builtPath` in the registry's place in one rename,
// then empties what an older version left in the application's database.
// Throws DbError when the rename fails (the previous registry then stays).
void replaceWith(const QString& builtPath, const QString& databasePath);

} // namespace FitoRegistryFile
