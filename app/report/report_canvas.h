#pragma once

#include "report/report_block.h"

#include <functional>
#include <optional>

// A box of a given height (and width, or the full width) whose content is
// drawn by a function at absolute offsets: gradient bars with their markers,
// charts. The painter is handed over with the box's top-left at (0, 0).
class ReportCanvas : public ReportBlock {
public:
    using Painter = std::function<void(QPainter&, const QSizeF&)>;

    ReportCanvas(double height, Painter painter, std::optional<double> width = {});
    static std::shared_ptr<ReportCanvas> make(double height, Painter painter, std::optional<double> width = {})
    {
        return std::make_shared<ReportCanvas>(height, std::move(painter), width);
    }

    double heightFor(double, QPaintDevice*) const override { return m_height; }
    double naturalWidth(double maxWidth, QPaintDevice*) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    double m_height;
    Painter m_painter;
    std::optional<double> m_width;
};
