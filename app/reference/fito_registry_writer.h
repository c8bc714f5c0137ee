#pragma once

#include "reference/fito_index.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Database;
class Statement;

// Writes a registry file of its own: the rows of tb_fitossanitario, the texts
// the search filters on and the packed index the queries scan (FitoIndex).
// The file is a scratch copy until it is finished and put in the registry's
// place, so it is written without a journal or syncs; only finish() makes it
// durable. An unfinished file is removed when the writer goes.
class FitoRegistryWriter {
public:
    // The values of FitossanitarioApi::importedColumns(), in that order; a null
    // view is NULL.
    using Values = std::array<QByteArrayView, 13>;

    // Creates the file at `path`, replacing whatever was there; throws DbError.
    explicit FitoRegistryWriter(QString path);
    ~FitoRegistryWriter();
    FitoRegistryWriter(const FitoRegistryWriter&) = delete;
    FitoRegistryWriter& operator=(const FitoRegistryWriter&) = delete;

    // Room for about `rows` rows, so the row keys grow without copies.
    void reserve(qint64 rows);
    // Adds one row; the bytes are copied before this returns.
    void add(const Values& values);
    // The two halves of add(), for an import that reads on one thread and
    // writes on another: insertRow() and commit() on one of them, indexRow()
    // on the other, each in the rows' order; then finish() after both.
    void insertRow(const Values& values);
    void indexRow(const Values& values);
    // Ends the rows' transaction; the next row starts another.
    void commit();
    // Writes the texts and the index, closes the file and flushes it to disk.
    void finish();

    qint64 rows() const { return m_indexed; }
    const QString& path() const { return m_path; }

    // The registry file's schema (format kFormat).
    static QStringList schema();
    static constexpr int kFormat = 1;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return qHashBits(key.data(), key.size(), 0x9e3779b9); }
    };
    // Ids (from 1, in the order first met) of texts or pairs of texts. A key
    // holds each text as a NULL mark, or its length and bytes.
    struct Texts {
        std::unordered_map<std::string, quint32, KeyHash, std::equal_to<>> ids;
        // Neighbouring rows mostly share a product, a class: the last key is tried first.
        std::string lastKey;
        quint32 lastId = 0;
        quint32 idOf(std::string_view key);
    };
    static std::string_view keyOf(std::string& buffer, std::initializer_list<QByteArrayView> texts);
    void writeTexts(const char* table, const QStringList& columns, const Texts& texts);
    void writeIndex();

    void startWriteback();

    QString m_path;
    int m_fd = -1; // the file, to hand its written pages to the disk as they come
    qint64 m_writebackStarted = 0;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Statement> m_insert;
    bool m_inTransaction = false;
    bool m_finished = false;
    qint64 m_inserted = 0;
    qint64 m_indexed = 0;
    std::string m_key;
    Texts m_culturas, m_classes, m_pragas, m_produtos, m_registros;
    std::vector<FitoIndexEntry> m_entries;
};
