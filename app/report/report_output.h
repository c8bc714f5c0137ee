#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

// Where finished reports are written: the application's private folder
// (AppFolders::privateTemp, mode 0700) under the report's fixed name. The
// file is written beside its final name and renamed over it, so a report of
// the same name is replaced whole and a failed write leaves the previous one.
class ReportOutput {
public:
    // Answers the path written. Throws AppError when the folder cannot be
    // had, the name is not a plain file name, or the write fails.
    static QCoro::Task<QString> save(QString fileName, QByteArray bytes);
    // The same into a folder given by the caller (no platform call).
    static QString saveInto(const QString& folder, const QString& fileName, const QByteArray& bytes);
};
