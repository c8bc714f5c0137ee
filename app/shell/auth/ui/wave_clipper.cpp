/*
 * Paints the account screens' background. Each wave is a closed outline filled with a linear
 * gradient. AccountBackground draws two layered pairs of waves, one along the top and one turned
 * along the bottom.
 */
#include "shell/auth/ui/wave_clipper.h"
#include "kit/style.h"

#include <QPainter>

WaveClipper::WaveClipper(double factor, QPointF from, QPointF to, QColor fromColor, QColor toColor)
    : m_factor(factor), m_from(from), m_to(to), m_fromColor(fromColor), m_toColor(toColor)
{
}

QPainterPath WaveClipper::path(double width) const
{
    const double u = width * m_factor;
    QPainterPath p;
    // The outline starts on the left edge at 0.6u, curves up to the right edge at 0.05u and closes
    // along the top. With width 400 and factor 1, u = 400, so it runs from (0, 240) to (400, 20).
    // With factor 1.1, u = 440, so the outline reaches x = 440, past the 400-wide area.
    p.moveTo(0, 0.6 * u);
    p.quadTo(0.05 * u, 0.6 * u, 0.08 * u, 0.47 * u);
    p.quadTo(0.15 * u, 0.2 * u, 0.38 * u, 0.14 * u);
    p.quadTo(0.5 * u, 0.1 * u, 0.75 * u, 0.12 * u);
    p.quadTo(0.9 * u, 0.13 * u, u, 0.05 * u);
    p.lineTo(u, 0);
    p.lineTo(0, 0);
    p.closeSubpath();
    return p;
}

void WaveClipper::paint(QPainter& painter, const QSizeF& size) const
{
    // The fractions are scaled by the area. For a 400 × 200 area, (0,0)→(1,1) becomes
    // (0,0)→(400,200).
    QLinearGradient gradient(QPointF(m_from.x() * size.width(), m_from.y() * size.height()),
                             QPointF(m_to.x() * size.width(), m_to.y() * size.height()));
    gradient.setColorAt(0, m_fromColor);
    gradient.setColorAt(1, m_toColor);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(path(size.width()));
}

void AccountBackground::paint(QPainter& painter, const QSizeF& window)
{
    const QSizeF area(window.width(), kAreaHeight);
    const QPointF topLeft(0, 0), bottomRight(1, 1), bottomLeft(0, 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The larger, pale wave is drawn first. The solid wave drawn over it leaves the pale one
    // showing as a band beyond its edge.
    WaveClipper(1.1, topLeft, bottomRight, Style::success, Style::accentTintStrong).paint(painter, area);
    WaveClipper(1.0, topLeft, bottomRight, Style::success, Style::success).paint(painter, area);
    // Along the bottom, turned half a turn about the area's centre.
    painter.translate(window.width(), window.height());
    painter.rotate(180);
    WaveClipper(1.0, bottomRight, bottomLeft, Style::success, Style::accentTintStrong).paint(painter, area);
    WaveClipper(0.9, bottomRight, bottomLeft, Style::success, Style::success).paint(painter, area);
    // Restoring the painter leaves the caller's transform, pen, brush and render hints unchanged.
    painter.restore();
}
