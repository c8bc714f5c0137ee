#pragma once

#include "common/app_error.h"

class QFileDevice;

// A file of the application's own (a logo, a cropped picture) that could not
// be written. `isFull` when the disk had no room for it, which the person is
// told as such.
class FileWriteError : public AppError {
public:
    FileWriteError(const QString& message, bool full);
    bool isFull() const { return m_full; }

    // Whether a write of `needed` bytes to `file` failed for want of room: Qt
    // reports a write that found no room at all as a resource error; one that
    // found some writes less than asked and reports nothing, so the room left
    // on the disk tells.
    static bool noRoom(const QFileDevice& file, qint64 needed);
    // Throws the failure of writing `needed` bytes to `file`.
    [[noreturn]] static void raise(const QFileDevice& file, qint64 needed);

private:
    bool m_full;
};
