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
    setFixedSize(sizeHint());
}

QSize GearChip::sizeHint() const { return {m_size + 8, m_size}; }

void GearChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_motora ? Style::accent : Style::textFaint;
    const QPixmap cog = MaterialIcon::pixmap(MaterialIcon::settings, m_size, color, devicePixelRatioF());
    p.drawPixmap(QPointF(0, 0), cog);
    // The count in a round badge at the cog's lower right.
    const QString text = QString::number(m_dentes);
    QFont font = KitMetrics::fontAt(m_size * 0.3, QFont::Bold);
    p.setFont(font);
    const double side = std::max<double>(m_size * 0.55, QFontMetricsF(font).horizontalAdvance(text) + 6);
    const QRectF badge(width() - side, height() - side, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(m_motora ? Style::accentDark : Style::textDark);
    p.drawEllipse(badge);
    p.setPen(Style::onAccent);
    p.drawText(badge, Qt::AlignCenter, text);
}
