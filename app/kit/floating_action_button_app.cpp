#include "kit/floating_action_button_app.h"

#include "kit/style.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

FloatingActionButtonApp::FloatingActionButtonApp(MaterialIcon::Code icon, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setObjectName(QStringLiteral("floatingActionButton"));
    setFixedSize(56, 56);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 6);
    shadow->setColor(Style::shade(80));
    setGraphicsEffect(shadow);
}

QSize FloatingActionButtonApp::sizeHint() const { return {56, 56}; }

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
    if (isDown())
        fill = Style::accentDark;
    p.setBrush(fill);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Style::withAlpha(Style::onAccent, 160), 2));
        p.drawEllipse(rect().adjusted(4, 4, -4, -4));
    }
    const QPixmap icon = MaterialIcon::pixmap(m_icon, 24, Style::onAccent, devicePixelRatioF());
    p.drawPixmap((width() - 24) / 2, (height() - 24) / 2, icon);
}
