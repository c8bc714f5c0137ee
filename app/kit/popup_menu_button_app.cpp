#include "kit/popup_menu_button_app.h"

#include "common/app_colors.h"

#include <QMenu>
#include <QTimer>

PopupMenuButtonApp::PopupMenuButtonApp(QList<PopupItem> items, QWidget* parent, std::optional<QIcon> icon,
                                       std::optional<QColor> color, double size)
    : QToolButton(parent), m_items(std::move(items)), m_color(color.value_or(AppColors::grey)), m_size(qRound(size))
{
    setObjectName(QStringLiteral("popupMenuButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 4px; }"
                                 "QToolButton::menu-indicator { image: none; width: 0; }"));
    if (icon) {
        setIcon(*icon);
    } else {
        setIcon(MaterialIcon::icon(MaterialIcon::moreVert, m_size, m_color));
        setIconSize(QSize(m_size, m_size));
    }

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("popupMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: white; border: 1px solid #E0E0E0; padding: 8px 0; }"
                                         "QMenu::item { min-height: 48px; padding: 0 24px 0 16px; color: #212121; }"
                                         "QMenu::item:selected { background: #F0F0F0; }"
                                         "QMenu::icon { padding-left: 16px; }"));
    for (const PopupItem& item : m_items) {
        QAction* action = item.icon ? m_menu->addAction(MaterialIcon::icon(*item.icon, 20, AppColors::grey), item.title)
                                    : m_menu->addAction(item.title);
        const std::function<void()> onTap = item.onTap;
        // The entry runs once the menu has closed.
        connect(action, &QAction::triggered, this, [this, onTap] {
            if (onTap)
                QTimer::singleShot(0, this, onTap);
        });
    }
    setMenu(m_menu);
}
