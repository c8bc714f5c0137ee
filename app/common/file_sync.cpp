/*
 * Opens the folder read-only and fsyncs it; a failed open and the result of fsync are both
 * ignored.
 */
#include "common/file_sync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace FileSync {

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace FileSync
