/*
 * Wraps an SQLite connection (Database) and its prepared statements (Statement), turning each
 * failing result code into a DbError through Database::fail. Statements bind QVariant values by
 * metatype and read columns back as qint64, double, QString, QByteArray or null. query builds one
 * map per row, reusing the first row's keys. The constructor chooses open flags and distrust
 * settings from Access and proves the file is readable before returning. snapshot and readSnapshot
 * give the committed database's bytes under a read transaction; readSnapshot streams them in
 * chunks.
 */
#include "db/sqlite_database.h"

#include <algorithm>
#include <vector>

#include <sqlite3.h>

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

Database::Database(const QString& path, Access access) : m_path(path)
{
    const QByteArray file = path.toUtf8();
    const bool writes =
        access == Access::ReadWrite || access == Access::ReadWriteUntrusted || access == Access::ReadWriteOneThread;
    int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // NOMUTEX switches off the connection's own mutex; only the one-thread access asks for this.
    if (access == Access::ReadWriteOneThread)
        flags |= SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually hands back a handle even on failure, carrying the message; it is
        // closed so the object never keeps a half-open connection. A null handle means SQLite
        // could not allocate one.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(QStringLiteral("cannot open %1: %2").arg(path, message), rc);
    }
    // Extended codes let DbError tell, for example, SQLITE_CONSTRAINT_UNIQUE apart from other
    // constraint failures.
    sqlite3_extended_result_codes(m_db, 1);
    // A locked file is retried for up to 5000 ms before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
    if (access == Access::ReadOnlyUntrusted || access == Access::ReadWriteUntrusted) {
        // Before the schema is first read: nothing in it may run.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // With the schema untrusted, functions that have side effects cannot be called from views,
        // triggers or column defaults stored in the file.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    }
    // Reading the header proves the file is a database before anyone relies on it.
    try {
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

Database::~Database()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

// Reads the connection's most recent error, so it must be called right after the failing call,
// before any other call on the connection overwrites that error.
void Database::fail(const QString& context) const
{
    const int code = sqlite3_extended_errcode(m_db);
    QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    if (!context.isEmpty())
        message += QStringLiteral(" (") + context + QLatin1Char(')');
    throw DbError(message, code);
}

void Database::exec(const QString& sql)
{
    char* error = nullptr;
    const QByteArray text = sql.toUtf8();
    // sqlite3_exec runs each statement of the text in turn and stops at the first error. Its own
    // message is preferred; it is freed after being copied.
    if (sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_db));
        const int code = sqlite3_extended_errcode(m_db);
        sqlite3_free(error);
        throw DbError(message, code);
    }
}

// Steps to the end and discards rows. A failing step throws from Statement::step, and the
// Statement destructor finalizes the statement on every path.
void Database::exec(const QString& sql, const QVariantList& args)
{
    Statement st(*this, sql);
    st.bindAll(args);
    while (st.step()) {
    }
}

QList<QVariantMap> Database::query(const QString& sql, const QVariantList& args)
{
    Statement st(*this, sql);
    st.bindAll(args);
    QList<QVariantMap> rows;
    // Every row has the same columns: the first row's map is the shape of
    // the others, which only take their values (no name read or compared
    // again). `order[k]` is the column of the map's k-th key.
    QVariantMap shape;
    std::vector<int> order;
    while (st.step()) {
        if (order.empty()) {
            // row() inserts columns by index, so a repeated name keeps its last column's value,
            // which matches what order will select.
            shape = st.row();
            std::vector<std::pair<QString, int>> byName;
            for (int i = 0, n = st.columnCount(); i < n; ++i)
                byName.emplace_back(st.columnName(i), i);
            // A name given twice ("SELECT a.*, b.*") keeps its last column, as insert does.
            std::stable_sort(byName.begin(), byName.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            // Example: columns b, a, b at indexes 0, 1, 2 sort stably to a(1), b(0), b(2). Only
            // the last b survives, giving order [1, 2], which matches the map's sorted keys a, b.
            for (size_t k = 0; k < byName.size(); ++k)
                if (k + 1 == byName.size() || byName[k].first != byName[k + 1].first)
                    order.push_back(byName[k].second);
            rows.append(shape);
            continue;
        }
        // Copying the shape reuses its keys; the iterator walks those sorted keys in step with
        // order.
        QVariantMap map = shape;
        auto column = order.cbegin();
        for (auto it = map.begin(); it != map.end(); ++it, ++column)
            it.value() = st.column(*column);
        rows.append(std::move(map));
    }
    return rows;
}

qint64 Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

int Database::changes() const { return sqlite3_changes(m_db); }

int Database::userVersion()
{
    const auto rows = query(QStringLiteral("PRAGMA user_version"));
    // An empty result reads as version 0.
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("user_version")).toInt();
}

// The value is an int formatted with %1, so the SQL text can only gain digits and a sign.
void Database::setUserVersion(int version) { exec(QStringLiteral("PRAGMA user_version = %1").arg(version)); }

Statement::Statement(Database& db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray text = sql.toUtf8();
    // The byte length is passed explicitly; any text after the first statement is ignored because
    // no tail pointer is asked for.
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
        db.fail({});
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // Both an invalid QVariant and a null one bind SQL NULL.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.metaType().id()) {
        // Bools are stored as the integers 0 and 1.
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local QByteArray is
            // destroyed at the end of the case.
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any other type, such as QString or dates, binds as the UTF-8 of its toString() text.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK)
        m_db.fail(QStringLiteral("binding value %1").arg(index));
}

