/*
 * Lays out a row's child blocks side by side. widths() alone splits the row's width among the
 * items, and heightFor and paint both call it, so what is measured is what is painted. Fixed and
 * flex-0 items are sized first; flex items share what remains.
 */
#include "report/report_row.h"

#include <QPainter>

#include <algorithm>

ReportRow::ReportRow(QList<Item> items, double spacing, Qt::Alignment vertical)
    : m_items(std::move(items)), m_spacing(spacing), m_vertical(vertical)
{
}

// Each block gets flex 1 and no fixed width, so widths() gives every block the same share.
std::shared_ptr<ReportRow> ReportRow::equal(const QList<ReportBlockPtr>& blocks, double spacing, Qt::Alignment vertical)
{
    QList<Item> items;
    for (const ReportBlockPtr& b : blocks)
        items.append(Item{b, 1, std::nullopt});
    return std::make_shared<ReportRow>(std::move(items), spacing, vertical);
}

QList<double> ReportRow::widths(double width, QPaintDevice* device) const
{
    QList<double> out(m_items.size(), 0.0);
    // Spacing sits only between items: three items with spacing 6 in a width of 300 leave 288.
    double left = width - m_spacing * std::max<qsizetype>(0, m_items.size() - 1);
    double flexTotal = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.width) {
            out[i] = *item.width;
            left -= out[i];
        } else if (item.flex <= 0) {
            // A flex-0 item is offered only what is left so far, so items earlier in the list are
            // measured first and can squeeze later ones.
            out[i] = item.block ? item.block->naturalWidth(std::max(0.0, left), device) : 0;
            left -= out[i];
        } else {
            flexTotal += item.flex;
        }
    }
    // Fixed and natural widths may overrun the row, and flex items then get zero, never a negative
    // width. Worked: width 300, a fixed 100, then flex 1 and 3 leave 200, split as 50 and 150.
    left = std::max(0.0, left);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (!item.width && item.flex > 0)
            out[i] = left * item.flex / flexTotal;
    }
    return out;
}

double ReportRow::heightFor(double width, QPaintDevice* device) const
{
    const QList<double> w = widths(width, device);
    double h = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].block)
            h = std::max(h, m_items[i].block->heightFor(w[i], device));
    return h;
}

double ReportRow::naturalWidth(double maxWidth, QPaintDevice* device) const
{
    bool allNatural = true;
    double total = m_spacing * std::max<qsizetype>(0, m_items.size() - 1);
    for (const Item& item : m_items) {
        if (item.width)
            total += *item.width;
        else if (item.flex <= 0 && item.block)
            total += item.block->naturalWidth(maxWidth, device);
        else
            allNatural = false;
    }
    return allNatural ? std::min(total, maxWidth) : maxWidth;
}

void ReportRow::paint(QPainter& painter, const QRectF& rect) const
{
    const QList<double> w = widths(rect.width(), painter.device());
    double x = rect.left();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.block) {
            const double h = item.block->heightFor(w[i], painter.device());
            double y = rect.top();
            if (m_vertical & Qt::AlignVCenter)
                y = rect.center().y() - h / 2;
            else if (m_vertical & Qt::AlignBottom)
                y = rect.bottom() - h;
            item.block->paint(painter, QRectF(x, y, w[i], h));
        }
        // x advances even past a blank cell, so an empty block pointer still holds its width.
        x += w[i] + m_spacing;
    }
}
