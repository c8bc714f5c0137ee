#pragma once

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

// Where finished reports are written: the user's reports folder
// (AppFolders::reports, "Glebora" in the documents folder), each report under a
// readable name of its own. A name already taken gets " (2)", " (3)"... so a
// report never replaces another; a name longer than the file system allows
// is shortened. The file is written beside its final name and renamed onto
// it, so a failed write leaves no half-written report.
class ReportOutput {
public:
    // Answers the path written. Throws AppError when the folder cannot be
    // had or the write fails.
    static QCoro::Task<QString> save(QString fileName, QByteArray bytes);
    // The same into a folder given by the caller (no platform call).
    static QString saveInto(const QString& folder, const QString& fileName, const QByteArray& bytes);

    // A report's file name: its catalogue name ("recomendacao_calagem.pdf")
    // with what it is about (a field's or product's name) after " - ".
    static QString nome(const QString& arquivo, const QString& assunto);
    // A plain file name for any text: no folder separators, control or
    // reserved characters; never empty (`fallback` then).
    static QString plainName(const QString& name, const QString& fallback = QStringLiteral("relatorio.pdf"));
    // The name cut, keeping its extension and whole characters, so that it
    // takes at most `maxBytes` bytes in UTF-8 with `suffix` put before the
    // extension ("Talhão (2).pdf").
    static QString fitName(const QString& name, int maxBytes, const QString& suffix = {});
    // The longest file name, in bytes, the folder's file system takes.
    static int maxNameBytes(const QString& folder);
};
