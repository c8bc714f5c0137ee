/*
 * Paints a floating action button itself: a 56-pixel accent circle with a centred icon or, once it
 * has a label, a 48-pixel-high pill holding the icon and the label. isExtended, a non-empty text,
 * picks the shape in both sizeHint and paintEvent. setLabel refits the fixed size after each label
 * change.
 */
#include "kit/floating_action_button_app.h"

#include "kit/kit_metrics.h"
#include "kit/style.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

FloatingActionButtonApp::FloatingActionButtonApp(MaterialIcon::Code icon, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setObjectName(QStringLiteral("floatingActionButton"));
    // The text is still empty here, so this is the 56 by 56 circle; the labelled constructor
    // resizes it afterwards through setLabel.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 6);
    shadow->setColor(Style::shade(80));
    setGraphicsEffect(shadow);
}

FloatingActionButtonApp::FloatingActionButtonApp(MaterialIcon::Code icon, const QString& label, QWidget* parent)
    : FloatingActionButtonApp(icon, parent)
{
    setLabel(label);
}

namespace {

constexpr int kExtendedHeight = 48;
constexpr int kExtendedPadding = 20;
constexpr int kExtendedIcon = 22;
constexpr int kExtendedGap = 8;

QFont labelFont() { return KitMetrics::font(15, QFont::DemiBold); }

} // namespace

void FloatingActionButtonApp::setLabel(const QString& label)
{
    // The widget carries the font its label is painted in, at today's text scale.
    setFont(labelFont());
    setText(label);
    setAccessibleName(label);
    const QRect before = geometry();
    setFixedSize(sizeHint());
    // A 56 by 56 button at x 300, y 500 that becomes 170 by 48 moves to x 186, y 508, so its right
    // edge stays at 355 and its bottom at 555.
    if (before.isValid() && isVisible())
        move(before.right() + 1 - width(), before.bottom() + 1 - height());
}

QSize FloatingActionButtonApp::sizeHint() const
{
    if (!isExtended())
        return {56, 56};
    // Measured with labelFont, the same font paintEvent draws with, so the width fits the drawn
    // text: 20 + 22 + 8 + text + 20, which is 170 for a 100-pixel label.
    const int textWidth = QFontMetrics(labelFont()).horizontalAdvance(text());
    return {kExtendedPadding + kExtendedIcon + kExtendedGap + textWidth + kExtendedPadding, kExtendedHeight};
}

void FloatingActionButtonApp::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FloatingActionButtonApp::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FloatingActionButtonApp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor fill = Style::accent;
    // Hover darkens only the pill; a press darkens both shapes.
    if (isDown() || (isExtended() && m_hover))
        fill = Style::accentDark;
    p.setBrush(fill);
    if (isExtended()) {
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(pill, 16, 16);
        if (hasFocus()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Style::withAlpha(Style::onAccent, 160), 2));
            // The focus ring sits 3 pixels inside the pill with a 13-pixel radius (16 less 3), so
            // it runs parallel to the edge.
            p.drawRoundedRect(pill.adjusted(3, 3, -3, -3), 13, 13);
        }
        const QPixmap icon = MaterialIcon::pixmap(m_icon, kExtendedIcon, Style::onAccent, devicePixelRatioF());
        p.drawPixmap(kExtendedPadding, (height() - kExtendedIcon) / 2, icon);
        p.setFont(labelFont());
        p.setPen(Style::onAccent);
        const int x = kExtendedPadding + kExtendedIcon + kExtendedGap;
        // The text box starts after the padding, icon and gap, at x 50. It is two pixels wider
        // than the space before the right padding: 102 pixels on a 170-wide button.
        p.drawText(QRect(x, 0, width() - x - kExtendedPadding + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        return;
    }
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Style::withAlpha(Style::onAccent, 160), 2));
        p.drawEllipse(rect().adjusted(4, 4, -4, -4));
    }
    const QPixmap icon = MaterialIcon::pixmap(m_icon, 24, Style::onAccent, devicePixelRatioF());
    p.drawPixmap((width() - 24) / 2, (height() - 24) / 2, icon);
}
