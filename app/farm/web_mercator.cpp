/*
 * Converts between latitude/longitude and world pixels of the tiled Web Mercator plane, and picks
 * a whole zoom at which a box fits a view. toPixel and toLatLng undo each other within the
 * projection's latitude range, and zoomToFit measures the box with toPixel at each candidate zoom.
 */
#include "farm/web_mercator.h"

#include <algorithm>
#include <cmath>

namespace WebMercator {

namespace {
constexpr double kPi = 3.141592653589793;
}

double worldSize(double zoom) { return kTileSize * std::pow(2.0, zoom); }

QPointF toPixel(double lat, double lng, double zoom)
{
    const double size = worldSize(zoom);
    // Clamping keeps tan and 1/cos finite near the poles; at zoom 0 the point (0, 0) lands at
    // (128, 128), the middle of a 256-pixel world.
    const double phi = std::clamp(lat, -kMaxLatitude, kMaxLatitude) * kPi / 180.0;
    const double x = (lng + 180.0) / 360.0 * size;
    const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / kPi) / 2.0 * size;
    return {x, y};
}

QPointF toLatLng(const QPointF& pixel, double zoom)
{
    const double size = worldSize(zoom);
    // fmod keeps the sign of x, so a negative remainder is shifted up: x = -10 in a 1024-pixel
    // world becomes 1014.
    double x = std::fmod(pixel.x(), size);
    if (x < 0)
        x += size;
    const double y = std::clamp(pixel.y(), 0.0, size);
    const double lng = x / size * 360.0 - 180.0;
    const double n = kPi * (1.0 - 2.0 * y / size);
    const double lat = std::atan(std::sinh(n)) * 180.0 / kPi;
    return {lat, lng};
}

double zoomToFit(double south, double west, double north, double east, const QSizeF& size, double padding)
{
    const double width = std::max(1.0, size.width() - 2 * padding);
    const double height = std::max(1.0, size.height() - 2 * padding);
    // Zooms are tried from the highest down and the first that fits is answered; the minimum
    // itself is never tested, only returned when nothing above it fits.
    for (double z = kMaxZoom; z > kMinZoom; z -= 1) {
        const QPointF sw = toPixel(south, west, z);
        const QPointF ne = toPixel(north, east, z);
        if (std::abs(ne.x() - sw.x()) <= width && std::abs(sw.y() - ne.y()) <= height)
            return z;
    }
    return kMinZoom;
}

} // namespace WebMercator
