#include "report/report_logo.h"

#include "common/app_assets.h"
#include "common/image_picker_app.h"

#include <QImageReader>

using namespace Qt::StringLiterals;

QImage ReportLogo::appIcon()
{
    AppAssets::ensureLoaded();
    return QImage(u":/assets/icon/icon.png"_s);
}

QImage ReportLogo::choose(bool personalizarRelatorio, const QString& logoFile)
{
    if (personalizarRelatorio && !logoFile.isEmpty()) {
        QImageReader reader(logoFile);
        reader.setAutoTransform(true);
        const QImage logo = reader.read();
        // A file that is not an image (damaged, replaced) falls back to the icon.
        if (!logo.isNull())
            return logo;
    }
    return appIcon();
}

QCoro::Task<QImage> ReportLogo::load(ProfissionalApi profissional)
{
    QString file;
    if (profissional.personalizarRelatorio) {
        const std::optional<QString> stored = co_await ImagePickerApp::readFile();
        if (stored)
            file = *stored;
    }
    co_return choose(profissional.personalizarRelatorio, file);
}
