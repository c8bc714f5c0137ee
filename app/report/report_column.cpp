/*
 * Lays out a vertical stack. heightFor adds up each item's height plus one spacing between
 * neighbours, and paint walks the same items top to bottom with the same width rule, so the
 * painted height matches the measured one.
 */
#include "report/report_column.h"

#include <QPainter>

#include <algorithm>

ReportColumn::ReportColumn(QList<Item> items, double spacing) : m_spacing(spacing)
{
    // Null blocks are dropped here, so the loops below never test for them and spacing counts only
    // real items.
    for (Item& item : items)
        if (item.block)
            m_items.append(std::move(item));
}

std::shared_ptr<ReportColumn> ReportColumn::make(const QList<ReportBlockPtr>& blocks, double spacing,
                                                 Qt::Alignment alignment)
{
    QList<Item> items;
    for (const ReportBlockPtr& b : blocks)
        items.append(Item{b, alignment});
    return std::make_shared<ReportColumn>(std::move(items), spacing);
}

double ReportColumn::heightFor(double width, QPaintDevice* device) const
{
    // Spacing sits only between items: three items with spacing 4 add 8. An empty column gives 0,
    // because the max turns size − 1 = −1 into 0.
    double h = m_spacing * std::max<qsizetype>(0, m_items.size() - 1);
    for (const Item& item : m_items) {
        const double w = item.alignment ? item.block->naturalWidth(width, device) : width;
        h += item.block->heightFor(w, device);
    }
    return h;
}

double ReportColumn::naturalWidth(double maxWidth, QPaintDevice* device) const
{
    double w = 0;
    for (const Item& item : m_items)
        w = std::max(w, item.block->naturalWidth(maxWidth, device));
    return std::min(w, maxWidth);
}

void ReportColumn::paint(QPainter& painter, const QRectF& rect) const
{
    double y = rect.top();
    for (const Item& item : m_items) {
        double w = rect.width();
        double x = rect.left();
        if (item.alignment) {
            w = item.block->naturalWidth(rect.width(), painter.device());
            // Centre is tested before right; any other alignment, left included, keeps x at the
            // left edge while still using the item's natural width.
            if (item.alignment & Qt::AlignHCenter)
                x = rect.center().x() - w / 2;
            else if (item.alignment & Qt::AlignRight)
                x = rect.right() - w;
        }
        const double h = item.block->heightFor(w, painter.device());
        item.block->paint(painter, QRectF(x, y, w, h));
        y += h + m_spacing;
    }
}
