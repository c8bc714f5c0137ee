#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QMenu;
class QWidget;

// Keeps a popup (a menu, a small window) inside the window it belongs to: the
// platform only keeps it on the screen, so a menu opened near the window's
// right edge would hang past it. Each time the popup shows it is moved back in.
class InsideWindow : public QObject {
    Q_OBJECT
public:
    // Watches `popup` for as long as it lives; `owner` is any widget of the window.
    static void keep(QWidget* popup, QWidget* owner);

    // Opens the menu under `anchor` (global; above it when there is no room
    // below), already placed inside the owner's window: a menu that fades in
    // shows its picture where it was placed first, before any move.
    static void popup(QMenu* menu, const QRect& anchor, QWidget* owner);
    // Where a popup of `size` opened at `anchor` goes inside `window` (all global).
    static QPoint position(const QSize& size, const QRect& anchor, const QRect& window);
    // The owner's window, in global coordinates.
    static QRect area(const QWidget* owner);

    // Where a popup of the given global geometry goes so that it lies inside
    // `window` (global too). One larger than the window keeps its left or top
    // edge on the window's.
    static QRect placed(const QRect& popup, const QRect& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InsideWindow(QWidget* popup, QWidget* owner);
    QPointer<QWidget> m_owner;
};
