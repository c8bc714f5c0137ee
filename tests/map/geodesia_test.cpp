/*
 * Checks the geodesy helpers against fixed numbers and against GeographicLib built on the same
 * ellipsoid constants. The helpers under test are zone selection and UTM projection, range checks
 * and their messages, polygon area in hectares, the centroid, and point-list bounds. The
 * projection must match GeographicLib's transverse Mercator within a millimetre, and areas must
 * match its geodesic polygon area within half a percent. Rings cover a zone edge, the equator and
 * the 180th meridian, starting from different vertices.
 */
#include "farm/centroid.h"
#include "farm/geodesia.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>
#include <GeographicLib/TransverseMercator.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds GeoPos values from (latitude, longitude) pairs, in order.
QList<GeoPos> pts(std::initializer_list<std::pair<double, double>> latLng)
{
    QList<GeoPos> list;
    for (const auto& [lat, lng] : latLng)
        list.append(GeoPos(lat, lng));
    return list;
}

// Returns the range error's message, or an empty string when the conversion throws nothing.
QString thrownBy(const GeoPos& p)
{
    try {
        funConverterGeodesiaUtm(p);
    } catch (const CoordenadaForaDaFaixa& e) {
        return e.message();
    }
    return {};
}

// Flattening f = (a - b) / a, as GeographicLib expects it for the same ellipsoid.
constexpr double kFlattening = (Geodesia::kSemiEixoMaior - Geodesia::kSemiEixoMenor) / Geodesia::kSemiEixoMaior;

double degrees(double radians) { return radians * 180.0 / Geodesia::kPi; }

} // namespace

TEST(Geodesia, DerivedConstantsMatchTheirPublishedValues)
{
    const double a = Geodesia::kSemiEixoMaior;
    const double b = Geodesia::kSemiEixoMenor;
    // Each expectation recomputes a derived quantity from the two semi-axes, so a changed axis
    // breaks them all at once.
    EXPECT_DOUBLE_EQ((a - b) / (a + b), 0.0016792204056685965);
    EXPECT_DOUBLE_EQ((a + b) / 2, 6367444.657);
    EXPECT_DOUBLE_EQ(a * a, 40680631590769.0);
    EXPECT_DOUBLE_EQ((a * a - b * b) / (b * b), 0.006739496819936062);
}

TEST(Geodesia, ConvertsToUtmInThePointsOwnZone)
{
    struct Case {
        const char* label;
        double lat, lng;
        int zone;
        double eastingMin, eastingMax;
        double northingMin, northingMax;
    };
    // On a zone's central meridian the easting is exactly the false easting and the northing is
    // the scale factor times the meridian arc. At the equator that arc is 0, so the equator case
    // expects a northing of 0.
    const double m10 = 0.9996 * Geodesia::arcoDoMeridiano(10.0 / 180.0 * Geodesia::kPi);
    const Case cases[] = {
        // West of zone 22's meridian (-51), south: the false northing is added.
        {"-24.7, -53.5", -24.7, -53.5, 22, 247000, 248000, 7260000, 7280000},
        {"equator on zone 22's meridian", 0, -51, 22, 500000, 500000, 0, 0},
        {"10 N on zone 31's meridian", 10, 3, 31, 500000, 500000, m10, m10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Geodesia::zonaUtm(c.lng), c.zone);
        const GeoPos utm = funConverterGeodesiaUtm(GeoPos(c.lat, c.lng));
        EXPECT_GE(utm.lng, c.eastingMin);
        EXPECT_LE(utm.lng, c.eastingMax);
        EXPECT_GE(utm.lat, c.northingMin);
        EXPECT_LE(utm.lat, c.northingMax);
        EXPECT_TRUE(utm.ativo);
        EXPECT_TRUE(utm.principal);
        EXPECT_FALSE(utm.id.has_value());
        EXPECT_TRUE(utm.uuid.isEmpty());
    }
    // The arc from the equator to 10 degrees is roughly 1105 km, which bounds the helper itself.
    EXPECT_NEAR(m10, 1105e3, 1e3);
    // Zone edges belong to the zone east of them; 180 is accepted.
    EXPECT_EQ(Geodesia::zonaUtm(-54.0), 22);
    // Longitude 180 gives zone 61, one past the usual last zone, and the conversion still accepts
    // it.
    EXPECT_EQ(Geodesia::zonaUtm(180.0), 61);
    EXPECT_NO_THROW(funConverterGeodesiaUtm(GeoPos(90, 180)));
    EXPECT_NO_THROW(funConverterGeodesiaUtm(GeoPos(-90, -180)));
}

