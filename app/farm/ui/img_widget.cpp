/*
 * Draws the map marker images into square transparent images whose size is in device pixels but
 * which carry the device pixel ratio, so they show at their logical size on any screen. The
 * primary marker is a glyph with a rim made of four offset copies; the secondary is a filled
 * circle with a thin rim.
 */
#include "farm/ui/img_widget.h"

#include "kit/style.h"
#include "kit/material_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QImage canvas(double logical, double dpr)
{
    // Rounds logical side times ratio and never goes under one pixel: 45 × 0.4 = 18 logical at
    // ratio 2 gives a 36-pixel image.
    const int side = std::max(1, int(std::lround(logical * dpr)));
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    return img;
}

} // namespace

namespace ImgWidget {

QImage imgMarkerPrimary(double scale, double dpr)
{
    const double side = 45 * scale;
    QImage img = canvas(side, dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Both pixmaps are made at the full device size with ratio 1, then drawn into the logical
    // target so they fill it exactly.
    const QPixmap glyph = MaterialIcon::pixmap(MaterialIcon::adjust, int(std::lround(side * dpr)), Style::Map::vertex, 1.0);
    const QPixmap outline =
        MaterialIcon::pixmap(MaterialIcon::adjust, int(std::lround(side * dpr)), Style::Map::markerRim, 1.0);
    const QRectF target(0, 0, side, side);
    // The rim: the glyph in dark, one pixel out on each side.
    for (const QPointF& d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        p.drawPixmap(target.translated(d / dpr), outline, outline.rect());
    p.drawPixmap(target, glyph, glyph.rect());
    return img;
}

QImage imgMarkerSecondary(double scale, double dpr)
{
    const double side = 20 * scale;
    QImage img = canvas(side, dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Style::Map::markerRim, 1.0 / dpr));
    p.setBrush(Style::Map::handle);
    // Inset by half the one-device-pixel pen so the stroke stays inside the image.
    const double inset = 0.5 / dpr;
    p.drawEllipse(QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    return img;
}

} // namespace ImgWidget
