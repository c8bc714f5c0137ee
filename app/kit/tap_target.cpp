#include "kit/tap_target.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
