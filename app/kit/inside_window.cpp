#include "kit/inside_window.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

InsideWindow::InsideWindow(QWidget* popup, QWidget* owner) : QObject(popup), m_owner(owner) {}

void InsideWindow::keep(QWidget* popup, QWidget* owner)
{
    if (!popup || !owner)
        return;
    popup->installEventFilter(new InsideWindow(popup, owner));
}

QRect InsideWindow::placed(const QRect& popup, const QRect& window)
{
    if (!window.isValid())
        return popup;
    const int x = std::max(window.left(), std::min(popup.left(), window.right() + 1 - popup.width()));
    const int y = std::max(window.top(), std::min(popup.top(), window.bottom() + 1 - popup.height()));
    return QRect(QPoint(x, y), popup.size());
}

bool InsideWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && m_owner) {
        auto* popup = static_cast<QWidget*>(watched);
        const QWidget* window = m_owner->window();
        const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QRect inside = placed(popup->geometry(), area);
        if (inside.topLeft() != popup->geometry().topLeft())
            popup->move(inside.topLeft());
    }
    return false;
}
