#pragma once

#include "report/report_block.h"

#include <QList>

// Blocks at their own widths, left to right, `spacing` apart, continuing on
// a further line `runSpacing` below when the next one does not fit. Blocks of
// one line are centred on the line's height.
class ReportWrap : public ReportBlock {
public:
    ReportWrap(QList<ReportBlockPtr> blocks, double spacing, double runSpacing);
    static std::shared_ptr<ReportWrap> make(QList<ReportBlockPtr> blocks, double spacing, double runSpacing)
    {
        return std::make_shared<ReportWrap>(std::move(blocks), spacing, runSpacing);
    }

    double heightFor(double width, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    struct Placed {
        ReportBlockPtr block;
        QRectF rect;
    };
    QList<Placed> place(double width, QPaintDevice* device, double* height) const;

    QList<ReportBlockPtr> m_blocks;
    double m_spacing;
    double m_runSpacing;
};
