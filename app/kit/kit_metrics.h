#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// Sizes that follow the window: fonts grow with narrow windows' width up to
// 1.2 times their nominal size, then by the text scale in force.
namespace KitMetrics {

// The logical size of the window the widget is in (the primary screen's
// available size when the widget is not in a window yet).
QSize windowSize(const QWidget* widget);

// ContextExtension::fontSize of the widget's window (min(1.2·x,
// windowWidth·x/340)), times the text scale in force.
double fontSize(const QWidget* widget, double x);

// The application font at a nominal pixel size grown by the text scale in
// force: the font of every text a page shows.
QFont font(double nominalPx, int weight = QFont::Normal);
// The application font at exactly this pixel size: for a size that is already
// scaled (fontSize(), another font's pixelSize()) or a text drawn inside a
// figure of fixed size.
QFont fontAt(double pixelSize, int weight = QFont::Normal);
// A nominal pixel size grown by the text scale (a style sheet's font-size).
double scaled(double nominalPx);

// A style-sheet colour text, "#RRGGBB" or "rgba(r, g, b, a)".
QString css(const QColor& color);

} // namespace KitMetrics
