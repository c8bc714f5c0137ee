/*
 * Builds a registry file in one pass: each row goes into tb_fitossanitario inside a transaction
 * that commit() ends. Alongside, indexRow() turns the row's crop, class, pest, product and
 * registration texts into small dense ids held in memory. finish() writes those texts into their
 * own tables, packs the ids into the fito_indice blob, stamps the user version and flushes the
 * closed file to disk. The calls go constructor, then add() (or insertRow() and indexRow()) with
 * commit() between batches, then finish(). The destructor deletes the file unless finish() reached
 * its end.
 */
#include "reference/fito_registry_writer.h"

#include "db/sqlite_database.h"
#include "reference/fitossanitario_api.h"

#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Positions in FitoRegistryWriter::Values (the imported columns' order).
enum Column { NR_REGISTRO = 0, MARCA_COMERCIAL = 1, CLASSE = 5, CULTURA = 7, PRAGA_NOME_CIENTIFICO = 8, PRAGA_NOME_COMUM = 9 };

// Turns NULL into a zero-length text, so keyOf() encodes it as a length of 0 rather than as the
// NULL mark.
QByteArrayView orEmpty(QByteArrayView text) { return text.isNull() ? QByteArrayView("", 0) : text; }

// The texts a key holds, in order (a null view for NULL).
QList<QByteArrayView> partsOf(const std::string& key)
{
    QList<QByteArrayView> parts;
    size_t at = 0;
    while (at < key.size()) {
        // A '\0' byte marks NULL; otherwise a '\1' mark is followed by a 4-byte length in host
        // order and then the bytes. On a little-endian host, {"ab"} is '\1', 02 00 00 00, 'a', 'b'
        // and gives back one view "ab". The views point into `key`, which must outlive them.
        if (key[at++] == '\0') {
            parts.append(QByteArrayView());
            continue;
        }
        quint32 size = 0;
        // memcpy, because the length sits at any byte offset and may not be aligned.
        std::memcpy(&size, key.data() + at, sizeof size);
        at += sizeof size;
        parts.append(QByteArrayView(key.data() + at, qsizetype(size)));
        at += size;
    }
    return parts;
}

void syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is saved first, because close() may overwrite it.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw DbError(u"não foi possível gravar %1 no disco: %2"_s.arg(path, QString::fromLocal8Bit(std::strerror(error))),
                      SQLITE_IOERR);
    }
    ::close(fd);
}

} // namespace

QStringList FitoRegistryWriter::schema()
{
    QStringList columns;
    for (const QString& column : FitossanitarioApi::fileColumns())
        columns << column + u" TEXT DEFAULT NULL"_s;
    return {
        u"CREATE TABLE tb_fitossanitario (id INTEGER PRIMARY KEY, "_s + columns.join(u", "_s) + u")"_s,
        u"CREATE TABLE fito_cultura (id INTEGER PRIMARY KEY, texto TEXT)"_s,
        u"CREATE TABLE fito_classe (id INTEGER PRIMARY KEY, texto TEXT)"_s,
        u"CREATE TABLE fito_praga (id INTEGER PRIMARY KEY, cientifico TEXT, comum TEXT)"_s,
        u"CREATE TABLE fito_registro (id INTEGER PRIMARY KEY, texto TEXT)"_s,
        u"CREATE TABLE fito_indice (entradas BLOB NOT NULL)"_s,
    };
}

// lastId != 0 keeps the very first call from matching the empty lastKey. For the keys A, B, A the
// ids are 1, 2, 1, the third one through the map because the last key tried was B.
quint32 FitoRegistryWriter::Texts::idOf(std::string_view key)
{
    if (lastId != 0 && key == lastKey)
        return lastId;
    const auto found = ids.find(key);
    // The lookup takes a string_view through the transparent hash and equal_to<>, so only a new
    // key allocates a string. New ids are size + 1, which keeps them dense from 1 to n, as
    // writeTexts() relies on.
    const quint32 id = found != ids.end() ? found->second : quint32(ids.size() + 1);
    if (found == ids.end())
        ids.emplace(std::string(key), id);
    lastKey.assign(key);
    lastId = id;
    return id;
}

// The returned view aliases `buffer` and is invalid after the next keyOf() on it; idOf() copies
// whatever it keeps.
std::string_view FitoRegistryWriter::keyOf(std::string& buffer, std::initializer_list<QByteArrayView> texts)
{
    buffer.clear();
    for (QByteArrayView text : texts) {
        if (text.isNull()) {
            buffer += '\0';
            continue;
        }
        buffer += '\1';
        const quint32 size = quint32(text.size());
        buffer.append(reinterpret_cast<const char*>(&size), sizeof size);
        buffer.append(text.data(), size_t(text.size()));
    }
    return buffer;
}

