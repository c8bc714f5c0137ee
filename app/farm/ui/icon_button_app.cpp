/*
 * Paints a button as a centred 26-pixel icon with its caption below, both in the on-accent colour,
 * and sizes itself from the caption.
 */
#include "farm/ui/icon_button_app.h"

#include "kit/style.h"
#include "kit/kit_metrics.h"

#include <QPainter>

IconButtonApp::IconButtonApp(MaterialIcon::Code icon, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize IconButtonApp::sizeHint() const
{
    const QFontMetrics fm(KitMetrics::font(11));
    // Width is the caption plus 8 pixels each side, never under 64; height stacks a 4 top margin,
    // the 26 icon, a 4 gap, the text height and 8 below.
    return {std::max(64, fm.horizontalAdvance(text()) + 16), 26 + 4 + fm.height() + 8};
}

void IconButtonApp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // While pressed, a translucent rounded rectangle (alpha 51 of 255) fills the whole button
    // behind the icon.
    if (isDown()) {
        p.setBrush(Style::withAlpha(Style::onAccent, 51));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(rect(), 6, 6);
    }
    const int icon = 26;
    const QPixmap glyph = MaterialIcon::pixmap(m_icon, icon, Style::onAccent, devicePixelRatioF());
    p.drawPixmap(QRect((width() - icon) / 2, 4, icon, icon), glyph);
    p.setFont(KitMetrics::font(11));
    p.setPen(Style::onAccent);
    p.drawText(QRect(0, 4 + icon + 2, width(), height() - icon - 6), Qt::AlignHCenter | Qt::AlignTop, text());
}
