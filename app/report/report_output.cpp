#include "report/report_output.h"

#include "common/app_error.h"
#include "common/app_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Names of 255 bytes are what ext4, APFS and NTFS (in UTF-16 units) take.
constexpr int kDefaultMaxNameBytes = 255;
// A report is never named so that nothing of its name is left.
constexpr int kMinStemBytes = 8;

bool reserved(QChar c)
{
    // Separators and what Windows and macOS file panels refuse.
    static const QString chars = u"/\\:*?\"<>|"_s;
    return c.unicode() < 0x20 || c.unicode() == 0x7F || chars.contains(c);
}

} // namespace

QString ReportOutput::plainName(const QString& name, const QString& fallback)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out.append(reserved(c) ? QChar(u'-') : c);
    out = out.simplified();
    // A leading dot hides the file; trailing dots and blanks are dropped by some systems.
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out.trimmed().isEmpty() ? fallback : out.trimmed();
}

QString ReportOutput::nome(const QString& arquivo, const QString& assunto)
{
    const QString limpo = plainName(assunto, QString());
    if (limpo.isEmpty())
        return arquivo;
    const QFileInfo info(arquivo);
    const QString ext = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    return info.completeBaseName() + u" - "_s + limpo + ext;
}

QString ReportOutput::fitName(const QString& name, int maxBytes, const QString& suffix)
{
    const QFileInfo info(name);
    const QString ext = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    QString stem = ext.isEmpty() ? name : name.left(name.size() - ext.size());
    const int room = maxBytes - int(ext.toUtf8().size()) - int(suffix.toUtf8().size());
    if (int(stem.toUtf8().size()) <= room)
        return stem + suffix + ext;
    // Whole characters only: a surrogate pair is never split.
    int bytes = 0;
    qsizetype end = 0;
    while (end < stem.size()) {
        const qsizetype step = stem.at(end).isHighSurrogate() && end + 1 < stem.size() ? 2 : 1;
        const int size = int(stem.mid(end, step).toUtf8().size());
        if (bytes + size > std::max(room, kMinStemBytes))
            break;
        bytes += size;
        end += step;
    }
    stem = stem.left(end);
    while (stem.endsWith(u' ') || stem.endsWith(u'-') || stem.endsWith(u'.'))
        stem.chop(1);
    return stem + suffix + ext;
}

int ReportOutput::maxNameBytes(const QString& folder)
{
#ifdef Q_OS_UNIX
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (max > 0)
        return int(std::min<long>(max, kDefaultMaxNameBytes));
#else
    Q_UNUSED(folder);
#endif
    return kDefaultMaxNameBytes;
}

QString ReportOutput::saveInto(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    if (folder.isEmpty())
        throw AppError(u"No folder for the report."_s);
    const QDir dir(folder);
    const QString name = plainName(fileName);
    // QSaveFile writes beside the name first, under the name and ".XXXXXX".
    const int max = maxNameBytes(folder) - 7;
    // The first free name: this report never replaces one written before.
    QString path;
    for (int n = 1;; ++n) {
        if (n > 10000)
            throw AppError(u"No free name for the report %1 in %2"_s.arg(name, folder));
        const QString candidate = fitName(name, max, n == 1 ? QString() : u" (%1)"_s.arg(n));
        path = dir.filePath(candidate);
        // Taking the name at once: two reports written together never share it.
        QFile claim(path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!claim.exists())
            throw AppError(u"Cannot write %1: %2"_s.arg(path, claim.errorString()));
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        const QString error = out.errorString();
        QFile::remove(path);
        throw AppError(u"Cannot write %1: %2"_s.arg(path, error));
    }
    return path;
}

QCoro::Task<QString> ReportOutput::save(QString fileName, QByteArray bytes)
{
    const QString folder = co_await AppFolders::reports();
    co_return saveInto(folder, fileName, bytes);
}
