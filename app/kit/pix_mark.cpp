/*
 * Builds a pixmap of the payment mark at a given logical width. When the resource image loads, it
 * is scaled to that width with its aspect ratio kept. Otherwise four rounded squares are painted
 * as a turned diamond. The result carries the requested device pixel ratio, starts transparent,
 * and an optional tint recolours what was drawn.
 */
#include "kit/pix_mark.h"

#include "common/app_assets.h"
#include "kit/style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace PixMark {

namespace {

// Four rounded squares turned by 45 degrees around the centre, with a gap
// between them: a mark that reads as "payment" without copying anyone's logo.
void drawStandIn(QPainter& p, const QSizeF& size, const QColor& color)
{
    // The figure is sized from the smaller side so it fits a non-square pixmap; e.g. 40x30 gives
    // side 30, squares 9 wide whose centres sit 5.7 from the middle on each axis before the turn.
    const qreal side = std::min(size.width(), size.height());
    const qreal petal = side * 0.30;
    const qreal offset = side * 0.19;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.translate(size.width() / 2, size.height() / 2);
    p.rotate(45);
    for (const QPointF& c : {QPointF(-offset, -offset), QPointF(offset, -offset), QPointF(-offset, offset),
                             QPointF(offset, offset)}) {
        QPainterPath path;
        path.addRoundedRect(QRectF(c.x() - petal / 2, c.y() - petal / 2, petal, petal), petal * 0.28, petal * 0.28);
        p.drawPath(path);
    }
}

} // namespace

QPixmap pixmap(int width, std::optional<QColor> tint, qreal devicePixelRatio)
{
    AppAssets::ensureLoaded();
    // Zero, the default, or any negative ratio falls back to the application's ratio.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
    const QPixmap asset(QStringLiteral(":/assets/images/pix.png"));
    // Height follows the asset's proportions in integer steps; e.g. width 48 and a 200x100 image
    // give 48x24. Both max(1, …) guards keep a zero-width image from dividing by zero and a tiny
    // result from having no height.
    const QSize logical = asset.isNull() ? QSize(width, width)
                                         : QSize(width, std::max(1, width * asset.height() / std::max(1, asset.width())));
    // The buffer is sized in device pixels, then given the ratio so the painter works in logical
    // units.
    QPixmap out(logical * dpr);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (asset.isNull()) {
        drawStandIn(p, logical, tint.value_or(Style::accent));
        return out;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), logical), asset);
    if (tint) {
        // SourceIn keeps the alpha just drawn and replaces only the colour, so transparent pixels
        // stay transparent.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(QPoint(0, 0), logical), *tint);
    }
    return out;
}

} // namespace PixMark
