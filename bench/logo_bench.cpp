// A 7000 × 7000 logo of the user's (49 megapixels, under ImageGuard's limit),
// read for the report's 150 pt box as it was (decoded whole on the UI thread,
// then scaled) and as it is (decoded at the box's size on a worker). For each,
// the median time until the picture is ready, the median of the UI thread's
// longest stall meanwhile (the gap between ticks of a 1 ms timer), and the
// process's peak memory. Each way runs in a process of its own, and the
// pictures are written by another, so that no peak hides another (a process
// starts with the peak of the one that started it).
//
//   build/bin/logo_bench [runs]

#include "bench_median.h"
#include "bench_pictures.h"
#include "common/image_guard.h"
#include "common/worker.h"
#include "report/report_image.h"
#include "report/recommendation_blocks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A photograph-like picture with transparency: pixels that do not compress.
void writeLogo(const QString& path, const char* format)
{
    noisyPicture(QSize(7000, 7000), true).save(path, format);
}

QCoro::Task<> readOnWorker(QString path, QSize pixels, QImage* out)
{
    std::function<QImage()> work = [path, pixels] { return ImageGuard::readFileWithin(path, pixels).image; };
    *out = co_await Worker::run<QImage>(std::move(work));
}

// One reading: the time until the picture is ready and the UI thread's longest
// stall meanwhile.
struct Reading {
    double ms = 0;
    double stallMs = 0;
    QSize size;
};

Reading readOnce(const QString& path, bool whole)
{
    const QSize pixels = ReportImage::pixelsFor(QSizeF(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide));
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    double stall = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        stall = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QImage image;
    clock.start();
    sinceTick.start();
    ticks.start();
    if (whole) {
        // As it was: decoded whole where it was asked for, then scaled down.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            const QImage full = ImageGuard::readFile(path).image;
            image = full.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            loop.quit();
        });
        loop.exec();
    } else {
        QEventLoop loop;
        QCoro::Task<> reading = [](QString p, QSize px, QImage* out, QEventLoop* l) -> QCoro::Task<> {
            co_await readOnWorker(p, px, out);
            l->quit();
        }(path, pixels, &image, &loop);
        if (image.isNull())
            loop.exec();
    }
    Reading r;
    r.ms = clock.nsecsElapsed() / 1e6;
    // The last gap, up to the end.
    r.stallMs = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
    r.size = image.size();
    ticks.stop();
    return r;
}

// In a process of its own: the medians and the peak, on one line.
int child(const QString& path, bool whole, int runs)
{
    std::vector<double> times;
    std::vector<double> stalls;
    QSize size;
    for (int i = 0; i < runs; ++i) {
        const Reading r = readOnce(path, whole);
        times.push_back(r.ms);
        stalls.push_back(r.stallMs);
        size = r.size;
    }
    std::printf("%.1f %.1f %ld %dx%d\n", median(times), median(stalls), peakMiB(), size.width(), size.height());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "--write") == 0) {
        writeLogo(QString::fromLocal8Bit(argv[2]), argv[3]);
        return 0;
    }
    if (argc > 4 && std::strcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "whole") == 0, std::max(1, atoi(argv[4])));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    std::printf("7000x7000 logo for the report's %.0f pt box (%d px at %.0f ppi), median of %d\n",
                RecommendationBlocks::kLogoSide,
                ReportImage::pixelsFor(QSizeF(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide)).width(),
                ReportImage::kPixelsPerInch, runs);
    for (const char* format : {"png", "jpeg"}) {
        const QString path = dir.filePath(u"logo."_s + QString::fromLatin1(format));
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {u"--write"_s, path, QString::fromLatin1(format)});
        writer.waitForFinished(-1);
        for (const char* way : {"whole", "fitted"}) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                    {u"--child"_s, path, QString::fromLatin1(way), QString::number(runs)});
            p.waitForFinished(-1);
            const QStringList cols = QString::fromUtf8(p.readAllStandardOutput()).simplified().split(u' ');
            if (cols.size() < 4) {
                std::printf("%-5s %-6s failed\n", format, way);
                continue;
            }
            std::printf("%-5s %-6s ready in %8s ms, UI thread stalled %8s ms, peak %5s MiB, decoded %s\n", format,
                        std::strcmp(way, "whole") == 0 ? "before" : "now", qPrintable(cols[0]), qPrintable(cols[1]),
                        qPrintable(cols[2]), qPrintable(cols[3]));
        }
    }
    return 0;
}
