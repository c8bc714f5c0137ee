/*
 * Declares a rule block whose height is its thickness plus space above and below; painting fills
 * only the thickness, starting m_space below the top.
 */
#pragma once

#include "report/report_block.h"

#include <QColor>

#include <optional>

// A horizontal line: the full width, or a given width (left-aligned).
class ReportRule : public ReportBlock {
public:
    explicit ReportRule(double thickness = 1, QColor color = QColor(0, 0, 0), std::optional<double> width = {},
                        double spaceAround = 0)
        : m_thickness(thickness), m_color(color), m_width(width), m_space(spaceAround)
    {
    }
    static std::shared_ptr<ReportRule> make(double thickness = 1, QColor color = QColor(0, 0, 0),
                                            std::optional<double> width = {}, double spaceAround = 0)
    {
        return std::make_shared<ReportRule>(thickness, color, width, spaceAround);
    }

    // The space counts twice, above and below: thickness 1 with spaceAround 4 takes 9 points.
    double heightFor(double, QPaintDevice*) const override { return m_thickness + 2 * m_space; }
    double naturalWidth(double maxWidth, QPaintDevice*) const override
    {
        // A given width is capped at the width offered, matching the cap applied in paint.
        return m_width ? std::min(*m_width, maxWidth) : maxWidth;
    }
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    double m_thickness;
    QColor m_color;
    std::optional<double> m_width;
    double m_space;
};
