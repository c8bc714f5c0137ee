#pragma once

#include "kit/material_icon.h"
#include "kit/tap_target.h"

class QLabel;

// One entry of the side menu: a small icon on a tinted rounded square, the
// title and a chevron. Disabled, it is drawn greyed and ignores taps.
class SideMenuEntry : public TapTarget {
    Q_OBJECT
public:
    SideMenuEntry(MaterialIcon::Code icon, const QColor& color, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcons();

    MaterialIcon::Code m_icon;
    QColor m_color;
    QLabel* m_square;
    QLabel* m_title;
    QLabel* m_chevron;
};
