/*
 * Builds the reference-band scale in two steps. geometry() turns the bounds and the value into
 * range, stops, marker colour and offset without drawing. make() formats the labels and captures
 * that geometry in a canvas callback that draws it, then stacks a space, the optional caption and
 * the canvas in a column.
 */
#include "report/report_scale.h"

#include "common/double_format.h"
#include "report/report_canvas.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_gradient.h"
#include "report/report_space.h"
#include "report/report_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ReportScale {

namespace {
constexpr double kMarcador = 20;      // the coloured square
constexpr double kMarcadorFundo = 24; // with its white backing
constexpr double kMargemBarra = 12;   // free space each side of the bar
constexpr double kLivreAbaixo = 20;
constexpr double kLinhaRotulos = 12; // the row of the two bound labels
constexpr double kFonte = 10;
} // namespace

Geometry geometry(double hi, double lo, std::optional<double> value, const Options& options)
{
    Geometry g;
    double span = hi - lo;
    // A band that is empty, reversed, NaN or infinite falls back to span 1, so the scale keeps its
    // width and the offset below never divides by zero. For hi = lo = 5, the scale runs from 4 to
    // 6.
    if (!(span > 0) || !std::isfinite(span))
        span = 1;
    g.min = lo - span;
    g.max = hi + span;
    if (lo != 0)
        g.stops = {ReportColors::red, ReportColors::yellow, ReportColors::green, ReportColors::yellow, ReportColors::red};
    else
        g.stops = {ReportColors::white, ReportColors::white, ReportColors::green, ReportColors::yellow,
                   ReportColors::red};
    const bool hasValue = value && std::isfinite(*value);
    if (!hasValue) {
        if (options.markerWithoutValue)
            g.marker = ReportColors::red;
        return g;
    }
    const double v = *value;
    if (options.fill == MarkerFill::band)
        g.marker = v >= lo && v <= hi ? ReportColors::green : ReportColors::red;
    else
        g.marker = ReportGradient::colorAt(g.stops, g.max, g.min, v);
    // The value is clamped, so a far-off value sits at an end. Worked: lo 2 and hi 4 give min 0
    // and max 6, and a value of 3 on a 228.5-wide bar lands at 3 × 228.5 / 6 = 114.25, the middle.
    g.offset = (std::clamp(v, g.min, g.max) - g.min) * options.barWidth / (g.max - g.min);
    // Black digits only on a light gradient colour; band-fill markers keep white digits.
    g.blackText = options.fill == MarkerFill::gradient && ReportGradient::luminance(*g.marker) > 0.7;
    return g;
}

ReportBlockPtr make(const QString& caption, double hi, double lo, std::optional<double> value, const QString& localeName,
                    const Options& options)
{
    const Geometry g = geometry(hi, lo, value, options);
    const bool hasValue = value && std::isfinite(*value);
    const QString loText = DoubleFormat::toFormatWithFixedTwoDecimals(lo, localeName);
    const QString hiText = DoubleFormat::toFormatWithFixedTwoDecimals(hi, localeName);
    const QString marker = hasValue ? DoubleFormat::toFormatWithOneDecimal(*value, localeName) : QString();
    const double barWidth = options.barWidth;
    const double barHeight = options.barHeight;

    const double width = barWidth + 2 * kMargemBarra;
    // The label row, 3 for the ticks, 1 for the axis, a 2-point gap, the bar, and the free space
    // below where the marker stands.
    const double height = kLinhaRotulos + 3 + 1 + 2 + barHeight + kLivreAbaixo;
    auto canvas = ReportCanvas::make(
        height,
        [g, loText, hiText, marker, barWidth, barHeight](QPainter& p, const QSizeF&) {
            const double x0 = kMargemBarra;
            // The bar is cut in thirds, so ticks 1 and 2 fall on lo and hi, the edges of the band.
            const double step = barWidth / 3;
            // Bound labels over the inner ticks.
            const ReportTextStyle small = ReportTextStyle::of(kFonte - 1);
            for (int k = 1; k <= 2; ++k) {
                ReportText text(k == 1 ? loText : hiText, small, Qt::AlignHCenter);
                const double w = text.naturalWidth(200, p.device());
                text.paint(p, QRectF(x0 + k * step - w / 2, 0, w, kLinhaRotulos));
            }
            // Ticks on min, lo, hi and max, then the axis.
            double y = kLinhaRotulos;
            for (int k = 0; k <= 3; ++k) {
                // Ticks are 1 wide and centred on their place, clamped so the end ticks stay
                // inside the bar.
                const double x = std::clamp(x0 + k * step - 0.5, x0, x0 + barWidth - 1);
                p.fillRect(QRectF(x, y, 1, 3), Qt::black);
            }
            y += 3;
            p.fillRect(QRectF(x0, y, barWidth, 1), Qt::black);
            y += 1 + 2;
            QLinearGradient gradient(QPointF(x0, 0), QPointF(x0 + barWidth, 0));
            for (int i = 0; i < g.stops.size(); ++i)
                gradient.setColorAt(double(i) / (g.stops.size() - 1), g.stops[i]);
            p.fillRect(QRectF(x0, y, barWidth, barHeight), gradient);
            if (!g.marker)
                return;
            // The marker, standing on the bottom of the bar area.
            const double top = y + barHeight + kLivreAbaixo - kMarcadorFundo;
            // offset is measured from the bar's left end, so adding the margin puts the backing's
            // centre on the value.
            const QRectF backing(g.offset + kMargemBarra - kMarcadorFundo / 2, top, kMarcadorFundo, kMarcadorFundo);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(backing, 12, 12);
            // The 2-point inset leaves a white ring; the disc is drawn half a point further in,
            // keeping its 1-point outline inside that ring.
            const QRectF disc = backing.adjusted(2, 2, -2, -2);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(*g.marker);
            p.drawRoundedRect(disc.adjusted(0.5, 0.5, -0.5, -0.5), kMarcador / 2, kMarcador / 2);
            p.restore();
            if (marker.isEmpty())
                return;
            ReportText number(marker, ReportTextStyle::of(9, true, g.blackText ? Qt::black : Qt::white),
                              Qt::AlignHCenter);
            number.setShrinkToFit(true);
            number.paint(p, disc.adjusted(2, 2, -2, -2));
        },
        width);
    QList<ReportColumn::Item> items;
    items.append(ReportColumn::Item{ReportSpace::make(4), {}});
    if (!caption.isEmpty()) {
        items.append(ReportColumn::Item{ReportText::make(caption, ReportTextStyle::of(kFonte)), Qt::AlignHCenter});
        items.append(ReportColumn::Item{ReportSpace::make(4), {}});
    }
    items.append(ReportColumn::Item{canvas, Qt::AlignHCenter});
    return ReportColumn::make(items);
}

} // namespace ReportScale
