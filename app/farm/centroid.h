#pragma once

#include "farm/geo_pos.h"

#include <QList>

// Centroid of a polygon on raw degrees (x = lat, y = lng), the successor of
// the last point being the first. A degenerate polygon (no area) has no
// centroid: both coordinates come out as NaN.
class Centroid {
public:
    double centroidX(const QList<GeoPos>& points) const; // latitude
    double centroidY(const QList<GeoPos>& points) const; // longitude
    // Half the shoelace sum; its sign gives the orientation.
    double signedArea(const QList<GeoPos>& points) const;

private:
    double internalArea(const QList<GeoPos>& points) const;
    double commonPart(const QList<GeoPos>& points, qsizetype i) const;
    double xPart(const QList<GeoPos>& points) const;
    double yPart(const QList<GeoPos>& points) const;
    // Sums term(i) over every index; 0 for an empty list.
    template <typename Term>
    double sumgeoReferencias(const QList<GeoPos>& points, Term term) const;
    static double add(double a, double b) { return a + b; }
};
