#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class Database;

// One entry of the registry's index per row, in the rows' order (entry i is
// the row with id i + 1): the row's crop, class, pest (scientific and common
// name) and registration number by the ids of their texts in the small tables
// fito_cultura, fito_classe, fito_praga and fito_registro, and its product
// (the brand and registration number as the search tells products apart).
struct FitoIndexEntry {
    quint32 cultura = 0;
    quint32 classe = 0;
    quint32 praga = 0;
    quint32 produto = 0;
    quint32 registro = 0;
};

// The index is stored as one blob of packed entries (table fito_indice), read
// whole and scanned in memory by the registry's queries: a scan of the whole
// registry's entries takes milliseconds, where SQL over the rows took seconds
// and an SQL index per filter would cost the import more than its rows.
namespace FitoIndex {

constexpr int kFieldsPerEntry = 5;
constexpr qsizetype kEntryBytes = kFieldsPerEntry * sizeof(quint32);

// The entries, little-endian, in order.
void encode(const FitoIndexEntry* entries, qsizetype count, char* out);
// Reads the stored blob; throws DbError when it is missing or malformed.
std::vector<FitoIndexEntry> load(Database& db);

} // namespace FitoIndex