FitoRegistryWriter::FitoRegistryWriter(QString path) : m_path(std::move(path))
{
    // A leftover file or journal from an earlier attempt is removed, so its contents never mix
    // into the new file.
    QFile::remove(m_path);
    QFile::remove(m_path + u"-journal"_s);
    m_db = std::make_unique<Database>(m_path, Database::Access::ReadWriteOneThread);
    try {
        // A scratch file: a crash or a failure throws it away whole.
        m_db->exec(u"PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA locking_mode = EXCLUSIVE;"
                   " PRAGMA cache_size = -16384"_s);
        for (const QString& statement : schema())
            m_db->exec(statement);
        QStringList names{u"id"_s};
        for (const QString& column : FitossanitarioApi::importedColumns())
            names << column;
        m_insert = std::make_unique<Statement>(*m_db, u"INSERT INTO tb_fitossanitario ("_s + names.join(u", "_s) +
                                                          u") VALUES ("_s + QStringList(names.size(), u"?"_s).join(u", "_s) +
                                                          u")"_s);
        // If this open fails, m_fd stays negative and startWriteback() simply does nothing.
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
    } catch (...) {
        // The connection is closed before its file is removed.
        m_db.reset();
        QFile::remove(m_path);
        throw;
    }
}

FitoRegistryWriter::~FitoRegistryWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // The statement is released before the connection it belongs to.
    m_insert.reset();
    m_db.reset();
    if (!m_finished)
        QFile::remove(m_path);
}

void FitoRegistryWriter::reserve(qint64 rows)
{
    // Zero or negative estimates are ignored.
    if (rows > 0)
        m_entries.reserve(size_t(rows));
}

void FitoRegistryWriter::add(const Values& values)
{
    insertRow(values);
    indexRow(values);
}

void FitoRegistryWriter::insertRow(const Values& values)
{
    // The transaction opens lazily, so commit() with no rows since the last one does nothing.
    if (!m_inTransaction) {
        m_db->exec(u"BEGIN"_s);
        m_inTransaction = true;
    }
    // Row ids start at 1, so index entry i belongs to row i + 1.
    const quint32 id = quint32(++m_inserted);
    m_insert->bindInt64(1, id);
    for (size_t i = 0; i < values.size(); ++i)
        m_insert->bindText(int(i) + 2, values[i]);
    m_insert->step();
    m_insert->reset();
}

void FitoRegistryWriter::indexRow(const Values& values)
{
    FitoIndexEntry entry;
    entry.cultura = m_culturas.idOf(keyOf(m_key, {values[CULTURA]}));
    entry.classe = m_classes.idOf(keyOf(m_key, {values[CLASSE]}));
    // The pest key is the pair of names, so one scientific name with two common names gets two
    // ids.
    entry.praga = m_pragas.idOf(keyOf(m_key, {values[PRAGA_NOME_CIENTIFICO], values[PRAGA_NOME_COMUM]}));
    // Products are told apart as the search compares them: a missing brand or number is an empty one.
    entry.produto = m_produtos.idOf(keyOf(m_key, {orEmpty(values[MARCA_COMERCIAL]), orEmpty(values[NR_REGISTRO])}));
    // Unlike the product, a NULL number here keeps an id of its own, apart from an empty one.
    entry.registro = m_registros.idOf(keyOf(m_key, {values[NR_REGISTRO]}));
    m_entries.push_back(entry);
    ++m_indexed;
}

void FitoRegistryWriter::commit()
{
    if (!m_inTransaction)
        return;
    m_db->exec(u"COMMIT"_s);
    m_inTransaction = false;
    startWriteback();
}

