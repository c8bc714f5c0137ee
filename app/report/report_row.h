#pragma once

#include "report/report_block.h"

#include <QList>

#include <optional>

// Blocks side by side. Each takes a fixed width, or its own width (flex 0),
// or a share of what is left in proportion to its flex (equal cells: flex 1
// each). The row is as tall as its tallest block.
class ReportRow : public ReportBlock {
public:
    struct Item {
        ReportBlockPtr block; // may be empty: a blank cell
        double flex = 1;
        std::optional<double> width;
    };

    explicit ReportRow(QList<Item> items, double spacing = 0, Qt::Alignment vertical = Qt::AlignTop);
    // Equal shares.
    static std::shared_ptr<ReportRow> equal(const QList<ReportBlockPtr>& blocks, double spacing = 0,
                                            Qt::Alignment vertical = Qt::AlignTop);
    static std::shared_ptr<ReportRow> make(QList<Item> items, double spacing = 0, Qt::Alignment vertical = Qt::AlignTop)
    {
        return std::make_shared<ReportRow>(std::move(items), spacing, vertical);
    }

    double heightFor(double width, QPaintDevice* device) const override;
    double naturalWidth(double maxWidth, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

    // The width of each item at this row width.
    QList<double> widths(double width, QPaintDevice* device) const;

private:
    QList<Item> m_items;
    double m_spacing;
    Qt::Alignment m_vertical;
};
