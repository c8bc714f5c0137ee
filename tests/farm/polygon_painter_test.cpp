/*
 * Checks that PolygonPainter::path maps latitude/longitude points into a box of the given size. It
 * scales the larger span to fill the box, centres the other span, puts north up and east right,
 * and leaves out a point whose value is not a number. When every point coincides, each path
 * element lands at the centre of the box. An empty list gives an empty path, and paint then
 * changes no pixel.
 */
#include "farm/polygon_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Builds the GeoPos list in the given order, reading each pair as latitude then longitude.
QList<GeoPos> pts(std::initializer_list<std::pair<double, double>> latLng)
{
    QList<GeoPos> list;
    for (const auto& [lat, lng] : latLng)
        list.append(GeoPos(lat, lng));
    return list;
}

} // namespace

TEST(PolygonPainter, ScalesTheLargerSpanIntoTheBoxAndCentresTheFigure)
{
    struct Case {
        const char* label;
        QList<GeoPos> points;
        QSizeF box;
        QRectF bounds; // expected bounding rectangle of the path
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Worked numbers, with one scale for both axes: the tall case maps 0.01° of latitude onto 100
    // px, 10000 px per degree, so 0.002° of longitude is 20 px wide and starts (100 - 20) / 2 = 40
    // from the left. The wide case maps 0.04° of longitude onto 50 px, 1250 px per degree, so
    // 0.01° of latitude is 12.5 px high and starts at 18.75.
    const Case cases[] = {
        // 0.01° north-south, 0.002° east-west: fills the height, 20 px wide, centred across.
        {"tall and narrow", pts({{-24.70, -53.500}, {-24.69, -53.500}, {-24.69, -53.498}, {-24.70, -53.498}}),
         QSizeF(100, 100), QRectF(40, 0, 20, 100)},
        // The wide one fills the width and is centred down the box.
        {"wide and flat", pts({{10.000, 20.00}, {10.000, 20.04}, {10.010, 20.04}}), QSizeF(50, 50),
         QRectF(0, 18.75, 50, 12.5)},
        {"shifted copies draw the same figure",
         PolygonPainter::shifted(pts({{-24.70, -53.500}, {-24.69, -53.500}, {-24.69, -53.498}})), QSizeF(100, 100),
         QRectF(40, 0, 20, 100)},
        {"a point that is not a number is left out", pts({{0, 0}, {nan, 5}, {0.02, 0.01}, {0, 0.01}}),
         QSizeF(100, 100), QRectF(25, 0, 50, 100)},
    };
    // For the NaN case, the three remaining points span 0.02° by 0.01°, giving 5000 px per degree,
    // a 50 px wide figure and a left edge at 25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QPainterPath path = PolygonPainter::path(c.points, c.box);
        ASSERT_FALSE(path.isEmpty());
        const QRectF r = path.boundingRect();
        EXPECT_NEAR(r.left(), c.bounds.left(), 1e-6);
        EXPECT_NEAR(r.top(), c.bounds.top(), 1e-6);
        EXPECT_NEAR(r.width(), c.bounds.width(), 1e-6);
        EXPECT_NEAR(r.height(), c.bounds.height(), 1e-6);
    }
}

TEST(PolygonPainter, FollowsThePointsInOrderNorthUpEastRight)
{
    // South-west, north-west, north-east corners of a square.
    const QPainterPath path = PolygonPainter::path(pts({{0, 0}, {1, 0}, {1, 1}}), QSizeF(10, 10));
    // At least four elements are required before the first three are read.
    ASSERT_GE(path.elementCount(), 4);
    // Latitude 0 is the bottom edge (y 10) and latitude 1 the top (y 0); longitude 1 is the right
    // edge (x 10).
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 10));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(0, 0));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(10, 0));
}

TEST(PolygonPainter, OneSpotStaysAFiniteSpotInTheCentre)
{
    // Every point in one place: no span to divide by.
    const QPainterPath path = PolygonPainter::path(pts({{-24.7, -53.5}, {-24.7, -53.5}}), QSizeF(100, 100));
    // With zero span in both directions, each element must be exactly the box centre rather than
    // an infinite or NaN coordinate.
    for (int i = 0; i < path.elementCount(); ++i)
        EXPECT_EQ(QPointF(path.elementAt(i)), QPointF(50, 50));
}

TEST(PolygonPainter, AnEmptyListDrawsNothing)
{
    EXPECT_TRUE(PolygonPainter::path({}, QSizeF(50, 50)).isEmpty());
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PolygonPainter::paint(painter, {}, QSizeF(50, 50));
    painter.end();
    // Every pixel must still be the white fill, so paint drew nothing at all for the empty list.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb());
}
