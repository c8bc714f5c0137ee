/*
 * Creates or checks a per-user private folder with POSIX calls.
 */
#include "common/private_temp_dir.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace PrivateTempDir {

QString ensure(const QString& base)
{
    if (base.isEmpty())
        return {};
    const QString path = QDir(base).filePath(QStringLiteral("glebora-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    // lstat does not follow links, so a symbolic link placed at the path fails the folder check.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    // An existing folder with looser permissions is tightened to 0700.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

} // namespace PrivateTempDir
