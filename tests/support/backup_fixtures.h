#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Database;

// Small helpers of the backup tests.
QByteArray readFile(const QString& path);
// Writes the whole file (created or truncated); a failure fails the test.
void writeFile(const QString& path, const QByteArray& bytes);
// The owners users created (the seeded default owner left out), by name.
QStringList userOwners(Database& db);
// The files of a folder, hidden ones included, by name.
QStringList folderEntries(const QString& folder);