TEST(Geodesia, OutOfRangeCoordinatesThrowTheirExactMessages)
{
    const QString longitude = QString::fromUtf8(
        "A longitude que você digitou não é válida.  Por favor digite um valor entre [-180, 180].");
    const QString latitude = QString::fromUtf8(
        "A latitude que você digitou não é válida.  Por favor, digite um valor entre [-90, 90].");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double lat, lng;
        QString message;
    } const cases[] = {
        {0, 180.5, longitude},
        {95, 180.5, longitude}, // the longitude is checked first
        {0, -180.01, longitude},
        {90.01, 0, latitude},
        {-91, -53, latitude},
        {nan, 0, latitude},
        {0, nan, longitude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        SCOPED_TRACE(c.lng);
        EXPECT_EQ(thrownBy(GeoPos(c.lat, c.lng)), c.message);
    }
    // The area passes them on.
    EXPECT_THROW(funAreaPolygon(pts({{0, 0}, {0, 1}, {0, 190}})), CoordenadaForaDaFaixa);
}

TEST(Geodesia, AreaOfAPolygonInHectares)
{
    const QList<GeoPos> square = pts({{-24.7, -53.5}, {-24.7, -53.499}, {-24.701, -53.499}, {-24.701, -53.5}});
    QList<GeoPos> reversed(square.rbegin(), square.rend());
    EXPECT_NEAR(funAreaPolygon(square), 1.12, 0.01);
    // Winding order must not change the area: clockwise and counter-clockwise rings give the same
    // hectares.
    EXPECT_NEAR(funAreaPolygon(square), funAreaPolygon(reversed), 1e-6);
    // Fewer than three points enclose nothing, and the result is exactly 0, not a tiny residue.
    EXPECT_EQ(funAreaPolygon({}), 0);
    EXPECT_EQ(funAreaPolygon(pts({{-24.7, -53.5}})), 0);
    EXPECT_EQ(funAreaPolygon(pts({{-24.7, -53.5}, {-24.8, -53.4}})), 0);
    // Edge mid-points lie on the edges and change nothing worth a digit.
    QList<GeoPos> withMids;
    for (qsizetype i = 0; i < square.size(); ++i) {
        const GeoPos& p = square[i];
        // The modulo closes the ring, so the last vertex pairs with the first.
        const GeoPos& q = square[(i + 1) % square.size()];
        withMids << p << GeoPos((p.lat + q.lat) / 2, (p.lng + q.lng) / 2);
    }
    EXPECT_NEAR(funAreaPolygon(withMids), funAreaPolygon(square), 1e-6);
}

TEST(Geodesia, ProjectionAgreesWithGeographicLibWithinAMillimetre)
{
    // Same semi-major axis, flattening and UTM scale factor, so any difference comes from the
    // projection code alone.
    const GeographicLib::TransverseMercator tm(Geodesia::kSemiEixoMaior, kFlattening, Geodesia::kFatorEscalaUtm);
    for (double lat = -33.0; lat <= 5.0; lat += 2.5) {
        for (double lng = -57.9; lng <= -48.1; lng += 0.7) {
            const int zone = Geodesia::zonaUtm(lng);
            double x = 0, y = 0;
            // The zone's central meridian is held in radians and GeographicLib takes degrees.
            tm.Forward(degrees(Geodesia::meridianoCentralUtm(zone)), lat, lng, x, y);
            const double easting = x + Geodesia::kFalsoLeste;
            // The false northing is added only below the equator, as in the UTM convention the
            // helper follows.
            const double northing = y < 0 ? y + Geodesia::kFalsoNorteSul : y;
            const GeoPos utm = funConverterGeodesiaUtm(GeoPos(lat, lng));
            SCOPED_TRACE(lat);
            SCOPED_TRACE(lng);
            EXPECT_NEAR(utm.lng, easting, 1e-3);
            EXPECT_NEAR(utm.lat, northing, 1e-3);
        }
    }
}

