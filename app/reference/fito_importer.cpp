#include "reference/fito_importer.h"

#include "common/logging.h"
#include "reference/fito_csv_reader.h"
#include "reference/fito_registry_file.h"
#include "reference/fito_registry_writer.h"
#include "reference/fitossanitario_api.h"

#include <QElapsedTimer>
#include <QFile>

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Ends an import whose result already says why.
struct Stop {};

// Rows on their way from the thread that reads the file to the one that
// writes them: their trimmed values copied into one buffer.
struct Batch {
    struct Value {
        qint32 offset = 0;
        qint32 size = -1; // -1: NULL
    };
    static constexpr size_t kRows = 1000;
    std::string bytes;
    std::vector<std::array<Value, 13>> rows;
    bool commit = false;  // commit after these rows, and report
    qint64 consumed = 0;  // the file's bytes read when the commit was decided
    qint64 lines = 0;     // the lines imported by then

    void reserve()
    {
        rows.reserve(kRows);
        bytes.reserve(kRows * 320); // a line's imported values take about 300 bytes
    }
    void add(const FitoRegistryWriter::Values& values)
    {
        std::array<Value, 13> row;
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].isNull())
                continue;
            row[i] = {qint32(bytes.size()), qint32(values[i].size())};
            bytes.append(values[i].data(), size_t(values[i].size()));
        }
        rows.push_back(row);
    }
    FitoRegistryWriter::Values values(const std::array<Value, 13>& row) const
    {
        FitoRegistryWriter::Values out;
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i].size >= 0)
                out[i] = QByteArrayView(bytes.data() + row[i].offset, row[i].size);
        return out;
    }
};

// A few batches at most wait: memory stays small whichever side is slower.
class BatchQueue {
public:
    // False once closed (the other side stopped).
    bool push(Batch&& batch)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_closed || m_batches.size() < kCapacity; });
        if (m_closed)
            return false;
        m_batches.push_back(std::move(batch));
        m_changed.notify_all();
        return true;
    }
    // Nothing once closed and empty.
    std::optional<Batch> pop()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_closed || !m_batches.empty(); });
        if (m_batches.empty())
            return std::nullopt;
        Batch batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_changed.notify_all();
        return batch;
    }
    // No more batches; what waits is still handed out unless `drop`.
    void close(bool drop = false)
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        if (drop)
            m_batches.clear();
        m_changed.notify_all();
    }

private:
    static constexpr size_t kCapacity = 4;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_batches;
    bool m_closed = false;
};



// The lines the report names one by one; the rest are only counted.
constexpr qint64 kSkippedLinesLogged = 5;

bool isHeader(const QList<QByteArrayView>& fields)
{
    return fields.size() >= FitossanitarioApi::fileColumns().size() &&
           FitoCsvReader::trimmed(fields.first()) == QByteArrayView("NR_REGISTRO");
}

FitoImporter::Outcome outcomeOf(FitoCsvReader::Error error)
{
    switch (error) {
    case FitoCsvReader::Error::badText:
        return FitoImporter::Outcome::BadText;
    case FitoCsvReader::Error::tooLong:
        return FitoImporter::Outcome::LineTooLong;
    case FitoCsvReader::Error::incomplete:
        return FitoImporter::Outcome::Incomplete;
    case FitoCsvReader::Error::none:
    case FitoCsvReader::Error::stopped:
    case FitoCsvReader::Error::readFailed:
        break;
    }
    return FitoImporter::Outcome::Failed;
}

} // namespace

FitoImporter::FitoImporter(QString databasePath, QString csvPath)
    : m_databasePath(std::move(databasePath)), m_csvPath(std::move(csvPath))
{
}

