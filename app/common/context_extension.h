#pragma once

#include <QSizeF>

// Sizes that follow the window: the logical width and height of the window's view,
// and font sizes that shrink on narrow windows. Pages build one from their window
// (AppWidget::context in common/ui).
class ContextExtension {
public:
    explicit ContextExtension(const QSizeF& viewSize) : m_size(viewSize) {}

    double screenWidth() const { return m_size.width(); }
    double screenHeight() const { return m_size.height(); }

    // min(1.2·x, screenWidth·x/340): 1.2·x on any window wider than 408 logical
    // pixels, scaled down linearly below that. fontSize(16) is 19.2 at 1000 wide.
    double fontSize(double x) const { return fontSize(x, screenWidth()); }
    static double fontSize(double x, double screenWidth);

private:
    QSizeF m_size;
};
