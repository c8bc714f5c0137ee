#include "farm/geodesia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geodesia {

const char* const kMensagemLongitude =
    "A longitude que você digitou não é válida.  Por favor digite um valor entre [-180, 180].";
const char* const kMensagemLatitude =
    "A latitude que você digitou não é válida.  Por favor, digite um valor entre [-90, 90].";

int zonaUtm(double lng) { return static_cast<int>(std::floor((lng + 180.0) / 6.0 + 1.0)); }

double meridianoCentralUtm(int zone) { return (6.0 * zone - 183.0) / 180.0 * kPi; }

namespace {

constexpr double a = kSemiEixoMaior;
constexpr double b = kSemiEixoMenor;

// Third flattening and second eccentricity squared.
const double n = (a - b) / (a + b);
const double ep2 = (a * a - b * b) / (b * b);

void checkRange(const GeoPos& p)
{
    // Longitude first: a point wrong in both reports its longitude.
    if (!(p.lng >= -180.0 && p.lng <= 180.0))
        throw CoordenadaForaDaFaixa(QString::fromUtf8(kMensagemLongitude));
    if (!(p.lat >= -90.0 && p.lat <= 90.0))
        throw CoordenadaForaDaFaixa(QString::fromUtf8(kMensagemLatitude));
}

struct Xy {
    double x; // easting before scale and false easting
    double y; // northing before scale
};

// Transverse Mercator series about the central meridian lambda0.
Xy mapLatLonToXY(double phi, double lambda, double lambda0)
{
    const double cosPhi = std::cos(phi);
    const double nu2 = ep2 * cosPhi * cosPhi;
    const double N = a * a / (b * std::sqrt(1 + nu2));
    const double t = std::tan(phi);
    const double t2 = t * t;
    const double l = lambda - lambda0;

    const double l3coef = 1 - t2 + nu2;
    const double l4coef = 5 - t2 + 9 * nu2 + 4 * (nu2 * nu2);
    const double l5coef = 5 - 18 * t2 + (t2 * t2) + 14 * nu2 - 58 * t2 * nu2;
    const double l6coef = 61 - 58 * t2 + (t2 * t2) + 270 * nu2 - 330 * t2 * nu2;
    const double l7coef = 61 - 479 * t2 + 179 * (t2 * t2) - (t2 * t2 * t2);
    const double l8coef = 1385 - 3111 * t2 + 543 * (t2 * t2) - (t2 * t2 * t2);

    Xy r;
    r.x = N * cosPhi * l + (N / 6 * std::pow(cosPhi, 3) * l3coef * std::pow(l, 3))
        + (N / 120 * std::pow(cosPhi, 5) * l5coef * std::pow(l, 5))
        + (N / 5040 * std::pow(cosPhi, 7) * l7coef * std::pow(l, 7));
    r.y = arcoDoMeridiano(phi) + (t / 2 * N * std::pow(cosPhi, 2) * std::pow(l, 2))
        + (t / 24 * N * std::pow(cosPhi, 4) * l4coef * std::pow(l, 4))
        + (t / 720 * N * std::pow(cosPhi, 6) * l6coef * std::pow(l, 6))
        + (t / 40320 * N * std::pow(cosPhi, 8) * l8coef * std::pow(l, 8));
    return r;
}

double radians(double degrees) { return degrees / 180.0 * kPi; }

} // namespace

double arcoDoMeridiano(double phi)
{
    const double alpha = ((a + b) / 2) * (1 + std::pow(n, 2) / 4 + std::pow(n, 4) / 64);
    const double beta = (-3 * n / 2) + (9 * std::pow(n, 3) / 16) + (-3 * std::pow(n, 5) / 32);
    const double gamma = (15 * std::pow(n, 2) / 16) + (-15 * std::pow(n, 4) / 32);
    const double delta = (-35 * std::pow(n, 3) / 48) + (105 * std::pow(n, 5) / 256);
    const double epsilon = 315 * std::pow(n, 4) / 512;
    return alpha
        * (phi + beta * std::sin(2 * phi) + gamma * std::sin(4 * phi) + delta * std::sin(6 * phi)
           + epsilon * std::sin(8 * phi));
}

} // namespace Geodesia

using namespace Geodesia;

GeoPos funConverterGeodesiaUtm(const GeoPos& point)
{
    checkRange(point);
    const Xy xy = mapLatLonToXY(radians(point.lat), radians(point.lng), meridianoCentralUtm(zonaUtm(point.lng)));
    double northing = kFatorEscalaUtm * xy.y;
    if (northing < 0)
        northing += kFalsoNorteSul;
    GeoPos utm(northing, kFatorEscalaUtm * xy.x + kFalsoLeste);
    utm.ativo = true;
    utm.principal = true;
    return utm;
}

double funAreaPolygon(const QList<GeoPos>& points)
{
    if (points.isEmpty())
        return 0;
    // One zone and one false northing for the whole field: those of its first
    // point. Per-point zones would tear a field that crosses a zone edge (or
    // the equator) apart by hundreds of kilometres.
    for (const GeoPos& p : points)
        checkRange(p);
    const double lambda0 = meridianoCentralUtm(zonaUtm(points.first().lng));
    const bool south = mapLatLonToXY(radians(points.first().lat), radians(points.first().lng), lambda0).y < 0;
    QList<std::pair<double, double>> utm; // (northing, easting)
    utm.reserve(points.size() + 1);
    // A field drawn across the 180th meridian has vertices near +180 and
    // -180: taken as they are they lie 360 degrees apart. Each longitude is
    // brought within 180 degrees of the first vertex's.
    const double lng0 = points.first().lng;
    for (const GeoPos& p : points) {
        double lng = p.lng;
        if (lng - lng0 > 180)
            lng -= 360;
        else if (lng - lng0 < -180)
            lng += 360;
        const Xy xy = mapLatLonToXY(radians(p.lat), radians(lng), lambda0);
        utm.append({kFatorEscalaUtm * xy.y + (south ? kFalsoNorteSul : 0.0), kFatorEscalaUtm * xy.x + kFalsoLeste});
    }
    utm.append(utm.first());
    double s1 = 0;
    double s2 = 0;
    for (qsizetype i = 0; i + 1 < utm.size(); ++i) {
        s1 += utm[i].first * utm[i + 1].second;
        s2 += utm[i].second * utm[i + 1].first;
    }
    double area = s1 - s2;
    if (!(area > 0))
        area *= -1;
    return area / 2 / 10000;
}

LatLngBounds funGetBoundsFromPolygon(const QList<GeoPos>& points)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double minLat = inf, minLng = inf, maxLat = -inf, maxLng = -inf;
    // A coordinate that is not a number makes its bounds so.
    auto lower = [&](double& bound, double v) { bound = (std::isnan(v) || std::isnan(bound)) ? nan : std::min(bound, v); };
    auto upper = [&](double& bound, double v) { bound = (std::isnan(v) || std::isnan(bound)) ? nan : std::max(bound, v); };
    for (const GeoPos& p : points) {
        lower(minLat, p.lat);
        lower(minLng, p.lng);
        upper(maxLat, p.lat);
        upper(maxLng, p.lng);
    }
    return {LatLng(minLat, minLng), LatLng(maxLat, maxLng)};
}
