#include "common/app_assets.h"

#include "common/decoded_pictures.h"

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

namespace {
// The pixels decoded when App was built, shared (never copied unless changed);
// a null image for any other picture.
QImage decodedAhead(const QString& path)
{
    for (const DecodedPictures::Picture& p : DecodedPictures::all())
        if (path == QLatin1String(p.resourcePath))
            return QImage(p.pixels, p.width, p.height, p.bytesPerLine, QImage::Format(p.format));
    return {};
}
} // namespace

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
    // Made once: the icon is shown by the placeholder and again by the splash
    // page right behind it, and they share it. The assets' pictures are two
    // small ones.
    static QMutex mutex;
    static QHash<QString, QImage> decoded;
    {
        QMutexLocker lock(&mutex);
        if (const auto found = decoded.constFind(path); found != decoded.cend())
            return *found;
    }
    QImage picture = decodedAhead(path);
    if (picture.isNull()) {
        const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(format.isEmpty());
        picture = reader.read();
    }
    if (!picture.isNull()) {
        QMutexLocker lock(&mutex);
        decoded.insert(path, picture);
    }
    return picture;
}

} // namespace AppAssets
