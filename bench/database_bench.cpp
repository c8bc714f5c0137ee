// Times the creation of a new database (schema, seeds, São Paulo group) and the
// upgrade of a version-1 file to the current version, each a full open inside
// its one transaction. Prints the median of several runs, first with the
// app.db debug log off (as shipped), then with it on and its lines dropped, to
// show what the statement-by-statement log of an upgrade costs.
//
// A new file is made two ways: by replaying the version lists, and as the
// application does it, from the schema image. Beside them, the floor: the
// sqlite3 shell loading the same schema and rows (the image's .dump) into a
// new file in a cold process. The three run in turn, each first in its turn.

#include "bench_median.h"
#include "db/factory_db.h"
#include "db/migration_runner.h"
#include "db/schema_image.h"
#include "db/sqlite_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kVersion = 23;

// A file as the first released version left it: base schema and default rows.
void writeVersionOne(const QString& path)
{
    Database db(path);
    db.exec(QStringLiteral("BEGIN"));
    for (const QString& s : FactoryDB::createTables())
        db.exec(s);
    for (const QString& s : FactoryDB::defaultValues())
        db.exec(s);
    db.setUserVersion(1);
    db.exec(QStringLiteral("COMMIT"));
}

double timeOpen(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    {
        Database db(path);
        MigrationRunner::bringToVersion(db, kVersion);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOf(const std::function<void(const QString&)>& prepare, const QTemporaryDir& dir)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const QString path = dir.filePath(QStringLiteral("run-%1.db").arg(i));
        QFile::remove(path);
        prepare(path);
        times.push_back(timeOpen(path));
        QFile::remove(path);
    }
    return median(times);
}

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The three ways to a new file, timed in turn; answers the medians.
struct FreshTimes {
    double replay;
    double image;
    double floor; // negative without the sqlite3 shell
};

FreshTimes freshTimes(const QTemporaryDir& dir)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    const QString imagePath = dir.filePath(QStringLiteral("image.db"));
    const QString dumpPath = dir.filePath(QStringLiteral("image.sql"));
    {
        QFile image(imagePath);
        image.open(QIODevice::WriteOnly);
        image.write(SchemaImage::bytes().toByteArray());
    }
    if (!shell.isEmpty()) {
        QProcess dump;
        dump.setStandardOutputFile(dumpPath);
        dump.start(shell, {imagePath, QStringLiteral(".dump")});
        dump.waitForFinished(-1);
    }
    std::vector<double> replay, image, floor;
    const QString path = dir.filePath(QStringLiteral("fresh.db"));
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            QFile::remove(path);
            timer.start();
            if (which == 0) {
                Database db(path);
                MigrationRunner::bringToVersion(db, kVersion);
                replay.push_back(double(timer.nsecsElapsed()) / 1e6);
            } else if (which == 1) {
                Database db(path);
                SchemaImage::create(db);
                MigrationRunner::bringToVersion(db, kVersion);
                image.push_back(double(timer.nsecsElapsed()) / 1e6);
            } else if (!shell.isEmpty()) {
                QProcess load;
                load.setStandardInputFile(dumpPath);
                load.start(shell, {path});
                load.waitForFinished(-1);
                floor.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    QFile::remove(path);
    return {median(replay), median(image), floor.empty() ? -1.0 : median(floor)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString one = dir.filePath(QStringLiteral("version1.db"));
    writeVersionOne(one);
    const auto fresh = [](const QString&) {};
    const auto fromOne = [&one](const QString& path) { QFile::copy(one, path); };

    QLoggingCategory::setFilterRules(QStringLiteral("app.db.debug=false"));
    const FreshTimes side = freshTimes(dir);
    const double createQuiet = medianOf(fresh, dir);
    const double upgradeQuiet = medianOf(fromOne, dir);

    QLoggingCategory::setFilterRules(QStringLiteral("app.db.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    const double createLogged = medianOf(fresh, dir);
    const double upgradeLogged = medianOf(fromOne, dir);
    qInstallMessageHandler(previous);

    std::printf("database_bench: median of %d runs, milliseconds\n", kRuns);
    std::printf("  new file, side by side (in turn):\n");
    std::printf("    replaying the version lists:      %8.2f\n", side.replay);
    std::printf("    from the schema image (the app):  %8.2f\n", side.image);
    if (side.floor >= 0)
        std::printf("    floor, sqlite3 shell loading the same schema and rows (cold process): %8.2f\n", side.floor);
    else
        std::printf("    floor: no sqlite3 shell\n");
    std::printf("  create and seed, app.db debug off:  %8.2f\n", createQuiet);
    std::printf("  upgrade from 1,  app.db debug off:  %8.2f\n", upgradeQuiet);
    std::printf("  create and seed, app.db debug on:   %8.2f\n", createLogged);
    std::printf("  upgrade from 1,  app.db debug on:   %8.2f\n", upgradeLogged);
    return 0;
}
