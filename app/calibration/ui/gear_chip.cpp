/*
 * Draws a seeder gear as a cog icon with its tooth count in a badge, either as a clickable widget
 * or, through the static paint, straight onto any painter. The widget's paintEvent only forwards
 * its stored count, role and size to paint, so both paths draw the same way.
 */
#include "calibration/ui/gear_chip.h"

#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"

#include <QPainter>

GearChip::GearChip(int dentes, bool motora, int size, QWidget* parent)
    : QAbstractButton(parent), m_dentes(dentes), m_motora(motora), m_size(size)
{
    setObjectName(QStringLiteral("gearChip"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString::number(dentes));
    // The chip is 8 px wider than the cog: size 34 gives a 42 by 34 chip, with the cog filling its
    // left 34 px.
    setFixedSize(sizeHint());
}

QSize GearChip::sizeHint() const { return {m_size + 8, m_size}; }

void GearChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, QRectF(rect()), m_dentes, m_motora, m_size);
}

void GearChip::paint(QPainter& p, const QRectF& rect, int dentes, bool motora, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = motora ? Style::accent : Style::textFaint;
    // The icon is rendered at the device's pixel ratio so it stays sharp on high-density screens.
    // A painter with no device uses a ratio of 1.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap cog = MaterialIcon::pixmap(MaterialIcon::settings, size, color, dpr);
    p.drawPixmap(rect.topLeft(), cog);
    // The count in a round badge at the cog's lower right.
    const QString text = QString::number(dentes);
    QFont font = KitMetrics::fontAt(size * 0.3, QFont::Bold);
    p.setFont(font);
    // The badge is a circle at least 55% of size, widened to fit the text plus 6 px. For example,
    // size 34 gives at least 18.7 px, pinned to the rectangle's lower right corner.
    const double side = std::max<double>(size * 0.55, QFontMetricsF(font).horizontalAdvance(text) + 6);
    const QRectF badge(rect.right() - side, rect.bottom() - side, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(motora ? Style::accentDark : Style::textDark);
    p.drawEllipse(badge);
    p.setPen(Style::onAccent);
    p.drawText(badge, Qt::AlignCenter, text);
    p.restore();
}
