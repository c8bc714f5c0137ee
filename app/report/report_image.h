#pragma once

#include "report/report_block.h"

#include <QImage>

// An image in a box of a given size: scaled to fit with its proportions kept
// and centred, never stretched. An image with more pixels than
// the box shows at kPixelsPerInch is scaled down to that before it is drawn,
// so a photograph used as a logo does not carry its full resolution into
// every report.
class ReportImage : public ReportBlock {
public:
    ReportImage(QImage image, double width, double height);
    static std::shared_ptr<ReportImage> make(QImage image, double width, double height)
    {
        return std::make_shared<ReportImage>(std::move(image), width, height);
    }

    double heightFor(double, QPaintDevice*) const override { return m_height; }
    double naturalWidth(double maxWidth, QPaintDevice*) const override { return std::min(m_width, maxWidth); }
    void paint(QPainter& painter, const QRectF& rect) const override;

    // The size, in points, at which an image of `pixels` is drawn into a box
    // of `box` points when it fits: its proportions kept, as large as the box
    // allows. Empty for an empty image.
    static QSizeF fittedIn(const QSize& pixels, const QSizeF& box);

    static constexpr double kPixelsPerInch = 300;
    // The pixels a target of this size in points holds at kPixelsPerInch.
    static QSize pixelsFor(const QSizeF& points);
    // The image as drawn into a target of this size in points: never larger
    // than the target at kPixelsPerInch, never enlarged.
    static QImage forTarget(const QImage& image, const QSizeF& points);

private:
    QImage m_image;
    double m_width;
    double m_height;
};
