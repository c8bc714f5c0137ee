/*
 * Places a stack of blocks beside a top-right corner block. layout measures everything and returns
 * rectangles relative to the top-left corner. heightFor returns that layout's height. paint
 * computes the same layout for the painter's device and shifts it by the target rectangle.
 */
#include "report/report_aside.h"

#include <QPainter>

#include <algorithm>

ReportAside::ReportAside(QList<ReportBlockPtr> blocks, ReportBlockPtr corner, double gap)
    : m_corner(std::move(corner)), m_gap(std::max(0.0, gap))
{
    // Null blocks are dropped here, so layout and paint can use every entry without a check.
    for (ReportBlockPtr& block : blocks)
        if (block)
            m_blocks.append(std::move(block));
}

ReportAside::Layout ReportAside::layout(double width, QPaintDevice* device) const
{
    Layout out;
    double cornerBottom = 0;
    double beside = width;
    if (m_corner) {
        const double w = m_corner->naturalWidth(width, device);
        const double h = m_corner->heightFor(w, device);
        out.corner = QRectF(width - w, 0, w, h);
        cornerBottom = h;
        beside = std::max(0.0, width - w - m_gap);
    }
    double y = 0;
    for (const ReportBlockPtr& block : m_blocks) {
        // The width depends on where a block starts. With a width of 500, a corner 150 wide and a
        // gap of 10, a block starting above y 150 gets 340, and a block starting lower gets the
        // full 500.
        const double w = y < cornerBottom ? beside : width;
        const double h = block->heightFor(w, device);
        out.blocks.append(QRectF(0, y, w, h));
        y += h;
    }
    out.height = std::max(y, cornerBottom);
    return out;
}

double ReportAside::heightFor(double width, QPaintDevice* device) const { return layout(width, device).height; }

void ReportAside::paint(QPainter& painter, const QRectF& rect) const
{
    const Layout placed = layout(rect.width(), painter.device());
    if (m_corner)
        m_corner->paint(painter, placed.corner.translated(rect.topLeft()));
    for (qsizetype i = 0; i < m_blocks.size(); ++i)
        m_blocks[i]->paint(painter, placed.blocks[i].translated(rect.topLeft()));
}
