#pragma once

#include "report/report_block.h"

#include <QColor>
#include <QList>

// Rows of cells in shared columns. The header rows come first and are drawn
// again at the top of each page the table continues on; the document breaks
// a table only between rows. Each row is a band with its own background and
// space above and below its cells.
class ReportTable : public ReportBlock {
public:
    struct Row {
        QList<ReportBlockPtr> cells; // an empty pointer is a blank cell
        QColor background;           // invalid: none
        double padding = 4;          // above and below the cells
        Qt::Alignment vertical = Qt::AlignVCenter;
    };

    // Column widths in proportion to `weights` (equal when empty).
    explicit ReportTable(QList<double> weights = {});
    static std::shared_ptr<ReportTable> make(QList<double> weights = {})
    {
        return std::make_shared<ReportTable>(std::move(weights));
    }

    void addHeader(Row row) { m_header.append(std::move(row)); }
    void addRow(Row row) { m_body.append(std::move(row)); }
    // Thin lines around every cell.
    void setGrid(QColor color, double width = 0.5)
    {
        m_gridColor = color;
        m_gridWidth = width;
    }
    // Inner space at the left and right of every cell.
    void setCellPadding(double horizontal) { m_cellPadding = horizontal; }

    const QList<Row>& headerRows() const { return m_header; }
    const QList<Row>& bodyRows() const { return m_body; }

    double rowHeight(const Row& row, double width, QPaintDevice* device) const;
    void paintRow(QPainter& painter, const Row& row, const QRectF& rect) const;
    double headerHeight(double width, QPaintDevice* device) const;
    void paintHeader(QPainter& painter, const QRectF& rect) const;

    // The whole table as one block (header and every row).
    double heightFor(double width, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    QList<double> columnWidths(qsizetype count, double width) const;

    QList<double> m_weights;
    QList<Row> m_header;
    QList<Row> m_body;
    QColor m_gridColor;
    double m_gridWidth = 0;
    double m_cellPadding = 0;
};
