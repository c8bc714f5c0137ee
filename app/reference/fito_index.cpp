/*
 * Packs registry index entries into a blob of little-endian 32-bit fields and reads the stored
 * blob back into entries. encode() writes the five fields of each entry in the struct's declared
 * order. load() opens row 1 of fito_indice.entradas read-only and checks that its length is a
 * whole number of entries. It then reads the bytes straight into the vector and swaps byte order
 * only on big-endian hosts.
 */
#include "reference/fito_index.h"

#include "db/sqlite_database.h"

#include <QtEndian>

#include <sqlite3.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace FitoIndex {

void encode(const FitoIndexEntry* entries, qsizetype count, char* out)
{
    for (qsizetype i = 0; i < count; ++i) {
        const FitoIndexEntry& e = entries[i];
        // Same order as the struct's members, so that load() can copy the bytes into
        // FitoIndexEntry values unchanged.
        const quint32 fields[kFieldsPerEntry] = {e.cultura, e.classe, e.praga, e.produto, e.registro};
        for (quint32 field : fields) {
            qToLittleEndian(field, out);
            out += sizeof(quint32);
        }
    }
}

std::vector<FitoIndexEntry> load(Database& db)
{
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db.handle(), "main", "fito_indice", "entradas", 1, 0, &blob) != SQLITE_OK) {
        // A failed open leaves the handle null, and SQLite treats closing a null blob as a no-op.
        sqlite3_blob_close(blob);
        db.fail(u"índice do cadastro fitossanitário"_s);
    }
    const qsizetype bytes = sqlite3_blob_bytes(blob);
    // With 20-byte entries, a 100-byte blob gives 5 entries; a 101-byte blob is rejected as
    // corrupt.
    if (bytes % kEntryBytes != 0) {
        sqlite3_blob_close(blob);
        throw DbError(u"índice do cadastro fitossanitário com tamanho inválido"_s, SQLITE_CORRUPT);
    }
    static_assert(sizeof(FitoIndexEntry) == kEntryBytes, "entries are read in place");
    std::vector<FitoIndexEntry> entries(size_t(bytes / kEntryBytes));
    // An empty index (no rows) skips the read.
    const int rc = bytes ? sqlite3_blob_read(blob, entries.data(), int(bytes), 0) : SQLITE_OK;
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK)
        db.fail(u"índice do cadastro fitossanitário"_s);
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        for (FitoIndexEntry& e : entries)
            for (quint32* field : {&e.cultura, &e.classe, &e.praga, &e.produto, &e.registro})
                *field = qFromLittleEndian(*field);
    }
    return entries;
}

} // namespace FitoIndex
