#pragma once

#include "report/report_block.h"

#include <QList>

// Blocks one under the other with a block set in the top-right corner (a
// logo): a block that starts beside the corner block is laid out in the width
// left of it, less the gap, so its text wraps there rather than running under
// it; a block that starts below takes the whole width. As tall as the taller
// of the two sides; kept together on one page.
class ReportAside : public ReportBlock {
public:
    ReportAside(QList<ReportBlockPtr> blocks, ReportBlockPtr corner, double gap);
    static std::shared_ptr<ReportAside> make(QList<ReportBlockPtr> blocks, ReportBlockPtr corner, double gap)
    {
        return std::make_shared<ReportAside>(std::move(blocks), std::move(corner), gap);
    }

    // Where the corner block and each block go in a box of this width, from
    // its top-left corner.
    struct Layout {
        QRectF corner;
        QList<QRectF> blocks;
        double height = 0;
    };
    Layout layout(double width, QPaintDevice* device) const;

    double heightFor(double width, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    QList<ReportBlockPtr> m_blocks;
    ReportBlockPtr m_corner;
    double m_gap;
};
