#pragma once

#include <QPointF>
#include <QSizeF>

// Web Mercator as tiled maps use it: at zoom z the world is 256 * 2^z pixels
// square, x growing east from -180 and y growing south from about 85.05 N.
namespace WebMercator {

inline constexpr int kTileSize = 256;
inline constexpr double kMaxLatitude = 85.05112877980659;
inline constexpr double kMinZoom = 2;
inline constexpr double kMaxZoom = 19;

double worldSize(double zoom);
// Pixel of a point in the world at a zoom (latitude clamped to the projection).
QPointF toPixel(double lat, double lng, double zoom);
// The point of a world pixel; x wraps around the world, y is clamped to it.
// Answers (lat, lng) as (x, y) of the QPointF: x = latitude, y = longitude.
QPointF toLatLng(const QPointF& pixel, double zoom);

// The largest zoom (whole steps, within the limits) at which the box from
// south-west to north-east fits in a view of `size` less `padding` on every side.
double zoomToFit(double south, double west, double north, double east, const QSizeF& size, double padding);

} // namespace WebMercator
