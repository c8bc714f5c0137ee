/*
 * Lays blocks out in wrapped lines: place() measures each block at its natural width, puts it
 * after the previous one and returns each rectangle relative to the wrap's top-left. heightFor()
 * and paint() each run place() again, so nothing is cached between them.
 */
#include "report/report_wrap.h"

#include <QPainter>

#include <algorithm>

ReportWrap::ReportWrap(QList<ReportBlockPtr> blocks, double spacing, double runSpacing)
    : m_spacing(spacing), m_runSpacing(runSpacing)
{
    // Null blocks are dropped here so place() never has to check them.
    for (ReportBlockPtr& b : blocks)
        if (b)
            m_blocks.append(std::move(b));
}

QList<ReportWrap::Placed> ReportWrap::place(double width, QPaintDevice* device, double* height) const
{
    QList<Placed> out;
    double y = 0;
    qsizetype lineStart = 0;
    double x = 0;
    double lineHeight = 0;
    const auto closeLine = [&] {
        for (qsizetype i = lineStart; i < out.size(); ++i)
            out[i].rect.moveTop(y + (lineHeight - out[i].rect.height()) / 2);
        y += lineHeight;
    };
    for (const ReportBlockPtr& block : m_blocks) {
        const double w = block->naturalWidth(width, device);
        const double h = block->heightFor(w, device);
        // Only a line that already holds a block can break, so a block wider than the whole width
        // stands alone on its line; the 0.01 absorbs rounding.
        if (out.size() > lineStart && x + w > width + 0.01) {
            closeLine();
            y += m_runSpacing;
            lineStart = out.size();
            x = 0;
            lineHeight = 0;
        }
        out.append(Placed{block, QRectF(x, 0, w, h)});
        x += w + m_spacing;
        lineHeight = std::max(lineHeight, h);
    }
    if (out.size() > lineStart)
        closeLine();
    if (height)
        *height = y;
    return out;
}

double ReportWrap::heightFor(double width, QPaintDevice* device) const
{
    double h = 0;
    place(width, device, &h);
    return h;
}

void ReportWrap::paint(QPainter& painter, const QRectF& rect) const
{
    for (const Placed& p : place(rect.width(), painter.device(), nullptr))
        p.block->paint(painter, p.rect.translated(rect.topLeft()));
}
