#include "report/report_output.h"

#include "common/app_error.h"
#include "common/app_folders.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString ReportOutput::saveInto(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    // The names come from the catalogue; one with a folder part in it must not
    // reach outside the private folder.
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == u"."_s ||
        name == u".."_s)
        throw AppError(u"Not a report file name: %1"_s.arg(fileName));
    if (folder.isEmpty())
        throw AppError(u"No folder for the report."_s);
    const QString path = QDir(folder).filePath(name);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw AppError(u"Cannot write %1: %2"_s.arg(path, out.errorString()));
    return path;
}

QCoro::Task<QString> ReportOutput::save(QString fileName, QByteArray bytes)
{
    const QString folder = co_await AppFolders::privateTemp();
    co_return saveInto(folder, fileName, bytes);
}
