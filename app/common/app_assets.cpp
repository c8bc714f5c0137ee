#include "common/app_assets.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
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
    // Decoded once: the icon is shown by the placeholder and again by the
    // splash page right behind it. The assets' pictures are two small ones.
    static QMutex mutex;
    static QHash<QString, QImage> decoded;
    {
        QMutexLocker lock(&mutex);
        if (const auto found = decoded.constFind(path); found != decoded.cend())
            return *found;
    }
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QImage picture = reader.read();
    if (!picture.isNull()) {
        QMutexLocker lock(&mutex);
        decoded.insert(path, picture);
    }
    return picture;
}

} // namespace AppAssets
