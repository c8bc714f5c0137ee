#include "farm/lat_lng_bounds.h"

#include <algorithm>
#include <cmath>

LatLng::LatLng(double lat, double lng)
{
    latitude = std::isnan(lat) ? lat : std::clamp(lat, -90.0, 90.0);
    if (std::isnan(lng) || (lng >= -180.0 && lng < 180.0)) {
        longitude = lng;
    } else {
        // A modulo that is never negative, so 180 becomes -180 and -190 becomes 170.
        double m = std::fmod(lng + 180.0, 360.0);
        if (m < 0)
            m += 360.0;
        longitude = m - 180.0;
    }
}
