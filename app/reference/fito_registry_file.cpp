#include "reference/fito_registry_file.h"

#include "common/file_sync.h"
#include "common/logging.h"
#include "db/sqlite_database.h"
#include "reference/fito_registry_writer.h"
#include "reference/fitossanitario_api.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>


#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

using namespace Qt::StringLiterals;

namespace FitoRegistryFile {

namespace {

// Whoever puts a file in the registry's place (an import, a move of older
// rows) holds this, so the two never cross.
std::mutex& placement()
{
    static std::mutex mutex;
    return mutex;
}

QString folderOf(const QString& databasePath) { return QFileInfo(databasePath).absolutePath(); }

QString conversionPathFor(const QString& databasePath)
{
    return folderOf(databasePath) + u"/fitossanitario-convertendo.db"_s;
}

std::unique_ptr<Database> openRegistry(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    auto db = std::make_unique<Database>(path, Database::Access::ReadOnly);
    if (db->userVersion() != FitoRegistryWriter::kFormat)
        return {};
    return db;
}

bool hasRows(Database& db)
{
    return db.query(u"SELECT EXISTS (SELECT 1 FROM tb_fitossanitario) AS tem"_s).first().value(u"tem"_s).toLongLong() == 1;
}

bool hasLegacyTable(Database& db, const char* name)
{
    return !db.query(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {QString::fromLatin1(name)})
                .isEmpty();
}

bool legacyRows(const QString& databasePath)
{
    if (!QFileInfo::exists(databasePath))
        return false;
    Database db(databasePath, Database::Access::ReadOnly);
    return hasLegacyTable(db, "tb_fitossanitario") && hasRows(db);
}

// Renames `builtPath` over the registry file. The caller holds placement().
void putInPlace(const QString& builtPath, const QString& databasePath)
{
    const QString target = pathFor(databasePath);
    if (std::rename(QFile::encodeName(builtPath).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(builtPath);
        throw DbError(u"não foi possível pôr o cadastro fitossanitário no lugar: "_s + reason, SQLITE_CANTOPEN);
    }
    FileSync::syncFolder(folderOf(target));
}

// Empties what an older version kept in the application's database: its
// registry rows and the staging tables an interrupted import of it left. One
// statement each, so a save waits at most once for the rows to go. The caller
// holds placement().
void clearLegacy(const QString& databasePath)
{
    try {
        if (!QFileInfo::exists(databasePath))
            return;
        Database db(databasePath);
        for (const char* leftover : {"tb_fitossanitario_importando", "tb_fitossanitario_anterior"})
            if (hasLegacyTable(db, leftover))
                db.exec(u"DROP TABLE "_s + quoteIdentifier(QString::fromLatin1(leftover)));
        if (hasLegacyTable(db, "tb_fitossanitario") && hasRows(db))
            db.exec(u"DELETE FROM tb_fitossanitario"_s);
    } catch (const std::exception& e) {
        // The registry file is in place and read first; the old rows wait for the next import.
        qCWarning(lcApp).noquote() << u"As linhas antigas do cadastro fitossanitário não foram removidas: "_s +
                                          QString::fromUtf8(e.what());
    }
}

// Builds a registry file from the rows an older version kept in the
// application's database, in the order they were imported. The caller holds
// placement().
void moveLegacyRows(const QString& databasePath)
{
    const QString built = conversionPathFor(databasePath);
    FitoRegistryWriter writer(built);
    {
        Database db(databasePath, Database::Access::ReadOnly);
        QStringList columns;
        for (const QString& column : FitossanitarioApi::importedColumns())
            columns << quoteIdentifier(column);
        // A short read at a time, so the window's saves are never kept waiting.
        Statement select(db, u"SELECT id, "_s + columns.join(u", "_s) +
                                 u" FROM tb_fitossanitario WHERE id > ? ORDER BY id LIMIT 10000"_s);
        qint64 last = std::numeric_limits<qint64>::min();
        for (bool more = true; more;) {
            more = false;
            select.bindInt64(1, last);
            while (select.step()) {
                FitoRegistryWriter::Values values;
                for (size_t i = 0; i < values.size(); ++i)
                    values[i] = select.columnBytes(int(i) + 1);
                writer.add(values);
                last = select.column(0).toLongLong();
                more = true;
            }
            select.reset();
            writer.commit();
        }
    }
    writer.finish();
    putInPlace(built, databasePath);
    qCInfo(lcApp).noquote() << u"Cadastro fitossanitário movido para o seu próprio arquivo: %1 linhas"_s.arg(writer.rows());
}

} // namespace

QString pathFor(const QString& databasePath) { return folderOf(databasePath) + u"/"_s + QString::fromLatin1(kFileName); }

QString stagingPathFor(const QString& databasePath)
{
    return folderOf(databasePath) + u"/fitossanitario-importando.db"_s;
}

bool hasData(const QString& databasePath)
{
    if (const auto db = openRegistry(pathFor(databasePath)))
        return hasRows(*db);
    return legacyRows(databasePath);
}

std::unique_ptr<Database> openForReading(const QString& databasePath)
{
    const QString path = pathFor(databasePath);
    if (auto db = openRegistry(path))
        return db;
    const std::lock_guard lock(placement());
    if (auto db = openRegistry(path))
        return db;
    if (!legacyRows(databasePath))
        return {};
    moveLegacyRows(databasePath);
    clearLegacy(databasePath);
    return openRegistry(path);
}

void replaceWith(const QString& builtPath, const QString& databasePath)
{
    const std::lock_guard lock(placement());
    putInPlace(builtPath, databasePath);
    clearLegacy(databasePath);
}

} // namespace FitoRegistryFile
