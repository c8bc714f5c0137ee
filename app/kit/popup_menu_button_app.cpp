/*
 * A borderless tool button, showing drawn three dots or a given icon, that opens a menu built from
 * PopupItem entries. The menu is built once in the constructor, owned by the button, and placed by
 * InsideWindow::popup against the button's global rectangle. Each entry's action defers its
 * callback through a zero-delay timer bound to the owner. The callback therefore runs after the
 * menu has closed, and not at all once the owner is destroyed.
 */
#include "kit/popup_menu_button_app.h"

#include "kit/inside_window.h"
#include "kit/style.h"

#include <QMenu>
#include <QTimer>

PopupMenuButtonApp::PopupMenuButtonApp(QList<PopupItem> items, QWidget* parent, std::optional<QIcon> icon,
                                       std::optional<QColor> color, double size)
    : QToolButton(parent), m_items(std::move(items)), m_color(color.value_or(Style::iconQuiet)), m_size(qRound(size))
{
    setObjectName(QStringLiteral("popupMenuButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // The menu-indicator rule removes the arrow a tool button shows when it has a menu.
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 4px; }"
                                 "QToolButton::menu-indicator { image: none; width: 0; }"));
    if (icon) {
        // A supplied icon keeps the button's default icon size; m_size only sizes the drawn dots.
        setIcon(*icon);
    } else {
        setIcon(MaterialIcon::icon(MaterialIcon::moreVert, m_size, m_color));
        setIconSize(QSize(m_size, m_size));
    }

    m_menu = makeMenu(m_items, this);
    // Opened here rather than by the tool button, which would place it by the
    // screen alone.
    connect(this, &QToolButton::clicked, this,
            [this] { InsideWindow::popup(m_menu, QRect(mapToGlobal(QPoint(0, 0)), this->size()), this); });
}

QMenu* PopupMenuButtonApp::makeMenu(const QList<PopupItem>& items, QWidget* owner)
{
    // The menu is a child of owner, so it is deleted with it.
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("popupMenu"));
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; padding: 8px 0; }"
                                       "QMenu::item { min-height: 48px; padding: 0 24px 0 16px; color: %3; }"
                                       "QMenu::item:disabled { color: %5; }"
                                       "QMenu::item:selected { background: %4; }"
                                       "QMenu::icon { padding-left: 16px; }")
                            .arg(Style::css(Style::surface), Style::css(Style::divider), Style::css(Style::textStrong),
                                 Style::css(Style::surfacePressed), Style::css(Style::textDisabled)));
    for (const PopupItem& item : items) {
        QAction* action = item.icon ? menu->addAction(MaterialIcon::icon(*item.icon, 20, Style::iconQuiet), item.title)
                                    : menu->addAction(item.title);
        action->setEnabled(item.enabled);
        // The callback is copied into the lambda so it does not depend on the items list living
        // on.
        const std::function<void()> onTap = item.onTap;
        // The entry runs once the menu has closed.
        QObject::connect(action, &QAction::triggered, owner, [owner, onTap] {
            // A null callback is skipped; singleShot with owner as context drops the call if owner
            // is gone first.
            if (onTap)
                QTimer::singleShot(0, owner, onTap);
        });
    }
    InsideWindow::keep(menu, owner);
    return menu;
}
