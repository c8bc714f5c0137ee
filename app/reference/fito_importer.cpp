#include "reference/fito_importer.h"

#include "db/sqlite_database.h"
#include "reference/fito_csv_reader.h"
#include "reference/fitossanitario_api.h"
#include "reference/fitossanitario_repository.h"

#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

QString quoted(const char* name) { return quoteIdentifier(QString::fromLatin1(name)); }

// The registry's declaration under the staging table's name, so both always
// have the same columns.
QString stagingDeclaration(Database& db)
{
    const auto rows = db.query(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"_s,
                               {QString::fromLatin1(FitossanitarioRepository::kTable)});
    if (rows.isEmpty())
        throw DbError(u"a tabela do cadastro fitossanitário não existe"_s, SQLITE_ERROR);
    const QString sql = rows.first().value(u"sql"_s).toString();
    const qsizetype open = sql.indexOf(u'(');
    if (open < 0)
        throw DbError(u"declaração inesperada: "_s + sql, SQLITE_ERROR);
    return u"CREATE TABLE "_s + quoted(FitoImporter::kStagingTable) + u" "_s + sql.mid(open);
}

// Ends an import whose result already says why.
struct Stop {};

bool isHeader(const QStringList& fields)
{
    return fields.size() >= FitossanitarioApi::fileColumns().size() &&
           fields.first().trimmed() == FitossanitarioApi::fileColumns().first();
}

} // namespace

FitoImporter::FitoImporter(QString databasePath, QString csvPath)
    : m_databasePath(std::move(databasePath)), m_csvPath(std::move(csvPath))
{
}

FitoImporter::Result FitoImporter::run(const std::atomic_bool& cancel, const Progress& progress) const
{
    Result result;
    std::unique_ptr<Database> db;
    bool inTransaction = false;
    try {
        QFile file(m_csvPath);
        if (!file.open(QIODevice::ReadOnly)) {
            result.detail = u"não foi possível abrir "_s + m_csvPath + u": "_s + file.errorString();
            return result;
        }
        const qint64 size = file.size();

        db = std::make_unique<Database>(m_databasePath);
        // A commit's worth of rows stays in the cache, so the file is not locked
        // against the window's reads before the commit.
        db->exec(u"PRAGMA cache_size = -32768"_s);
        db->exec(u"DROP TABLE IF EXISTS "_s + quoted(kStagingTable));
        db->exec(u"DROP TABLE IF EXISTS "_s + quoted(kPreviousTable));
        db->exec(stagingDeclaration(*db));

        const QStringList& columns = FitossanitarioApi::importedColumns();
        QStringList names;
        for (const QString& c : columns)
            names << quoteIdentifier(c);
        Statement insert(*db, u"INSERT INTO "_s + quoted(kStagingTable) + u" ("_s + names.join(u", "_s) +
                                  u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s) + u")"_s);

        FitoCsvReader reader;
        bool headerSeen = false;
        qint64 linesInCommit = 0;
        qint64 consumed = 0;
        auto commit = [&] {
            db->exec(u"COMMIT"_s);
            inTransaction = false;
            ++result.commits;
            linesInCommit = 0;
            if (progress)
                progress(consumed, size, result.lines);
        };
        bool anyLine = false;
        const bool complete = reader.read(file, [&](const QStringList& fields, qint64 bytesConsumed) {
            // Nothing may be thrown through the parser's C code: failures end the reading here.
            try {
                consumed = bytesConsumed;
                anyLine = true;
                if (cancel.load()) {
                    result.outcome = Outcome::Cancelled;
                    return false;
                }
                if (!headerSeen) {
                    if (!isHeader(fields)) {
                        result.outcome = Outcome::NotRegistryFile;
                        return false;
                    }
                    headerSeen = true;
                    return true;
                }
                if (!inTransaction) {
                    db->exec(u"BEGIN"_s);
                    inTransaction = true;
                }
                if (const auto record = FitossanitarioApi::fromListString(fields)) {
                    insert.bindAll(record->importedValues());
                    insert.step();
                    insert.reset();
                    ++result.lines;
                }
                if (++linesInCommit == kCommitLines)
                    commit();
                return true;
            } catch (const std::exception& e) {
                result.outcome = Outcome::Failed;
                result.detail = QString::fromUtf8(e.what());
                return false;
            }
        });
        if (!complete) {
            if (reader.malformedText())
                result.outcome = Outcome::BadText;
            else if (!reader.error().isEmpty())
                result.outcome = Outcome::Failed;
            if (!reader.error().isEmpty())
                result.detail = reader.error();
            throw Stop{};
        }
        consumed = size;
        if (inTransaction)
            commit();
        if (!anyLine || (headerSeen && result.lines == 0)) {
            result.outcome = Outcome::NoData;
            throw Stop{};
        }
        if (cancel.load()) {
            result.outcome = Outcome::Cancelled;
            throw Stop{};
        }

        // The swap: readers see either every old row or every new one.
        QElapsedTimer swap;
        swap.start();
        db->exec(u"BEGIN IMMEDIATE"_s);
        inTransaction = true;
        db->exec(u"ALTER TABLE "_s + quoted(FitossanitarioRepository::kTable) + u" RENAME TO "_s + quoted(kPreviousTable));
        db->exec(u"ALTER TABLE "_s + quoted(kStagingTable) + u" RENAME TO "_s + quoted(FitossanitarioRepository::kTable));
        db->exec(u"COMMIT"_s);
        inTransaction = false;
        result.swapMs = swap.nsecsElapsed() / 1e6;
        result.outcome = Outcome::Imported;
        // The old rows go after the swap, outside the window's sight.
        db->exec(u"DROP TABLE IF EXISTS "_s + quoted(kPreviousTable));
        return result;
    } catch (const Stop&) {
        // result already says why
    } catch (const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.detail = QString::fromUtf8(e.what());
    } catch (...) {
        result.outcome = Outcome::Failed;
        result.detail = u"erro desconhecido"_s;
    }
    if (db) {
        try {
            if (inTransaction)
                db->exec(u"ROLLBACK"_s);
            db->exec(u"DROP TABLE IF EXISTS "_s + quoted(kStagingTable));
        } catch (...) {
            // The next import drops what is left.
        }
    }
    return result;
}
