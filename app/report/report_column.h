#pragma once

#include "report/report_block.h"

#include <QList>

// Blocks one under the other, kept together on one page. Each block fills
// the width, or, with a horizontal alignment, takes its own width and is
// placed left, centred or right.
class ReportColumn : public ReportBlock {
public:
    struct Item {
        ReportBlockPtr block;
        Qt::Alignment alignment = {}; // none: fills the width
    };

    explicit ReportColumn(QList<Item> items, double spacing = 0);
    static std::shared_ptr<ReportColumn> make(const QList<ReportBlockPtr>& blocks, double spacing = 0,
                                              Qt::Alignment alignment = {});
    static std::shared_ptr<ReportColumn> make(QList<Item> items, double spacing = 0)
    {
        return std::make_shared<ReportColumn>(std::move(items), spacing);
    }

    double heightFor(double width, QPaintDevice* device) const override;
    double naturalWidth(double maxWidth, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    QList<Item> m_items;
    double m_spacing;
};
