/*
 * Implements the canvas block: the height is fixed at construction (a negative one becomes 0), the
 * width is the requested one capped by the space offered, and drawing is left to the stored
 * function.
 */
#include "report/report_canvas.h"

#include <QPainter>

#include <algorithm>

ReportCanvas::ReportCanvas(double height, Painter painter, std::optional<double> width)
    : m_height(std::max(0.0, height)), m_painter(std::move(painter)), m_width(width)
{
}

double ReportCanvas::naturalWidth(double maxWidth, QPaintDevice*) const
{
    return m_width ? std::min(*m_width, maxWidth) : maxWidth;
}

void ReportCanvas::paint(QPainter& painter, const QRectF& rect) const
{
    if (!m_painter)
        return;
    const double w = m_width ? std::min(*m_width, rect.width()) : rect.width();
    // Saved and restored so the translation does not carry over to blocks painted after this one.
    painter.save();
    painter.translate(rect.topLeft());
    m_painter(painter, QSizeF(w, m_height));
    painter.restore();
}
