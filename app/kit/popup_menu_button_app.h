#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QList>
#include <QToolButton>

#include <functional>
#include <optional>

class QMenu;

// One entry of a popup menu: its title, what it does, an optional icon, and
// whether it can be chosen now.
struct PopupItem {
    QString title;
    std::function<void()> onTap;
    std::optional<MaterialIcon::Code> icon;
    bool enabled = true;
};

// The three-dot menu of cards and headers. Choosing an entry closes the menu
// and then runs the entry; closing the menu without a choice runs nothing.
class PopupMenuButtonApp : public QToolButton {
    Q_OBJECT
public:
    // Without an icon the button shows vertical three dots of `size` in
    // `color` (grey when none is given).
    explicit PopupMenuButtonApp(QList<PopupItem> items, QWidget* parent = nullptr,
                                std::optional<QIcon> icon = std::nullopt, std::optional<QColor> color = std::nullopt,
                                double size = 25);

    QMenu* popupMenu() const { return m_menu; }

    // The menu of these entries, in the kit's look: an entry runs once the
    // menu has closed, in the context of `owner` (nothing when it is gone).
    static QMenu* makeMenu(const QList<PopupItem>& items, QWidget* owner);
    QColor iconColor() const { return m_color; }
    int iconExtent() const { return m_size; }

private:
    QMenu* m_menu;
    QList<PopupItem> m_items;
    QColor m_color;
    int m_size;
};
