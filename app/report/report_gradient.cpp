/*
 * Maps a value onto evenly spaced colour stops by linear mixing, and computes relative luminance
 * from the RGB channels.
 */
#include "report/report_gradient.h"

#include <algorithm>
#include <cmath>

namespace ReportGradient {

QColor colorAt(const QList<QColor>& stops, double max, double min, double value)
{
    if (stops.isEmpty())
        return QColor(0, 0, 0);
    if (stops.size() == 1 || !std::isfinite(value) || !std::isfinite(max) || !std::isfinite(min) || max <= min)
        return stops.first();
    const double t = std::clamp((value - min) / (max - min), 0.0, 1.0);
    const int segments = int(stops.size()) - 1;
    const double step = 1.0 / segments;
    // The min keeps t = 1 in the last segment. With 3 stops and a value at the max, t = 1 and step
    // = 0.5, so floor gives 2, capped to 1; s = 1 gives the last stop.
    const int i = std::min(int(std::floor(t / step)), segments - 1);
    const double s = (t - i * step) / step;
    const QColor& a = stops[i];
    const QColor& b = stops[i + 1];
    const auto mix = [s](float x, float y) { return float(x * (1 - s) + y * s); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

double luminance(const QColor& color)
{
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

} // namespace ReportGradient