void FitoRegistryWriter::startWriteback()
{
#ifdef __linux__
    // Left to the kernel, hundreds of megabytes wait in memory and reach the
    // disk in bursts, and a save of the user's, which waits for its own file
    // to reach the disk, then waits behind them. Here what the last commit
    // wrote goes to the disk at once, and what the one before wrote must be
    // there before more is written: never more than two commits' worth is on
    // its way.
    if (m_fd < 0)
        return;
    // The file's size now is the end of what the last commit wrote.
    struct stat info{};
    if (::fstat(m_fd, &info) != 0)
        return;
    // Waits for the range whose writing was started last time; a range of 0 bytes from
    // m_writebackStarted then starts writing everything up to the end of the file. For example,
    // with commits at 10 MB and 20 MB, the second call waits for 0–10 MB and starts 10 MB to the
    // end.
    if (m_writebackStarted > 0)
        ::sync_file_range(m_fd, 0, m_writebackStarted,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    ::sync_file_range(m_fd, m_writebackStarted, 0, SYNC_FILE_RANGE_WRITE);
    m_writebackStarted = info.st_size;
#endif
}

void FitoRegistryWriter::writeTexts(const char* table, const QStringList& columns, const Texts& texts)
{
    // Inverts the map into id order; an id outside 1..n would index out of range, so this relies
    // on idOf()'s dense ids.
    std::vector<const std::string*> byId(texts.ids.size());
    for (const auto& [key, id] : texts.ids)
        byId[id - 1] = &key;
    Statement insert(*m_db, u"INSERT INTO "_s + QString::fromLatin1(table) + u" (id, "_s + columns.join(u", "_s) +
                                u") VALUES (?, "_s + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s);
    for (size_t i = 0; i < byId.size(); ++i) {
        const QList<QByteArrayView> parts = partsOf(*byId[i]);
        insert.bindInt64(1, qint64(i + 1));
        // Each key holds as many parts as the table has text columns: two for fito_praga, one
        // elsewhere.
        for (int p = 0; p < parts.size(); ++p)
            insert.bindText(p + 2, parts.at(p));
        insert.step();
        insert.reset();
    }
}

void FitoRegistryWriter::writeIndex()
{
    const std::vector<FitoIndexEntry>& entries = m_entries;
    const qint64 bytes = qint64(entries.size()) * FitoIndex::kEntryBytes;
    // SQLite's blob calls take int sizes: at 20 bytes an entry, that is at most about 107 million
    // entries.
    if (bytes > std::numeric_limits<int>::max())
        throw DbError(u"índice do cadastro fitossanitário grande demais"_s, SQLITE_TOOBIG);
    // zeroblob reserves the whole size in row 1, which is the row load() opens, and the pieces are
    // then written into it in place.
    Statement insert(*m_db, u"INSERT INTO fito_indice (rowid, entradas) VALUES (1, zeroblob(?))"_s);
    insert.bindInt64(1, bytes);
    insert.step();
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(m_db->handle(), "main", "fito_indice", "entradas", 1, 1, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        m_db->fail(u"índice do cadastro fitossanitário"_s);
    }
    // Written in pieces, so the packed copy never exists whole beside the entries.
    constexpr qsizetype kPiece = 16384;
    QByteArray buffer(kPiece * FitoIndex::kEntryBytes, Qt::Uninitialized);
    int rc = SQLITE_OK;
    // Pieces of 16384 entries (327,680 bytes); the last piece takes the remainder.
    for (size_t at = 0; at < entries.size() && rc == SQLITE_OK; at += kPiece) {
        const qsizetype count = qMin<qsizetype>(kPiece, qsizetype(entries.size() - at));
        FitoIndex::encode(entries.data() + at, count, buffer.data());
        rc = sqlite3_blob_write(blob, buffer.constData(), int(count * FitoIndex::kEntryBytes),
                                int(at * FitoIndex::kEntryBytes));
    }
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK)
        m_db->fail(u"índice do cadastro fitossanitário"_s);
    // Swapping with an empty vector frees the capacity, which clear() would keep.
    std::vector<FitoIndexEntry>().swap(m_entries);
}

void FitoRegistryWriter::finish()
{
    // Both halves must have seen the same rows, or the entries would not line up with the row ids.
    if (m_inserted != m_indexed)
        throw DbError(u"índice do cadastro fitossanitário sem as suas linhas"_s, SQLITE_INTERNAL);
    commit();
    m_insert.reset();
    // The texts, the index and the version go in together in one transaction.
    m_db->exec(u"BEGIN"_s);
    m_inTransaction = true;
    writeTexts("fito_cultura", {u"texto"_s}, m_culturas);
    writeTexts("fito_classe", {u"texto"_s}, m_classes);
    writeTexts("fito_praga", {u"cientifico"_s, u"comum"_s}, m_pragas);
    writeTexts("fito_registro", {u"texto"_s}, m_registros);
    // The dictionaries are freed before the index's buffer is allocated. m_produtos was never
    // written to a table: its ids live only in the index.
    for (Texts* texts : {&m_culturas, &m_classes, &m_pragas, &m_produtos, &m_registros})
        texts->ids = {};
    writeIndex();
    m_db->setUserVersion(kFormat);
    commit();
    // The connection is closed first, so its pages are in the file before fsync. m_finished is set
    // last, so any throw leaves the file for the destructor to remove.
    m_db.reset();
    syncFile(m_path);
    m_finished = true;
}
