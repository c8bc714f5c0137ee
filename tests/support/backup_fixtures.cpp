/*
 * File and database helpers for the backup tests: reading and writing whole files, listing a
 * folder, and listing the owners users created.
 */
#include "support/backup_fixtures.h"

#include "db/sqlite_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, just as an empty file does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns only from this helper; the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

QStringList userOwners(Database& db)
{
    QStringList names;
    // COALESCE makes a null is_default count as 0, so rows that were never flagged are listed as
    // user-created.
    for (const auto& row : db.query(u"SELECT nome FROM tb_proprietario WHERE COALESCE(is_default, 0) = 0 ORDER BY nome"_s))
        names << row.value(u"nome"_s).toString();
    return names;
}

QStringList folderEntries(const QString& folder)
{
    // QDir::Files keeps "." and ".." out, since they are directories.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
