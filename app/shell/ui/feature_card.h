#pragma once

#include "kit/tap_target.h"
#include "shell/ui/menu_item.h"

// One card of the dashboard: the icon on a tinted disc, the title, the
// description and the access link, in the item's colour. The grid gives each
// card at least neededHeight(), so no text is cut at any text scale. A tap anywhere runs the item's action. A disabled item
// is drawn greyed and ignores taps.
class FeatureCard : public TapTarget {
    Q_OBJECT
public:
    FeatureCard(MenuItem item, QString accessText, QWidget* parent = nullptr);

    const MenuItem& item() const { return m_item; }
    // The title and description as drawn (line breaks as single spaces).
    QString shownTitle() const;
    QString shownDescription() const;

    // The height at which the whole title and description fit above the link
    // in a card of this width.
    int neededHeight(int width) const;
    // True when the card's own size holds all of its text.
    bool textFits() const { return neededHeight(width()) <= height(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MenuItem m_item;
    QString m_access;
    bool m_hover = false;
};
