#pragma once

#include <QRectF>

#include <memory>

class QPaintDevice;
class QPainter;

// One element of a report page. Sizes are in points (the report's painter
// works at 72 units per inch). A block is measured for a width, then painted
// into a rectangle of that width and the measured height.
class ReportBlock {
public:
    virtual ~ReportBlock() = default;

    // The height the block takes at this width. `device` is the document the
    // block will be painted on (text is measured with its metrics).
    virtual double heightFor(double width, QPaintDevice* device) const = 0;
    // The width the block would take if it were free to use up to `maxWidth`
    // (a text's own width, an image's width); a block that fills whatever it
    // is given answers `maxWidth`.
    virtual double naturalWidth(double maxWidth, QPaintDevice* device) const
    {
        (void)device;
        return maxWidth;
    }
    virtual void paint(QPainter& painter, const QRectF& rect) const = 0;
    // A gap that is dropped when it would fall on a page break.
    virtual bool isSpace() const { return false; }
};

using ReportBlockPtr = std::shared_ptr<const ReportBlock>;
