/*
 * Opens an in-memory SQLite connection and loads a private copy of the image bytes into it,
 * read-only, with sqlite3_deserialize. It then copies every page into the target connection with
 * the online backup API in one step. The Close guard ends the source connection on every path,
 * including throws. Only after the backup has stepped to SQLITE_DONE and finished without error
 * does the group row get its creation and change dates set to the current local time.
 */
#include "db/schema_image.h"

#include "common/iso_date.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

#include <sqlite3.h>

#include <cstring>

namespace SchemaImage {

void create(Database& db)
{
    const QByteArrayView image = bytes();
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(":memory:", &source, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        throw DbError(QStringLiteral("the schema image could not be opened"), SQLITE_NOMEM);
    }
    struct Close {
        sqlite3* db;
        ~Close() { sqlite3_close(db); }
    } close{source};
    // sqlite3_deserialize needs a buffer from SQLite's own allocator, so that FREEONCLOSE can
    // release it together with the source connection; the image view itself is never handed over.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(image.size())));
    if (!copy)
        throw DbError(QStringLiteral("the schema image could not be opened"), SQLITE_NOMEM);
    std::memcpy(copy, image.data(), size_t(image.size()));
    if (sqlite3_deserialize(source, "main", copy, image.size(), image.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        throw DbError(QStringLiteral("the schema image could not be opened"), sqlite3_errcode(source));

    // Every page in one write transaction: the file is the image whole, or unchanged.
    sqlite3_backup* backup = sqlite3_backup_init(db.handle(), "main", source, "main");
    if (!backup)
        db.fail(QStringLiteral("schema image"));
    // A page count of -1 copies all remaining pages in a single call. Finish runs even after a
    // failed step, so the backup object is always released before either result is checked.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE)
        throw DbError(QStringLiteral("the schema image could not be written: %1").arg(QString::fromUtf8(sqlite3_errstr(stepped))),
                      stepped);
    if (finished != SQLITE_OK)
        db.fail(QStringLiteral("schema image"));

    // The same text goes into both columns, so a fresh database shows equal creation and change
    // dates for the group.
    const QString now = IsoDate::nowLocalText();
    db.exec(QStringLiteral("UPDATE tb_grupo_tabela_interpretacao SET data_criacao = ?, data_alteracao = ? WHERE uuid = ?"),
            {now, now, QString::fromLatin1(ObjetcMigration1::kGrupoSaoPauloUuid)});
}

} // namespace SchemaImage
