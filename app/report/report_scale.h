#pragma once

#include "report/report_block.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// A value drawn on a coloured scale against its reference band [lo, hi]: the
// scale runs from lo − w to hi + w (w = hi − lo), so the band is its middle
// third; bound labels over the inner ticks, an axis, a gradient bar (red,
// yellow, green, yellow, red; white for the first two when lo is 0) and a
// rounded marker holding the value at its place, clamped to the ends.
namespace ReportScale {

enum class MarkerFill {
    gradient, // the bar's colour at the value's place
    band,     // green inside the band (bounds included), red outside
};

struct Options {
    double barWidth = 228.5;
    double barHeight = 10;
    MarkerFill fill = MarkerFill::gradient;
    // A value that is not a number: no marker, or a red one at the left end.
    bool markerWithoutValue = false;
};

struct Geometry {
    double min = 0;
    double max = 0;
    QList<QColor> stops;
    std::optional<QColor> marker; // none: no marker
    double offset = 0;            // marker centre along the bar, from its left end
    bool blackText = false;       // the number inside the marker
};

// `hi` before `lo`. A band without width is drawn with a span of 1.
Geometry geometry(double hi, double lo, std::optional<double> value, const Options& options);

// The scale block: an optional caption line (10 pt, centred), then the
// drawing. The numbers are written in the language of `localeName`.
ReportBlockPtr make(const QString& caption, double hi, double lo, std::optional<double> value,
                    const QString& localeName, const Options& options);

} // namespace ReportScale
