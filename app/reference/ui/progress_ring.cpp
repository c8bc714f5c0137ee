/*
 * Draws a fixed 80 by 80 ring: a full track circle, then an accent arc for the fraction, then the
 * text centred and shrunk to fit. setProgress stores both values and schedules a repaint.
 */
#include "reference/ui/progress_ring.h"

#include "kit/style.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSize = 80;
constexpr int kStroke = 8;
} // namespace

ProgressRing::ProgressRing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressRing"));
    setFixedSize(kSize, kSize);
}

void ProgressRing::setProgress(double fraction, const QString& text)
{
    // NaN and infinities become 0, as do negatives; values above 1 are kept and capped only when
    // drawing.
    m_fraction = std::isfinite(fraction) ? std::max(0.0, fraction) : 0.0;
    m_text = text;
    update();
}

QSize ProgressRing::sizeHint() const { return {kSize, kSize}; }

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is inset by half the stroke so the 8px pen stays inside the widget: the ring
    // runs from 4 to 76.
    const QRectF ring = QRectF(rect()).adjusted(kStroke / 2.0, kStroke / 2.0, -kStroke / 2.0, -kStroke / 2.0);
    QPen track(Style::divider, kStroke);
    p.setPen(track);
    p.drawEllipse(ring);
    QPen progress(Style::accent, kStroke);
    progress.setCapStyle(Qt::FlatCap);
    p.setPen(progress);
    // Qt angles are sixteenths of a degree, so 0.25 gives 1440. Starting at 90° (twelve o'clock)
    // with a negative span draws clockwise.
    const int span = int(std::round(std::min(m_fraction, 1.0) * 360 * 16));
    if (span > 0)
        p.drawArc(ring, 90 * 16, -span);
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    // A long text (three digits and two decimals) shrinks to stay inside the ring.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(m_text) > width() - 2 * kStroke - 4)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Style::accent);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}
