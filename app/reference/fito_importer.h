#pragma once

#include <QString>

#include <atomic>
#include <functional>

// Loads the registry's CSV file into a new registry file (FitoRegistryFile),
// on a connection of its own, so it can run on a worker thread while the window
// stays responsive and the user's saves never wait for it.
//
// The rows go into a staging file; only when the whole file has been read, and
// read whole, does one rename put it in the registry's place. Until then the
// previous registry stays exactly as it was, and a failure or a cancel removes
// the staging file. The registry's rows are no record of the user's: no change
// history.
class FitoImporter {
public:
    // Lines between two reports of progress.
    static constexpr qint64 kCommitLines = 10000;

    enum class Outcome {
        Imported,
        Cancelled,
        NotRegistryFile, // the first line is not the registry's header
        NoData,          // the file gives no data line (empty, or the header alone)
        BadText,         // not UTF-8
        Incomplete,      // the file ends inside a line, or its last line is short of fields: it was cut
        LineTooLong,     // a line beyond FitoCsvReader::kMaxRecordBytes: not the registry
        Failed,          // the file could not be read, or the database failed
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        qint64 lines = 0;       // data lines imported
        qint64 skipped = 0;     // data lines left out: fewer fields than the registry's
        qint64 commits = 0;     // commits of the staging file's rows
        double readMs = 0;      // reading the file into the staging file's rows
        double finishMs = 0;    // the staging file's index, and flushing it to disk
        double swapMs = 0;      // putting the new registry in place
        QString detail;         // for the log
        bool ok() const { return outcome == Outcome::Imported; }
    };

    // After each commit: the file's bytes consumed so far, its size and the lines imported.
    using Progress = std::function<void(qint64 bytesDone, qint64 bytesTotal, qint64 lines)>;

    // `databasePath` is the application's database; the registry file sits beside it.
    FitoImporter(QString databasePath, QString csvPath);

    // Runs the whole import; never throws. `cancel` is read between lines.
    Result run(const std::atomic_bool& cancel, const Progress& progress = {}) const;

private:
    QString m_databasePath;
    QString m_csvPath;
};
