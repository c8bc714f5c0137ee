#pragma once

#include <QString>

// While it lives, SQLite's default file layer is one that fails on demand,
// as a full disk or a folder that cannot be written would, for files whose
// path ends with a given text. Every connection opened meanwhile uses it.
class FaultVfs {
public:
    enum class Fault {
        None,
        JournalCannotBeMade, // creating a rollback journal fails (a folder that cannot be written)
        DiskFull,            // every write fails with "database or disk is full"
        DiskFills,           // a write past the room given (setRoom) fails so
    };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The fault, for the files whose path ends with `pathSuffix` (all files
    // when empty). A journal's path is its database's followed by "-journal".
    void set(Fault fault, const QString& pathSuffix = {});
    // A disk that fills as the file grows: the files whose path ends with
    // `pathSuffix` may grow to `bytes`, and a write past that fails as on a
    // full disk.
    void setRoom(qint64 bytes, const QString& pathSuffix);
};