FitoImporter::Result FitoImporter::run(const std::atomic_bool& cancel, const Progress& progress) const
{
    Result result;
    try {
        QFile file(m_csvPath);
        if (!file.open(QIODevice::ReadOnly)) {
            result.detail = u"não foi possível abrir "_s + m_csvPath + u": "_s + file.errorString();
            return result;
        }
        const qint64 size = file.size();
        QElapsedTimer phase;
        phase.start();
        FitoRegistryWriter writer(FitoRegistryFile::stagingPathFor(m_databasePath));
        // The government's lines are about 300 bytes long.
        writer.reserve(size / 256);

        const QList<int>& positions = FitossanitarioApi::importedPositions();
        const qsizetype fieldsPerLine = FitossanitarioApi::fileColumns().size();

        // The rows are written to the staging file on a second thread while
        // this one reads and indexes the file: the two take about as long.
        BatchQueue queue;
        std::atomic_bool writeFailed = false;
        std::exception_ptr writeError;
        std::thread rowWriter([&] {
            try {
                while (std::optional<Batch> batch = queue.pop()) {
                    if (cancel.load())
                        break;
                    for (const auto& row : batch->rows)
                        writer.insertRow(batch->values(row));
                    if (batch->commit) {
                        writer.commit();
                        ++result.commits;
                        if (progress)
                            progress(batch->consumed, size, batch->lines);
                    }
                }
            } catch (...) {
                writeError = std::current_exception();
                writeFailed = true;
            }
            queue.close(true);
        });
        // Whatever ends the reading, the writing thread ends (what waits for it
        // dropped) before the writer goes.
        struct Join {
            BatchQueue& queue;
            std::thread& thread;
            ~Join()
            {
                queue.close(true);
                if (thread.joinable())
                    thread.join();
            }
        } join{queue, rowWriter};

        FitoCsvReader reader;
        bool headerSeen = false;
        bool lastShort = false;
        qint64 linesInCommit = 0;
        qint64 consumed = 0;
        Batch batch;
        batch.reserve();
        auto send = [&](bool commit) {
            batch.commit = commit;
            batch.consumed = consumed;
            batch.lines = result.lines;
            const bool sent = queue.push(std::move(batch));
            if (!sent && cancel.load())
                result.outcome = Outcome::Cancelled;
            batch = Batch();
            batch.reserve();
            if (commit)
                linesInCommit = 0;
            return sent;
        };
        const bool complete = reader.read(file, [&](const QList<QByteArrayView>& fields, qint64 bytesConsumed) {
            // Nothing may be thrown through the parser's C code: failures end the reading here.
            try {
                consumed = bytesConsumed;
                if (cancel.load()) {
                    result.outcome = Outcome::Cancelled;
                    return false;
                }
                if (writeFailed.load())
                    return false;
                if (!headerSeen) {
                    if (!isHeader(fields)) {
                        result.outcome = Outcome::NotRegistryFile;
                        return false;
                    }
                    headerSeen = true;
                    return true;
                }
                // A line the file cut short is never imported; the reading fails after it.
                if (!reader.recordEnded())
                    return true;
                lastShort = fields.size() < fieldsPerLine;
                if (lastShort) {
                    if (++result.skipped <= kSkippedLinesLogged)
                        qCWarning(lcApp).noquote() << u"Cadastro fitossanitário: a linha %1 tem %2 campos de %3 e fica de fora"_s
                                                          .arg(reader.records())
                                                          .arg(fields.size())
                                                          .arg(fieldsPerLine);
                } else {
                    FitoRegistryWriter::Values values;
                    for (size_t i = 0; i < values.size(); ++i)
                        values[i] = FitoCsvReader::trimmed(fields.at(positions.at(qsizetype(i))));
                    writer.indexRow(values);
                    batch.add(values);
                    ++result.lines;
                }
                if (++linesInCommit == kCommitLines)
                    return send(true);
                if (batch.rows.size() >= Batch::kRows)
                    return send(false);
                return true;
            } catch (const std::exception& e) {
                result.outcome = Outcome::Failed;
                result.detail = QString::fromUtf8(e.what());
                return false;
            }
        });
        auto writingFailed = [&] {
            if (!writeFailed.load())
                return false;
            try {
                std::rethrow_exception(writeError);
            } catch (const std::exception& e) {
                result.detail = QString::fromUtf8(e.what());
            } catch (...) {
                result.detail = u"erro desconhecido"_s;
            }
            result.outcome = Outcome::Failed;
            return true;
        };
        if (!complete) {
            if (!writingFailed() && reader.error() != FitoCsvReader::Error::stopped) {
                result.outcome = outcomeOf(reader.error());
                result.detail = reader.errorText();
            }
            throw Stop{};
        }
        consumed = size;
        if (reader.records() == 0 || result.lines == 0) {
            result.outcome = Outcome::NoData;
            throw Stop{};
        }
        if (lastShort) {
            // A line short of fields at the very end is what a file cut at a line break looks like.
            result.outcome = Outcome::Incomplete;
            result.detail = u"a última linha (%1) tem menos campos que o cabeçalho"_s.arg(reader.records());
            throw Stop{};
        }
        if (cancel.load()) {
            result.outcome = Outcome::Cancelled;
            throw Stop{};
        }
        if (!batch.rows.empty() || linesInCommit > 0)
            send(linesInCommit > 0);
        queue.close();
        rowWriter.join();
        if (writingFailed())
            throw Stop{};
        if (cancel.load()) {
            result.outcome = Outcome::Cancelled;
            throw Stop{};
        }
        result.readMs = phase.nsecsElapsed() / 1e6;
        phase.restart();
        writer.finish();
        result.finishMs = phase.nsecsElapsed() / 1e6;

        QElapsedTimer swap;
        swap.start();
        FitoRegistryFile::replaceWith(writer.path(), m_databasePath);
        result.swapMs = swap.nsecsElapsed() / 1e6;
        result.outcome = Outcome::Imported;
        if (result.skipped > 0)
            qCWarning(lcApp).noquote() << u"Cadastro fitossanitário: %1 linhas com menos campos ficaram de fora"_s.arg(result.skipped);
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
    return result;
}
