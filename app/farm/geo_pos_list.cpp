/*
 * Scans a point list once per call and keeps the extreme value seen for each coordinate. Each
 * starts at an infinity, so the first real value always replaces it.
 */
#include "farm/geo_pos_list.h"

#include <cmath>
#include <limits>

namespace GeoPosList {

GeoPos minLatLng(const QList<GeoPos>& points)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    GeoPos corner(inf, inf);
    for (const GeoPos& p : points) {
        // Latitude and longitude are tracked independently, so the corner need not be one of the
        // points.
        if (!std::isnan(p.lat) && p.lat < corner.lat)
            corner.lat = p.lat;
        if (!std::isnan(p.lng) && p.lng < corner.lng)
            corner.lng = p.lng;
    }
    return corner;
}

GeoPos maxLatLng(const QList<GeoPos>& points)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    GeoPos corner(-inf, -inf);
    for (const GeoPos& p : points) {
        if (!std::isnan(p.lat) && p.lat > corner.lat)
            corner.lat = p.lat;
        if (!std::isnan(p.lng) && p.lng > corner.lng)
            corner.lng = p.lng;
    }
    return corner;
}

} // namespace GeoPosList
