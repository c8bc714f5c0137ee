#include "common/app_assets.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtGlobal>

#include <mutex>

using namespace Qt::StringLiterals;

static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace AppAssets {

void ensureLoaded()
{
    static std::once_flag once;
    std::call_once(once, registerAssets);
}

QString resourcePath(const QString& assetPath)
{
    if (assetPath.startsWith(u':'))
        return assetPath;
    return u":/"_s + assetPath;
}

std::optional<QByteArray> read(const QString& assetPath)
{
    ensureLoaded();
    QFile file(resourcePath(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QImage image(const QString& assetPath)
{
    ensureLoaded();
    const QString path = resourcePath(assetPath);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

} // namespace AppAssets
