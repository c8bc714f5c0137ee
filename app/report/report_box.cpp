/*
 * Wraps one child in padding, an optional fixed width and height, a fill and a border. heightFor
 * and naturalWidth measure the child inside the padding. paint narrows the rectangle to the fixed
 * width, draws the shape, then places the child, aligning it only when a fixed size is set.
 */
#include "report/report_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ReportBox::ReportBox(ReportBlockPtr child, Style style) : m_child(std::move(child)), m_style(std::move(style)) {}

double ReportBox::heightFor(double width, QPaintDevice* device) const
{
    // A fixed height is returned without measuring the child at all.
    if (m_style.height)
        return *m_style.height;
    // With a width of 500, a fixed width of 400 and 4 pt of padding on each side, the inner width
    // is 392. A negative result is clamped to 0.
    const double inner = std::max(0.0, (m_style.width ? std::min(*m_style.width, width) : width) -
                                           m_style.padding.left() - m_style.padding.right());
    const double child = m_child ? m_child->heightFor(inner, device) : 0;
    return child + m_style.padding.top() + m_style.padding.bottom();
}

double ReportBox::naturalWidth(double maxWidth, QPaintDevice* device) const
{
    if (m_style.width)
        return std::min(*m_style.width, maxWidth);
    const double pad = m_style.padding.left() + m_style.padding.right();
    const double child = m_child ? m_child->naturalWidth(std::max(0.0, maxWidth - pad), device) : 0;
    return std::min(maxWidth, child + pad);
}

void ReportBox::paint(QPainter& painter, const QRectF& given) const
{
    QRectF rect = given;
    // A fixed width only narrows the box: given 300 with a width of 400, the box keeps 300. Left
    // alignment keeps the left edge.
    if (m_style.width && *m_style.width < rect.width()) {
        const double w = *m_style.width;
        if (m_style.alignment & Qt::AlignHCenter)
            rect.setLeft(rect.center().x() - w / 2);
        else if (m_style.alignment & Qt::AlignRight)
            rect.setLeft(rect.right() - w);
        rect.setWidth(w);
    }
    if (m_style.background.isValid() || (m_style.border.isValid() && m_style.borderWidth > 0)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // The shape is inset by half the pen, so a 2 pt border, centred on the path, stays inside
        // rect.
        const double half = m_style.border.isValid() ? m_style.borderWidth / 2 : 0;
        const QRectF shape = rect.adjusted(half, half, -half, -half);
        painter.setBrush(m_style.background.isValid() ? QBrush(m_style.background) : Qt::NoBrush);
        if (m_style.border.isValid() && m_style.borderWidth > 0)
            painter.setPen(QPen(m_style.border, m_style.borderWidth));
        else
            painter.setPen(Qt::NoPen);
        if (m_style.radius > 0)
            painter.drawRoundedRect(shape, m_style.radius, m_style.radius);
        else
            painter.drawRect(shape);
        painter.restore();
    }
    if (!m_child)
        return;
    const QRectF inner = rect.marginsRemoved(m_style.padding);
    double w = inner.width();
    double h = m_child->heightFor(w, painter.device());
    double x = inner.left();
    double y = inner.top();
    // Without a fixed size, the child fills the inner width from the top-left. With one,
    // horizontal centring or right alignment shrinks the child to its natural width, and vertical
    // alignment moves it within the inner height.
    if (m_style.width || m_style.height) {
        const double natural = m_child->naturalWidth(inner.width(), painter.device());
        if (m_style.alignment & Qt::AlignHCenter) {
            w = natural;
            x = inner.center().x() - w / 2;
        } else if (m_style.alignment & Qt::AlignRight) {
            w = natural;
            x = inner.right() - w;
        }
        // The child is measured again because its width may have shrunk to the natural width.
        h = m_child->heightFor(w, painter.device());
        if (m_style.alignment & Qt::AlignVCenter)
            y = inner.center().y() - h / 2;
        else if (m_style.alignment & Qt::AlignBottom)
            y = inner.bottom() - h;
    }
    m_child->paint(painter, QRectF(x, y, w, h));
}
