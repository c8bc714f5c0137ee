/*
 * Computes a polygon's signed area and centroid with the shoelace formula. Each edge term
 * commonPart(i) pairs point i with point i+1. internalArea sums these terms. xPart and yPart
 * weight each term by the sum of the edge's end coordinates, and the centroid divides that by six
 * times the area.
 */
#include "farm/centroid.h"

#include <limits>

template <typename Term>
double Centroid::sumgeoReferencias(const QList<GeoPos>& points, Term term) const
{
    double sum = 0;
    for (qsizetype i = 0; i < points.size(); ++i)
        sum = add(sum, term(i));
    return sum;
}

double Centroid::commonPart(const QList<GeoPos>& p, qsizetype i) const
{
    const GeoPos& a = p[i];
    // The modulo closes the ring: with 4 points, i = 3 pairs with point 0. An empty list never
    // gets here, because the summing loop does not run.
    const GeoPos& b = p[(i + 1) % p.size()];
    return a.lat * b.lng - b.lat * a.lng;
}

double Centroid::internalArea(const QList<GeoPos>& p) const
{
    return sumgeoReferencias(p, [&](qsizetype i) { return commonPart(p, i); });
}

double Centroid::signedArea(const QList<GeoPos>& p) const { return internalArea(p) / 2; }

double Centroid::xPart(const QList<GeoPos>& p) const
{
    return sumgeoReferencias(p, [&](qsizetype i) { return (p[i].lat + p[(i + 1) % p.size()].lat) * commonPart(p, i); });
}

double Centroid::yPart(const QList<GeoPos>& p) const
{
    return sumgeoReferencias(p, [&](qsizetype i) { return (p[i].lng + p[(i + 1) % p.size()].lng) * commonPart(p, i); });
}

// Without area there is no centroid: NaN, never an infinity from a collinear ring.
double Centroid::centroidX(const QList<GeoPos>& p) const
{
    const double area = signedArea(p);
    return area == 0 ? std::numeric_limits<double>::quiet_NaN() : xPart(p) / (6 * area);
}

double Centroid::centroidY(const QList<GeoPos>& p) const
{
    const double area = signedArea(p);
    return area == 0 ? std::numeric_limits<double>::quiet_NaN() : yPart(p) / (6 * area);
}
