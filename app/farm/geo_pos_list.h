#pragma once

#include "farm/geo_pos.h"

#include <QList>

// Corners of the box around a list of points; NaN coordinates are skipped.
namespace GeoPosList {
// Smallest latitude and smallest longitude, each taken separately;
// (+inf, +inf) for an empty list.
GeoPos minLatLng(const QList<GeoPos>& points);
// Largest of each; (-inf, -inf) for an empty list.
GeoPos maxLatLng(const QList<GeoPos>& points);
} // namespace GeoPosList
