/*
 * Keeps popups inside their owner's window. The static helpers compute global positions, flipping
 * a popup above its anchor when it does not fit below and clamping it inside the window. keep()
 * attaches a filter object to a popup, and each time the popup shows the filter moves it back
 * inside.
 */
#include "kit/inside_window.h"

#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

// Parented to the popup, so the filter is deleted with it. The QPointer becomes null if the owner
// goes first, and then the filter does nothing.
InsideWindow::InsideWindow(QWidget* popup, QWidget* owner) : QObject(popup), m_owner(owner) {}

void InsideWindow::keep(QWidget* popup, QWidget* owner)
{
    if (!popup || !owner)
        return;
    popup->installEventFilter(new InsideWindow(popup, owner));
}

QRect InsideWindow::area(const QWidget* owner)
{
    if (!owner)
        return {};
    const QWidget* window = owner->window();
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

QPoint InsideWindow::position(const QSize& size, const QRect& anchor, const QRect& window)
{
    // QRect's bottom() is inclusive, so bottom() + 1 is the first row below the anchor.
    QPoint at(anchor.left(), anchor.bottom() + 1);
    // The popup flips only when it overflows below and fits above. With a window spanning rows 0
    // to 599, an anchor from 500 to 519 and a height of 150, it would end at 670, which is past
    // 600, and 350 is at least 0, so y becomes 350.
    if (window.isValid() && at.y() + size.height() > window.bottom() + 1 && anchor.top() - size.height() >= window.top())
        at.setY(anchor.top() - size.height());
    return placed(QRect(at, size), window).topLeft();
}

void InsideWindow::popup(QMenu* menu, const QRect& anchor, QWidget* owner)
{
    if (!menu)
        return;
    // Polishing first gives the size hint the style's final metrics.
    menu->ensurePolished();
    menu->popup(position(menu->sizeHint(), anchor, area(owner)));
}

QRect InsideWindow::placed(const QRect& popup, const QRect& window)
{
    if (!window.isValid())
        return popup;
    // Clamps into the window. For a window from 0 to 999, a popup at x 900 and 200 wide moves to x
    // 800. One wider than the window stays on the left edge, because the max is taken last.
    const int x = std::max(window.left(), std::min(popup.left(), window.right() + 1 - popup.width()));
    const int y = std::max(window.top(), std::min(popup.top(), window.bottom() + 1 - popup.height()));
    return QRect(QPoint(x, y), popup.size());
}

bool InsideWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && m_owner) {
        auto* popup = static_cast<QWidget*>(watched);
        const QRect inside = placed(popup->geometry(), area(m_owner));
        if (inside.topLeft() != popup->geometry().topLeft())
            popup->move(inside.topLeft());
    }
    // The event is never consumed.
    return false;
}
