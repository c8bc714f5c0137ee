/*
 * Turns a list of latitude/longitude points into a closed QPainterPath fitted into a box, and
 * fills that path for the thumbnail. paint calls path and draws nothing when path comes back
 * empty, so both share the dropping of non-finite points and the empty cases. shifted stands
 * apart: it returns copies with 180 added to both coordinates, and neither path nor paint calls
 * it.
 */
#include "farm/polygon_painter.h"

#include "common/app_colors.h"
#include "farm/geo_pos_list.h"

#include <QPainter>

#include <cmath>

namespace PolygonPainter {

QPainterPath path(const QList<GeoPos>& points, const QSizeF& box)
{
    // Non-finite points are dropped before the bounds are taken, so one NaN cannot turn the
    // minimum, the maximum and the scale into NaN.
    QList<GeoPos> usable;
    usable.reserve(points.size());
    for (const GeoPos& p : points)
        if (std::isfinite(p.lat) && std::isfinite(p.lng))
            usable.append(p);
    // The negated comparisons also reject a NaN width or height, which would otherwise make every
    // coordinate NaN.
    if (usable.isEmpty() || !(box.width() > 0) || !(box.height() > 0))
        return {};

    const GeoPos min = GeoPosList::minLatLng(usable);
    const GeoPos max = GeoPosList::maxLatLng(usable);
    const double latSpan = max.lat - min.lat;
    const double lngSpan = max.lng - min.lng;
    const double span = latSpan > lngSpan ? latSpan : lngSpan;
    // One spot (span 0) would divide by zero: it stays a spot.
    const double scale = span > 0 ? box.width() / span : 0.0;

    QList<QPointF> xy;
    xy.reserve(usable.size());
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (qsizetype i = 0; i < usable.size(); ++i) {
        const double x = (usable[i].lng - min.lng) * scale;
        // Latitude grows northwards but screen y grows downwards, so y is measured back from the
        // box's bottom edge.
        const double y = box.height() - (usable[i].lat - min.lat) * scale;
        xy.append(QPointF(x, y));
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // Moves the figure's own bounds to the middle of the box. Example: a 100×100 box with the
    // figure spanning y 40 to 100 (height 60) gives a y shift of (100−60)/2 − 40 = −20, leaving 20
    // above and 20 below.
    const QPointF shift((box.width() - (maxX - minX)) / 2 - minX, (box.height() - (maxY - minY)) / 2 - minY);

    QPainterPath figure;
    figure.moveTo(xy.first() + shift);
    for (const QPointF& p : xy)
        figure.lineTo(p + shift);
    figure.closeSubpath();
    return figure;
}

void paint(QPainter& painter, const QList<GeoPos>& points, const QSizeF& box)
{
    const QPainterPath figure = path(points, box);
    if (figure.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(figure, AppColors::teal);
    painter.restore();
}

QList<GeoPos> shifted(const QList<GeoPos>& points)
{
    QList<GeoPos> copies;
    copies.reserve(points.size());
    for (const GeoPos& p : points) {
        GeoPos c = p;
        c.lat = p.lat + 180;
        c.lng = p.lng + 180;
        copies.append(c);
    }
    return copies;
}

} // namespace PolygonPainter
