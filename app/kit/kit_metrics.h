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

// The application font at the given pixel size and weight.
QFont font(double pixelSize, int weight = QFont::Normal);

// A style-sheet colour text, "#RRGGBB" or "rgba(r, g, b, a)".
QString css(const QColor& color);

} // namespace KitMetrics
