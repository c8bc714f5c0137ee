// Starts the real Runner binary, as a person would, and looks at what it leaves behind.

#include "db/sqlite_database.h"
#include "support/test_paths.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

class RunnerProcess {
public:
    explicit RunnerProcess(const QString& home, const QList<std::pair<QString, QString>>& extraEnv = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The console as a person gets it from the README's command.
        env.remove(u"QT_LOGGING_RULES"_s);
        env.remove(u"GLEBORA_DEBUG"_s);
        for (const auto& [name, value] : extraEnv)
            env.insert(name, value);
        env.insert(u"HOME"_s, home);
        env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        env.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(TestPaths::binDir() + u"/Runner"_s, {});
    }
    ~RunnerProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    QString output() { return QString::fromUtf8(m_process.readAll()); }
    qint64 pid() const { return m_process.processId(); }
    // Reads the output until it holds `line` (false after 20 s, scaled, or when the process ends).
    bool waitForLine(const QString& line)
    {
        const int deadline = TestWaits::deadlineMs(20000);
        QElapsedTimer timer;
        timer.start();
        m_process.waitForStarted(deadline);
        while (!m_seen.contains(line) && timer.elapsed() < deadline && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            m_seen += QString::fromUtf8(m_process.readAll());
        }
        return m_seen.contains(line);
    }
    const QString& seen() const { return m_seen; }
    bool running() { m_process.waitForFinished(300); return m_process.state() == QProcess::Running; }
    QString status() const { return QStringLiteral("exit %1 status %2 error %3").arg(m_process.exitCode()).arg(int(m_process.exitStatus())).arg(int(m_process.error())); }

private:
    QProcess m_process;
    QString m_seen;
};

QString databasePath(const QString& home) { return home + u"/data/Glebora/databases/glebora.db"_s; }

// Waits until the start has written its access row (the last thing before the root).
int waitForAccessRows(const QString& home, int wanted)
{
    const int deadline = TestWaits::deadlineMs(20000);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < deadline) {
        if (QFileInfo::exists(databasePath(home))) {
            try {
                Database db(databasePath(home));
                const auto rows = db.query(u"SELECT count(*) AS n FROM acesso_app"_s);
                if (!rows.isEmpty() && rows[0].value(u"n"_s).toInt() >= wanted)
                    return rows[0].value(u"n"_s).toInt();
            } catch (const DbError&) {
                // Not created yet, or busy while it is being created.
            }
        }
        QThread::msleep(50);
    }
    return -1;
}

} // namespace

