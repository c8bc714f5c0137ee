#pragma once

#include "common/app_error.h"

#include <QString>

// An error of the database layer, with SQLite's own description of it. It
// lives below that layer so that the form rules can tell a full disk from
// any other failure without reaching into the database code.
class DbError : public AppError {
public:
    DbError(const QString& message, int code);
    // A full disk met while writing a file of the database by other means
    // than SQLite (a backup's decrypted copy): told as a full disk anywhere.
    static DbError diskFull(const QString& message);
    int code() const { return m_code; }
    // The file cannot be written (read-only file or folder).
    bool isReadOnly() const;
    // The disk (or the database's size limit) is full.
    bool isFull() const;
    // The folder of the file cannot be written, so no journal can be made.
    bool isFolderReadOnly() const;
    // Another connection or program holds the file locked.
    bool isBusy() const;
    // The file is damaged, or is not a database at all.
    bool isCorrupt() const;

private:
    int m_code;
};
