#pragma once

#include "report/report_block.h"

#include <QColor>
#include <QMarginsF>

#include <optional>

// A child inside insets, on an optional background with an optional border
// and rounded corners; optionally of a fixed width and/or height (the child is
// then placed by `alignment`).
class ReportBox : public ReportBlock {
public:
    struct Style {
        QMarginsF padding;
        QColor background;     // invalid: none
        QColor border;         // invalid: none
        double borderWidth = 0;
        double radius = 0;
        std::optional<double> width;
        std::optional<double> height;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    };

    ReportBox(ReportBlockPtr child, Style style);
    static std::shared_ptr<ReportBox> make(ReportBlockPtr child, Style style)
    {
        return std::make_shared<ReportBox>(std::move(child), std::move(style));
    }

    double heightFor(double width, QPaintDevice* device) const override;
    double naturalWidth(double maxWidth, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    ReportBlockPtr m_child;
    Style m_style;
};
