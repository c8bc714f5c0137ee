#include "kit/asset_picture.h"

#include "common/app_assets.h"
#include "kit/style.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace AssetPicture {
namespace {

QString path(const QString& name)
{
    return u":/assets/images/"_s + name + u".png"_s;
}

} // namespace

bool exists(const QString& name)
{
    AppAssets::ensureLoaded();
    return QFile::exists(path(name));
}

QPixmap pixmap(const QString& name, int width, MaterialIcon::Code standIn, std::optional<QColor> tint,
               qreal devicePixelRatio)
{
    AppAssets::ensureLoaded();
    width = std::max(1, width);
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
    const QPixmap asset(path(name));
    if (asset.isNull())
        return MaterialIcon::pixmap(standIn, width, tint.value_or(Style::accent), dpr);
    const QSize logical(width, std::max(1, width * asset.height() / std::max(1, asset.width())));
    QPixmap out(logical * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), logical), asset);
    if (tint) {
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(QPoint(0, 0), logical), *tint);
    }
    return out;
}

} // namespace AssetPicture
