#pragma once

// Reading finished PDF files back with poppler-utils (installed with the
// build's dependencies), as a person's PDF reader would see them.

#include "support/waits.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Poppler {

// Runs one tool on the file and answers what it printed; a tool that cannot be
// run fails the test.
inline QString run(const QString& tool, QStringList args)
{
    QProcess p;
    p.start(tool, args);
    const bool finished = p.waitForFinished(TestWaits::deadlineMs(30000));
    EXPECT_TRUE(finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes the bytes to a file of the temporary folder and answers its path.
inline QString store(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    return path;
}

inline QString text(const QString& pdf, int page = 0, bool layout = true)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    if (layout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

inline QString info(const QString& pdf) { return run(QStringLiteral("pdfinfo"), {pdf}); }
inline QString fonts(const QString& pdf) { return run(QStringLiteral("pdffonts"), {pdf}); }
inline QString images(const QString& pdf) { return run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}); }

// The rows of pdffonts after its two heading lines.
inline QStringList fontRows(const QString& pdf)
{
    QStringList rows = fonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return rows.mid(2);
}

} // namespace Poppler
