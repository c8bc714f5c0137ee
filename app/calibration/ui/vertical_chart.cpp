/*
 * Draws one vertical bar of a chart. The bar is filled from the bottom to the height that
 * CalcarioBandejaCalculo::alturaBarra derives from `fill`, and its label is turned by kAngle
 * beneath it. sizeHint reserves room for the turned label below the bar and to its left, and
 * paintEvent draws the outline, the fill and the label.
 */
#include "calibration/ui/vertical_chart.h"

#include "calibration/calcario_bandeja_calculo.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kAngle = -1.0874743800576923; // radians
constexpr int kBarWidth = 20;
constexpr int kLabelGap = 10;

QFont labelFont() { return KitMetrics::font(12); }

} // namespace

VerticalChart::VerticalChart(double fill, const QString& label, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_label(label)
{
    setToolTip(label);
}

QSize VerticalChart::sizeHint() const
{
    // The turned label needs room below the bar and to its left.
    const double text = QFontMetricsF(labelFont()).horizontalAdvance(m_label);
    // After turning, the label reaches down by its width times |sin(kAngle)|; the gap and an
    // 8-pixel margin are added to that.
    const int below = int(std::ceil(text * std::abs(std::sin(kAngle)))) + kLabelGap + 8;
    const int side = int(std::ceil(text * std::cos(kAngle)));
    return {std::max(kBarWidth + 16, side + kBarWidth / 2 + 8), int(kMaxHeight) + below};
}

void VerticalChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The bar sits 4 pixels from the right edge, leaving the width on its left for the label,
    // which rises to the left.
    const double x = width() - kBarWidth - 4.0;
    const QRectF frame(x, 0.5, kBarWidth, kMaxHeight);
    p.setPen(QPen(Style::border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 5, 5);
    // The clamp keeps the fill inside the frame; a height of 0 draws no fill at all.
    const double h = std::clamp(CalcarioBandejaCalculo::alturaBarra(m_fill), 0.0, kMaxHeight);
    if (h > 0) {
        QPainterPath fill;
        fill.addRoundedRect(QRectF(x, frame.bottom() - h, kBarWidth, h), 5, 5);
        p.fillPath(fill, Style::accent);
    }
    // The label ends under the bar's middle and rises to the left.
    p.setFont(labelFont());
    p.setPen(Style::textBody);
    p.translate(x + kBarWidth / 2.0, kMaxHeight + kLabelGap);
    p.rotate(kAngle * 180 / M_PI);
    const double text = QFontMetricsF(p.font()).horizontalAdvance(m_label);
    // Drawing at -text makes the label end at the turned origin under the bar's middle; half the
    // ascent moves its baseline down so the text sits across that point.
    p.drawText(QPointF(-text, QFontMetricsF(p.font()).ascent() / 2), m_label);
}
