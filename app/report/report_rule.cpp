/*
 * Paints the rule as a filled bar, set down by the space above it.
 */
#include "report/report_rule.h"

#include <QPainter>

#include <algorithm>

void ReportRule::paint(QPainter& painter, const QRectF& rect) const
{
    const double w = m_width ? std::min(*m_width, rect.width()) : rect.width();
    painter.fillRect(QRectF(rect.left(), rect.top() + m_space, w, m_thickness), m_color);
}
