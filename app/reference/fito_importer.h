#pragma once

#include <QString>

#include <atomic>
#include <functional>

// Loads the registry's CSV file into tb_fitossanitario on a connection of its
// own, so it can run on a worker thread while the window stays responsive.
//
// The rows go into a staging table with the same columns, committed every
// kCommitLines lines; only when the whole file has been read does one short
// transaction put the staging table in the registry's place. Until then the
// previous rows stay exactly as they were, and a failure or a cancel drops the
// staging table. A staging table left by a crash is dropped when the next import
// starts. The registry's rows are no record of the user's: no change history.
class FitoImporter {
public:
    static constexpr qint64 kCommitLines = 10000;
    static constexpr const char* kStagingTable = "tb_fitossanitario_importando";
    static constexpr const char* kPreviousTable = "tb_fitossanitario_anterior";

    enum class Outcome {
        Imported,
        Cancelled,
        NotRegistryFile, // the first line is not the registry's header
        NoData,          // the file gives no data line (empty, or the header alone)
        BadText,         // not UTF-8
        Failed,          // the file could not be read, or the database failed
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        qint64 lines = 0;       // data lines imported
        qint64 commits = 0;     // commits of the staging table
        double swapMs = 0;      // the transaction that put the new rows in place
        QString detail;         // for the log
        bool ok() const { return outcome == Outcome::Imported; }
    };

    // After each commit: the file's bytes consumed so far, its size and the lines imported.
    using Progress = std::function<void(qint64 bytesDone, qint64 bytesTotal, qint64 lines)>;

    FitoImporter(QString databasePath, QString csvPath);

    // Runs the whole import; never throws. `cancel` is read between pieces of work.
    Result run(const std::atomic_bool& cancel, const Progress& progress = {}) const;

private:
    QString m_databasePath;
    QString m_csvPath;
};
