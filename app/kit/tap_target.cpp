#include "kit/tap_target.h"

#include "kit/style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TapTarget::TapTarget(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TapTarget::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit tapped();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void TapTarget::keyPressEvent(QKeyEvent* event)
{
    if (isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        emit tapped();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TapTarget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    }
    QFrame::changeEvent(event);
}

void TapTarget::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // A click gives the focus too; only the keyboard's needs showing.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    update();
}

void TapTarget::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void TapTarget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_keyboardFocus || !hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Style::accent, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}
