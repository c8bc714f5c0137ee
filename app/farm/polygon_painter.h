#pragma once

#include "farm/geo_pos.h"

#include <QList>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

// The outline thumbnail of a perimeter: the points scaled into a box of
// width W and height H, north up and east right, degrees of latitude and
// longitude scaled alike (scale = W / the larger span), the figure centred
// in the box. Points with a coordinate that is not a number are left out;
// when every point lies on one spot the figure is that spot in the centre.
namespace PolygonPainter {

// One closed path through the points in order; empty for no points.
QPainterPath path(const QList<GeoPos>& points, const QSizeF& box);

// Fills the path in the thumbnail's colour; draws nothing for no points.
void paint(QPainter& painter, const QList<GeoPos>& points, const QSizeF& box);

// The copies the screens draw: 180 added to latitude and longitude, which
// keeps every coordinate positive.
QList<GeoPos> shifted(const QList<GeoPos>& points);

} // namespace PolygonPainter
