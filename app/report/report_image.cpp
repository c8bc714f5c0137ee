/*
 * Draws a raster image fitted, centred and downsampled. paint centres a box of the block's width
 * in the rect, fittedIn scales the pixel size into that box with its proportions kept, and
 * forTarget reduces the image to the pixels that drawn size holds at kPixelsPerInch.
 */
#include "report/report_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ReportImage::ReportImage(QImage image, double width, double height)
    : m_image(std::move(image)), m_width(std::max(0.0, width)), m_height(std::max(0.0, height))
{
}

QSize ReportImage::pixelsFor(const QSizeF& points)
{
    // Less a hair, so that a whole number of pixels is not taken for one more.
    const auto pixels = [](double pt) { return std::max(1, int(std::ceil(pt * kPixelsPerInch / 72.0 - 1e-6))); };
    return QSize(pixels(points.width()), pixels(points.height()));
}

QSizeF ReportImage::fittedIn(const QSize& pixels, const QSizeF& box)
{
    if (pixels.isEmpty() || box.isEmpty())
        return {};
    // The smaller ratio wins: 200 × 100 pixels in a 50 × 50 box scale by 0.25 to 50 × 25.
    const double scale = std::min(box.width() / pixels.width(), box.height() / pixels.height());
    return QSizeF(pixels.width() * scale, pixels.height() * scale);
}

QImage ReportImage::forTarget(const QImage& image, const QSizeF& points)
{
    const QSize most = pixelsFor(points);
    if (image.width() <= most.width() && image.height() <= most.height())
        return image;
    const QSize size(std::min(image.width(), most.width()), std::min(image.height(), most.height()));
    // Each side is capped on its own against the target's pixels; an image already within both
    // caps is returned unscaled above.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ReportImage::paint(QPainter& painter, const QRectF& rect) const
{
    if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0)
        return;
    const double boxW = std::min(m_width, rect.width());
    const QRectF box(rect.left() + (rect.width() - boxW) / 2, rect.top(), boxW, m_height);
    const QSizeF size = fittedIn(m_image.size(), box.size());
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, forTarget(m_image, target.size()));
    painter.restore();
}
