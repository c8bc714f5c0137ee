#pragma once

#include "report/report_block.h"

// Empty vertical space; dropped where it would fall on a page break.
class ReportSpace : public ReportBlock {
public:
    explicit ReportSpace(double height) : m_height(height > 0 ? height : 0) {}
    static std::shared_ptr<ReportSpace> make(double height) { return std::make_shared<ReportSpace>(height); }

    double heightFor(double, QPaintDevice*) const override { return m_height; }
    double naturalWidth(double, QPaintDevice*) const override { return 0; }
    void paint(QPainter&, const QRectF&) const override {}
    bool isSpace() const override { return true; }

private:
    double m_height;
};