TEST(Geodesia, AreasAgreeWithTheGeodesicAreaWithinHalfAPercent)
{
    const GeographicLib::Geodesic earth(Geodesia::kSemiEixoMaior, kFlattening);
    struct Case {
        const char* label;
        QList<GeoPos> ring;
    } const cases[] = {
        {"small square in zone 22", pts({{-24.7, -53.5}, {-24.7, -53.499}, {-24.701, -53.499}, {-24.701, -53.5}})},
        {"field across -54", pts({{-24.70, -54.006}, {-24.70, -53.994}, {-24.71, -53.994}, {-24.71, -54.006}})},
        {"field across -54, first point east", pts({{-24.70, -53.994}, {-24.71, -53.994}, {-24.71, -54.006}, {-24.70, -54.006}})},
        {"field across the equator", pts({{0.005, -51.5}, {0.005, -51.49}, {-0.005, -51.49}, {-0.005, -51.5}})},
        {"field across the equator, first point south",
         pts({{-0.005, -51.5}, {0.005, -51.5}, {0.005, -51.49}, {-0.005, -51.49}})},
        {"irregular field near a zone's edge", pts({{-12.30, -48.05}, {-12.31, -48.02}, {-12.33, -48.03}, {-12.32, -48.06}})},
        // Across the 180th meridian the longitudes jump from +179.99 to -179.99.
        {"field across the 180th meridian", pts({{-16.80, 179.995}, {-16.80, -179.995}, {-16.81, -179.995}, {-16.81, 179.995}})},
        {"field across the 180th meridian, first point west",
         pts({{-16.80, -179.995}, {-16.81, -179.995}, {-16.81, 179.995}, {-16.80, 179.995}})},
        {"field with a vertex on 180", pts({{65.00, 179.99}, {65.00, 180.0}, {64.99, -179.99}, {64.99, 179.99}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh polygon for each ring, so points from one case never carry into the next.
        GeographicLib::PolygonArea polygon(earth);
        for (const GeoPos& p : c.ring)
            polygon.AddPoint(p.lat, p.lng);
        double perimeter = 0, area = 0;
        // Compute(reverse=false, sign=true) gives a signed area whose sign follows winding; abs()
        // removes it before comparing.
        polygon.Compute(false, true, perimeter, area);
        // Square metres to hectares: 10000 m² per hectare.
        const double geodesicHa = std::abs(area) / 10000;
        // The tolerance is relative: 0.5% of the geodesic area for each ring.
        EXPECT_NEAR(funAreaPolygon(c.ring), geodesicHa, geodesicHa * 0.005);
    }
}

TEST(Geodesia, CentroidOfTheUnitSquareEitherWayRound)
{
    const Centroid centroid;
    const QList<GeoPos> square = pts({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const QList<GeoPos> reversed(square.rbegin(), square.rend());
    for (const QList<GeoPos>& ring : {square, reversed}) {
        EXPECT_DOUBLE_EQ(centroid.centroidX(ring), 0.5);
        EXPECT_DOUBLE_EQ(centroid.centroidY(ring), 0.5);
    }
    // Reversing the ring flips the sign of the signed area without changing its size, here 1 for
    // the unit square.
    EXPECT_DOUBLE_EQ(centroid.signedArea(square), -centroid.signedArea(reversed));
    EXPECT_DOUBLE_EQ(std::abs(centroid.signedArea(square)), 1.0);
    // No area, no centre: never an infinity.
    for (const QList<GeoPos>& degenerate : {QList<GeoPos>(), pts({{0, 0}, {1, 1}, {2, 2}})}) {
        EXPECT_TRUE(std::isnan(centroid.centroidX(degenerate)));
        EXPECT_TRUE(std::isnan(centroid.centroidY(degenerate)));
    }
}

TEST(Geodesia, BoundsOfAPointList)
{
    // The southwest corner takes the minimum latitude and longitude and the northeast corner the
    // maximum, each taken separately over the points.
    const LatLngBounds b = funGetBoundsFromPolygon(pts({{-24.6, -53.6}, {-24.8, -53.5}, {-24.7, -53.4}}));
    EXPECT_DOUBLE_EQ(b.southwest.latitude, -24.8);
    EXPECT_DOUBLE_EQ(b.southwest.longitude, -53.6);
    EXPECT_DOUBLE_EQ(b.northeast.latitude, -24.6);
    EXPECT_DOUBLE_EQ(b.northeast.longitude, -53.4);
    // The coordinate type: latitudes clamped, longitudes brought into [-180, 180).
    const LatLng corner(95, 180);
    // 95 is clamped to 90, and longitude 180 wraps to -180 because the range is half-open.
    EXPECT_DOUBLE_EQ(corner.latitude, 90);
    EXPECT_DOUBLE_EQ(corner.longitude, -180);
    // -190 wraps by 360 to 170.
    EXPECT_DOUBLE_EQ(LatLng(0, -190).longitude, 170);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN coordinate reaches the bounds instead of being skipped.
    EXPECT_TRUE(std::isnan(funGetBoundsFromPolygon(pts({{nan, 1}, {2, 3}})).southwest.latitude));
}
