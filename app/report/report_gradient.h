#pragma once

#include <QColor>
#include <QList>

// Colours of a left-to-right gradient of evenly spaced stops.
namespace ReportGradient {

// The colour at `value` on a scale from `min` to `max`: t = (value − min) /
// (max − min) clamped to [0, 1]; between the two stops around t, each of red,
// green and blue is mixed in proportion; opaque. A value that is not a
// number, or a scale without width, gives the first stop.
QColor colorAt(const QList<QColor>& stops, double max, double min, double value);

// Relative luminance 0.2126 R + 0.7152 G + 0.0722 B, channels from 0 to 1.
double luminance(const QColor& color);

} // namespace ReportGradient
