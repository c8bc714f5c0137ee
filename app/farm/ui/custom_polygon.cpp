/*
 * Draws a fixed square thumbnail of a point list by handing the painter, the points and the
 * widget's size to PolygonPainter on each paint.
 */
#include "farm/ui/custom_polygon.h"

#include "farm/polygon_painter.h"

#include <QPainter>

CustomPolygon::CustomPolygon(int size, QList<GeoPos> points, QWidget* parent)
    : QWidget(parent), m_size(size), m_points(std::move(points))
{
    setFixedSize(m_size, m_size);
}

QSize CustomPolygon::sizeHint() const { return {m_size, m_size}; }

void CustomPolygon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PolygonPainter::paint(painter, m_points, QSizeF(width(), height()));
}
