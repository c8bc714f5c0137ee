#pragma once

#include "kit/material_icon.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The green bar at the top of a page: a back arrow when there is somewhere to
// go back to, the title (or a widget in its place) and the action icons.
class AppBarApp : public QWidget {
    Q_OBJECT
public:
    explicit AppBarApp(const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QLabel* titleLabel() const { return m_title; }
    // Shows the widget in the title's place (null: the title again).
    void setTitleWidget(QWidget* widget);

    // A white icon at the right end, in the order added.
    QToolButton* addAction(MaterialIcon::Code icon, const QString& toolTip, std::function<void()> onTriggered);
    void clearActions();
    // Any widget at the right end (a popup menu, for instance).
    void addActionWidget(QWidget* widget);

    // The back arrow: shown by default when the page can go back (or inside
    // a dialog, where it closes the dialog). onBack replaces what it does.
    void setAutomaticallyImplyLeading(bool imply);
    void setOnBack(std::function<void()> onBack);
    QToolButton* backButton() const { return m_back; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateLeading();
    void goBack();
    void updateFonts();

    QToolButton* m_back;
    QLabel* m_title;
    QWidget* m_titleWidget = nullptr;
    QHBoxLayout* m_row;
    QHBoxLayout* m_actions;
    bool m_implyLeading = true;
    std::function<void()> m_onBack;
};

// A white icon button of the app bar's kind.
QToolButton* makeAppBarButton(QWidget* parent, MaterialIcon::Code icon, const QString& toolTip);
