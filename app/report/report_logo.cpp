#include "report/report_logo.h"

#include "common/app_assets.h"
#include "common/image_guard.h"
#include "common/image_picker_app.h"

using namespace Qt::StringLiterals;

QImage ReportLogo::appIcon()
{
    return AppAssets::image(u":/assets/icon/icon.png"_s);
}

QImage ReportLogo::choose(bool personalizarRelatorio, const QString& logoFile)
{
    if (personalizarRelatorio && !logoFile.isEmpty()) {
        // A file that is not an image (damaged, replaced) or a picture too
        // large to decode falls back to the icon.
        const QImage logo = ImageGuard::readFile(logoFile).image;
        if (!logo.isNull())
            return logo;
    }
    return appIcon();
}

QCoro::Task<QImage> ReportLogo::load(bool personalizarRelatorio)
{
    QString file;
    if (personalizarRelatorio) {
        const std::optional<QString> stored = co_await ImagePickerApp::readFile();
        if (stored)
            file = *stored;
    }
    co_return choose(personalizarRelatorio, file);
}