TEST(Runner, EachStartCreatesOrOpensTheDatabaseAndLogsOneAccess)
{
    QTemporaryDir home;
    QStringList uuids;
    for (int start = 1; start <= 2; ++start) {
        RunnerProcess runner(home.path());
        ASSERT_EQ(waitForAccessRows(home.path(), start), start) << runner.output().toStdString();
        EXPECT_TRUE(runner.running()) << runner.status().toStdString() << runner.output().toStdString();
    }
    Database db(databasePath(home.path()));
    EXPECT_EQ(db.userVersion(), 23);
    const auto rows = db.query(u"SELECT uuid, ativo, data FROM acesso_app ORDER BY id"_s);
    ASSERT_EQ(rows.size(), 2);
    for (const auto& row : rows) {
        EXPECT_EQ(row.value(u"ativo"_s).toInt(), 1);
        EXPECT_TRUE(row.value(u"data"_s).toString().endsWith(u'Z'));
    }
    EXPECT_NE(rows[0].value(u"uuid"_s), rows[1].value(u"uuid"_s));
    // The data folder is the user's alone.
    EXPECT_EQ(QFileInfo(home.path() + u"/data/Glebora"_s).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

// A release build keeps its console to warnings and errors; GLEBORA_DEBUG=1
// (or QT_LOGGING_RULES) brings the developer lines back.
TEST(Runner, ConsoleShowsDebugLinesOnlyWhenAskedFor)
{
#ifndef QT_NO_DEBUG
    GTEST_SKIP() << "a debug build prints every line";
#endif
    struct Case {
        QList<std::pair<QString, QString>> env;
        bool developerLines;
    };
    const QList<Case> cases{
        {{}, false},
        {{{u"GLEBORA_DEBUG"_s, u"1"_s}}, true},
        {{{u"QT_LOGGING_RULES"_s, u"app.db.info=true"_s}}, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir home;
        QString out;
        {
            RunnerProcess runner(home.path(), c.env);
            ASSERT_EQ(waitForAccessRows(home.path(), 1), 1) << runner.output().toStdString();
            // The first page follows the access row; reading for a moment collects its lines.
            EXPECT_TRUE(runner.running()) << runner.status().toStdString();
            out = runner.output();
        }
        const QString context = (c.env.isEmpty() ? u"plain"_s : c.env.first().first) + u"\n"_s + out;
        EXPECT_EQ(out.contains(u"DB Path: "_s), c.developerLines) << context.toStdString();
        if (!c.developerLines) {
            for (const QString& line : {u"Migration:"_s, u"Navigate to"_s, u"\u26c1"_s, u"sql-> ok"_s})
                EXPECT_FALSE(out.contains(line)) << line.toStdString() << "\n" << context.toStdString();
        }
    }
}

// Under a real X server: the window a person sees first.
TEST(Runner, OpensTheGleboraWindowWithItsFrameAndMinimumSize)
{
    if (QStandardPaths::findExecutable(u"xvfb-run"_s).isEmpty() || QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty())
        GTEST_SKIP() << "xvfb-run or xwininfo is not installed";
    QTemporaryDir home;
    const QString script = uR"(
        "$RUNNER" >/dev/null 2>&1 & pid=$!
        # The title, minimum size and frame arrive a moment after the window
        # appears; a loaded machine may take a while.
        for i in $(seq 1 "$TRIES"); do
          if xwininfo -name Glebora 2>/dev/null | grep -q "Width: 1000"; then break; fi
          sleep 0.1
        done
        xwininfo -name Glebora
        xprop -name Glebora WM_NORMAL_HINTS
        kill $pid
    )"_s;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.insert(u"RUNNER"_s, TestPaths::binDir() + u"/Runner"_s);
    // 20 s of tries, scaled as every wait of the tests.
    env.insert(u"TRIES"_s, QString::number(TestWaits::deadlineMs(20000) / 100));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"xvfb-run"_s, {u"-a"_s, u"-s"_s, u"-screen 0 1280x800x24"_s, u"sh"_s, u"-c"_s, script});
    ASSERT_TRUE(process.waitForFinished(TestWaits::deadlineMs(30000)));
    const QString out = QString::fromUtf8(process.readAll());
    EXPECT_TRUE(out.contains(u"\"Glebora\""_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Width: 1000"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Height: 700"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Absolute upper-left X:  100"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"minimum size: 800 by 600"_s)) << out.toStdString();
}

// Charts, the PDF viewer, printing and positioning are loaded only when first
// used: none of their Qt libraries is in the process when the first page shows.
// Nor is any image plug-in: the application's pictures are read by the format
// their names say, which needs none (guessing it loads every one). Nor is the
// cryptographic library, which only a backup step loads.
TEST(Runner, TheFirstPageLoadsOnlyWhatItShows)
{
    QTemporaryDir home;
    RunnerProcess runner(home.path(), {{u"QT_LOGGING_RULES"_s, u"*.debug=false\napp.perf.info=true"_s}});
    ASSERT_TRUE(runner.waitForLine(u"first paint: first page"_s)) << runner.seen().toStdString();
    QFile maps(u"/proc/%1/maps"_s.arg(runner.pid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    EXPECT_TRUE(mapped.contains(u"/libApp.so"_s)) << "the map is the application's";
    for (const QString& library : {u"libQt6Charts"_s, u"libQt6Pdf"_s, u"libQt6PdfWidgets"_s, u"libQt6PrintSupport"_s,
                                   u"libQt6Positioning"_s, u"libAppExtras"_s, u"libRunnerExtras"_s, u"libcrypto"_s,
                                   u"/imageformats/"_s})
        EXPECT_FALSE(mapped.contains(library)) << library.toStdString();
}
