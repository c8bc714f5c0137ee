/*
 * Builds FileWriteError from a failed file device and decides whether the cause was a lack of disk
 * space.
 */
#include "common/file_write_error.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

FileWriteError::FileWriteError(const QString& message, bool full) : AppError(message), m_full(full) {}

bool FileWriteError::noRoom(const QFileDevice& file, qint64 needed)
{
    if (file.error() == QFileDevice::ResourceError)
        return true;
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    // A volume that cannot be read, or a negative free-space figure, counts as not full. For
    // example, 100 bytes free against 4096 needed counts as full.
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed;
}

void FileWriteError::raise(const QFileDevice& file, qint64 needed)
{
    const bool full = noRoom(file, needed);
    throw FileWriteError(u"Cannot write %1%2: %3"_s.arg(file.fileName(), full ? u" (the disk is full)"_s : QString(),
                                                          file.errorString()),
                         full);
}