void Statement::bindText(int index, QByteArrayView text)
{
    // A non-null empty view binds "" rather than NULL; passing a literal "" pointer keeps SQLite
    // from reading a null data pointer as NULL.
    const int rc = text.isNull() ? sqlite3_bind_null(m_stmt, index)
                                 : sqlite3_bind_text64(m_stmt, index, text.size() ? text.data() : "",
                                                       sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        m_db.fail(QStringLiteral("binding value %1").arg(index));
}

void Statement::bindInt64(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(QStringLiteral("binding value %1").arg(index));
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any code other than ROW or DONE throws here. fail is [[noreturn]], so control never falls
    // off the end of the function.
    m_db.fail({});
}

void Statement::reset()
{
    // reset keeps the prepared program, while clear_bindings sets every parameter back to NULL so
    // no earlier value carries into the next run.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }

QVariant Statement::column(int i) const
{
    // The type is read from the current row's stored value, so the same column can come back as
    // different QVariant types in different rows.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        // The length is passed explicitly, so text containing NUL bytes is kept whole.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i)));
    default:
        return QVariant();
    }
}

QByteArrayView Statement::columnBytes(int i) const
{
    const int type = sqlite3_column_type(m_stmt, i);
    if (type == SQLITE_NULL)
        return {};
    // column_bytes is called after the pointer fetch, so the size matches the form of the value
    // just returned.
    const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(m_stmt, i) : sqlite3_column_text(m_stmt, i);
    const int size = sqlite3_column_bytes(m_stmt, i);
    // A zero-length value can give a null pointer; it becomes a non-null empty view, so that only
    // SQL NULL reads as null.
    return data ? QByteArrayView(static_cast<const char*>(data), size) : QByteArrayView("", 0);
}

QVariantMap Statement::row() const
{
    QVariantMap map;
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        map.insert(columnName(i), column(i));
    return map;
}

bool Database::isReadOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

QByteArray Database::snapshot() const
{
    // BEGIN holds one read transaction open across serialize, so all pages come from a single
    // committed state.
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("snapshot"));
    sqlite3_int64 size = 0;
    // Flag 0 makes SQLite allocate a fresh copy; it is copied into the QByteArray and then freed.
    unsigned char* bytes = sqlite3_serialize(m_db, "main", &size, 0);
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (!bytes)
        throw DbError(QStringLiteral("the database could not be read whole"), SQLITE_NOMEM);
    QByteArray copy(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return copy;
}

void Database::readSnapshot(const std::function<void(const char* data, qint64 size)>& sink) const
{
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("snapshot"));
    // Whatever way this is left, the read transaction ends.
    struct EndRead {
        sqlite3* db;
        ~EndRead() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
    } endRead{m_db};
    // The first read takes the shared lock: from here until the commit no
    // writer can change the file, and a hot journal has been rolled back.
    const auto pragma = [this](const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            fail(QStringLiteral("snapshot"));
        QVariant value;
        // A statement that yields no row answers an invalid QVariant. Each statement is finalized
        // before the next one is prepared.
        if (sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_type(st, 0) == SQLITE_INTEGER ? QVariant(qint64(sqlite3_column_int64(st, 0)))
                                                                 : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(
                                                                       sqlite3_column_text(st, 0))));
        const int rc = sqlite3_finalize(st);
        if (rc != SQLITE_OK)
            fail(QStringLiteral("snapshot"));
        return value;
    };
    pragma("SELECT count(*) FROM sqlite_master");
    sqlite3_file* file = nullptr;
    const bool wal = pragma("PRAGMA journal_mode").toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    // Serialization is also used when the connection exposes no file handle, or a handle without
    // methods, because then there is nothing to read directly.
    if (wal || sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods) {
        // Committed pages may still be in the log: only SQLite can put them together.
        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(m_db, "main", &size, 0);
        if (!bytes)
            throw DbError(QStringLiteral("the database could not be read whole"), SQLITE_NOMEM);
        struct Free {
            unsigned char* p;
            ~Free() { sqlite3_free(p); }
        } release{bytes};
        sink(reinterpret_cast<const char*>(bytes), qint64(size));
        return;
    }
    const qint64 pageSize = pragma("PRAGMA page_size").toLongLong();
    // Example: page_size 4096 and page_count 300 give 1228800 bytes, read as one 1048576-byte
    // chunk followed by 180224 bytes.
    const qint64 total = pageSize * pragma("PRAGMA page_count").toLongLong();
    // Read through SQLite's own descriptor: opening and closing a second one
    // on the file would drop the process's locks on it.
    constexpr qint64 kChunk = 1 << 20;
    // The buffer holds at most one chunk and at least one byte, so even a zero-size database gets
    // a valid buffer; with a total of 0 the loop never reads.
    QByteArray buffer(int(std::min(kChunk, std::max<qint64>(total, 1))), Qt::Uninitialized);
    for (qint64 offset = 0; offset < total;) {
        const int amount = int(std::min<qint64>(buffer.size(), total - offset));
        // A short read returns SQLITE_IOERR_SHORT_READ rather than SQLITE_OK, so it throws here.
        const int rc = file->pMethods->xRead(file, buffer.data(), amount, offset);
        if (rc != SQLITE_OK)
            throw DbError(QStringLiteral("the database could not be read whole"), rc);
        // The same buffer is overwritten by the next chunk, so sink must copy whatever it keeps.
        sink(buffer.constData(), amount);
        offset += amount;
    }
}
