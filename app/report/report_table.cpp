/*
 * Measures and paints a table row by row. columnWidths splits the width by weight according to
 * each row's own cell count. rowHeight and paintRow use these widths the same way, and heightFor
 * and paint walk the header and then the body in the same order. Because paintHeader and paintRow
 * are public, a page-split table can be drawn in pieces.
 */
#include "report/report_table.h"

#include <QPainter>

#include <algorithm>

ReportTable::ReportTable(QList<double> weights) : m_weights(std::move(weights)) {}

QList<double> ReportTable::columnWidths(qsizetype count, double width) const
{
    QList<double> out;
    if (count <= 0)
        return out;
    double total = 0;
    for (qsizetype i = 0; i < count; ++i)
        total += i < m_weights.size() && m_weights[i] > 0 ? m_weights[i] : 1;
    for (qsizetype i = 0; i < count; ++i) {
        const double weight = i < m_weights.size() && m_weights[i] > 0 ? m_weights[i] : 1;
        out.append(width * weight / total);
    }
    return out;
}

double ReportTable::rowHeight(const Row& row, double width, QPaintDevice* device) const
{
    const QList<double> widths = columnWidths(row.cells.size(), width);
    double h = 0;
    for (qsizetype i = 0; i < row.cells.size(); ++i)
        if (row.cells[i])
            h = std::max(h, row.cells[i]->heightFor(std::max(0.0, widths[i] - 2 * m_cellPadding), device));
    return h + 2 * row.padding;
}

void ReportTable::paintRow(QPainter& painter, const Row& row, const QRectF& rect) const
{
    if (row.background.isValid())
        painter.fillRect(rect, row.background);
    const QList<double> widths = columnWidths(row.cells.size(), rect.width());
    double x = rect.left();
    const QRectF band = rect.adjusted(0, row.padding, 0, -row.padding);
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        // The grid rect spans the full row height, padding included, while the cell content sits
        // in the padded band.
        const QRectF cell(x, rect.top(), widths[i], rect.height());
        if (row.cells[i]) {
            const double w = std::max(0.0, widths[i] - 2 * m_cellPadding);
            const double h = row.cells[i]->heightFor(w, painter.device());
            double y = band.top();
            if (row.vertical & Qt::AlignVCenter)
                y = band.center().y() - h / 2;
            else if (row.vertical & Qt::AlignBottom)
                y = band.bottom() - h;
            row.cells[i]->paint(painter, QRectF(x + m_cellPadding, y, w, h));
        }
        // Each cell draws its own full border, so an edge shared by neighbouring cells is drawn
        // twice.
        if (m_gridColor.isValid() && m_gridWidth > 0) {
            painter.save();
            painter.setPen(QPen(m_gridColor, m_gridWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            painter.restore();
        }
        x += widths[i];
    }
}

double ReportTable::headerHeight(double width, QPaintDevice* device) const
{
    double h = 0;
    for (const Row& row : m_header)
        h += rowHeight(row, width, device);
    return h;
}

void ReportTable::paintHeader(QPainter& painter, const QRectF& rect) const
{
    double y = rect.top();
    for (const Row& row : m_header) {
        const double h = rowHeight(row, rect.width(), painter.device());
        paintRow(painter, row, QRectF(rect.left(), y, rect.width(), h));
        y += h;
    }
}

double ReportTable::heightFor(double width, QPaintDevice* device) const
{
    double h = headerHeight(width, device);
    for (const Row& row : m_body)
        h += rowHeight(row, width, device);
    return h;
}

void ReportTable::paint(QPainter& painter, const QRectF& rect) const
{
    paintHeader(painter, rect);
    // The header height is measured again here at the same width, so the body starts where
    // paintHeader ended.
    double y = rect.top() + headerHeight(rect.width(), painter.device());
    for (const Row& row : m_body) {
        const double h = rowHeight(row, rect.width(), painter.device());
        paintRow(painter, row, QRectF(rect.left(), y, rect.width(), h));
        y += h;
    }
}
