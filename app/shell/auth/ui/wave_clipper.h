#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

// One wave of the account screens' background. Every coordinate is a
// multiple of u = width × factor, so the wave's depth follows the window's
// width, not the height of its area; nothing clips it to its area.
class WaveClipper {
public:
    // The gradient runs from `from` to `to`, given as fractions of the area
    // (0,0 top-left; 1,1 bottom-right).
    WaveClipper(double factor, QPointF from, QPointF to, QColor fromColor, QColor toColor);

    double factor() const { return m_factor; }
    // The outline for an area of the given width.
    QPainterPath path(double width) const;
    // Fills the outline (no stroke) with the gradient laid over the area.
    void paint(QPainter& painter, const QSizeF& size) const;

private:
    double m_factor;
    QPointF m_from;
    QPointF m_to;
    QColor m_fromColor;
    QColor m_toColor;
};

// The background of the login, registration and recovery screens: a pale wave
// behind a solid one along the top, and the same turned half a turn along the
// bottom, each area as wide as the window and 200 high.
namespace AccountBackground {
inline constexpr double kAreaHeight = 200;
void paint(QPainter& painter, const QSizeF& window);
} // namespace AccountBackground
