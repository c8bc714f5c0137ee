/*
 * Picks the report logo. load reads the stored logo path only when customising. With no path it
 * returns the app icon without using a worker; otherwise choose decodes the file on a worker,
 * capped to the pixels the box holds at the reports' resolution.
 */
#include "report/report_logo.h"

#include "common/app_assets.h"
#include "common/image_guard.h"
#include "common/image_picker_app.h"
#include "common/worker.h"
#include "report/report_image.h"

using namespace Qt::StringLiterals;

QImage ReportLogo::appIcon()
{
    return AppAssets::image(u":/assets/icon/icon.png"_s);
}

// The same pixel rule ReportImage draws with, applied to a square of kLargestSide points.
QSize ReportLogo::storedPixels() { return ReportImage::pixelsFor(QSizeF(kLargestSide, kLargestSide)); }

QImage ReportLogo::choose(bool personalizarRelatorio, const QString& logoFile, QSize pixels)
{
    if (personalizarRelatorio && !logoFile.isEmpty()) {
        // A file that is not an image (damaged, replaced) or a picture too
        // large to decode falls back to the icon.
        const QImage logo = ImageGuard::readFileWithin(logoFile, pixels).image;
        if (!logo.isNull())
            return logo;
    }
    return appIcon();
}

QCoro::Task<QImage> ReportLogo::load(bool personalizarRelatorio, QSizeF points)
{
    QString file;
    if (personalizarRelatorio) {
        const std::optional<QString> stored = co_await ImagePickerApp::readFile();
        if (stored)
            file = *stored;
    }
    if (file.isEmpty())
        co_return appIcon();
    const QSize pixels = ReportImage::pixelsFor(points);
    // The arguments are captured by value, so the work keeps no reference into the coroutine frame
    // while it runs on the worker.
    std::function<QImage()> work = [personalizarRelatorio, file, pixels] {
        return choose(personalizarRelatorio, file, pixels);
    };
    const QImage logo = co_await Worker::run<QImage>(std::move(work));
    co_return logo;
}
