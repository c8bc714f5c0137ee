// A 7000 × 7000 logo of the user's (49 megapixels, under ImageGuard's limit),
// read for the report's 150 pt box as it was (decoded whole on the UI thread,
// then scaled) and as it is (decoded at the box's size on a worker). For each,
// the median time until the picture is ready, the median of the UI thread's
// longest stall meanwhile (the gap between ticks of a 1 ms timer), and the
// process's peak memory. Each way runs in a process of its own, and the
// pictures are written by another, so that no peak hides another (a process
// starts with the peak of the one that started it). Then the crop dialog's
// "Concluir" on that logo: the part cut and encoded as PNG on the UI thread at
// its own resolution (before), or cut to the stored logo's size and encoded on
// a worker (now).
//
//   build/bin/logo_bench [runs]

#include "bench_median.h"
#include "bench_pictures.h"
#include "common/async.h"
#include "common/crop_frame.h"
#include "common/image_guard.h"
#include "common/picture_file.h"
#include "common/worker.h"
#include "report/report_image.h"
#include "report/recommendation_blocks.h"
#include "report/report_logo.h"

#include <QBuffer>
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
#include <optional>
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

// One reading: the time until the work is done and the UI thread's longest
// stall meanwhile.
struct Reading {
    double ms = 0;
    double stallMs = 0;
    QSize size;
};

// Runs `job` from the event loop, ticking a 1 ms timer meanwhile; the job
// answers the size of the picture it made.
Reading measure(const std::function<QCoro::Task<QSize>()>& job)
{
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    double stall = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        stall = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    std::optional<QSize> size;
    QEventLoop loop;
    clock.start();
    sinceTick.start();
    ticks.start();
    QTimer::singleShot(0, &loop, [&] {
        Async::start([](std::function<QCoro::Task<QSize>()> j, std::optional<QSize>* out, QEventLoop* l) -> QCoro::Task<> {
            *out = co_await j();
            l->quit();
        }(job, &size, &loop));
    });
    loop.exec();
    Reading r;
    r.ms = clock.nsecsElapsed() / 1e6;
    // The last gap, up to the end.
    r.stallMs = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
    r.size = size.value_or(QSize());
    ticks.stop();
    return r;
}

const QSize kBoxPixels =
    ReportImage::pixelsFor(QSizeF(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide));

// The logo read for the report's box: as it was (decoded whole where it was
// asked for, then scaled down) or as it is (decoded at the box's size on a worker).
Reading readOnce(const QString& path, bool before)
{
    return measure([path, before]() -> QCoro::Task<QSize> {
        if (before) {
            const QImage full = ImageGuard::readFile(path).image;
            co_return full.scaled(kBoxPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation).size();
        }
        std::function<QImage()> work = [path] { return ImageGuard::readFileWithin(path, kBoxPixels).image; };
        const QImage image = co_await Worker::run<QImage>(std::move(work));
        co_return image.size();
    });
}

// The crop dialog's "Concluir" on the logo, its frame where a crop starts:
// as it was (the part at the picture's own resolution, encoded as PNG on the
// UI thread) or as it is (the part scaled to the stored logo's size and
// encoded on a worker).
Reading cropOnce(const QImage& image, bool before)
{
    const QRect part = CropFrame::pixels(CropFrame::initial(image.size()), image.size());
    return measure([image, part, before]() -> QCoro::Task<QSize> {
        if (before) {
            const QImage cropped = image.copy(part);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            cropped.save(&buffer, "PNG");
            co_return cropped.size();
        }
        const QSize within = ReportLogo::storedPixels();
        std::function<QSize()> work = [image, part, within] {
            const QImage stored = PictureFile::part(image, part, within);
            PictureFile::png(stored);
            return stored.size();
        };
        co_return co_await Worker::run<QSize>(std::move(work));
    });
}

// In a process of its own: the medians and the peak, on one line.
int child(const QString& path, const QString& what, bool before, int runs)
{
    std::vector<double> times;
    std::vector<double> stalls;
    QSize size;
    const QImage picture = what == u"crop"_s ? ImageGuard::readFile(path).image : QImage();
    for (int i = 0; i < runs; ++i) {
        const Reading r = what == u"crop"_s ? cropOnce(picture, before) : readOnce(path, before);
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
    if (argc > 5 && std::strcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]),
                     std::strcmp(argv[4], "before") == 0, std::max(1, atoi(argv[5])));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    const auto runChild = [&](const QString& path, const char* what, const char* way) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {u"--child"_s, path, QString::fromLatin1(what), QString::fromLatin1(way), QString::number(runs)});
        p.waitForFinished(-1);
        const QStringList cols = QString::fromUtf8(p.readAllStandardOutput()).simplified().split(u' ');
        if (cols.size() < 4) {
            std::printf("%-6s failed\n", way);
            return;
        }
        std::printf("%-6s ready in %8s ms, UI thread stalled %8s ms, peak %5s MiB, picture %s\n", way,
                    qPrintable(cols[0]), qPrintable(cols[1]), qPrintable(cols[2]), qPrintable(cols[3]));
    };
    std::printf("7000x7000 logo for the report's %.0f pt box (%d px at %.0f ppi), median of %d\n",
                RecommendationBlocks::kLogoSide, kBoxPixels.width(), ReportImage::kPixelsPerInch, runs);
    QString png;
    for (const char* format : {"png", "jpeg"}) {
        const QString path = dir.filePath(u"logo."_s + QString::fromLatin1(format));
        if (std::strcmp(format, "png") == 0)
            png = path;
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {u"--write"_s, path, QString::fromLatin1(format)});
        writer.waitForFinished(-1);
        std::printf("read %s:\n", format);
        for (const char* way : {"before", "now"})
            runChild(path, "read", way);
    }
    std::printf("crop dialog's \"Concluir\" on the png (its starting frame, 5600x5600), stored at most %dx%d:\n",
                ReportLogo::storedPixels().width(), ReportLogo::storedPixels().height());
    for (const char* way : {"before", "now"})
        runChild(png, "crop", way);
    return 0;
}
