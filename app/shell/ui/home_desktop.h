#pragma once

#include "shell/ui/drawer_calagem_controller.h"
#include "shell/ui/menu_item.h"
#include "shell/ui/side_menu.h"

#include <QList>
#include <QWidget>

class AppLocalizations;
class FeatureGrid;
class HomeController;
class PopupMenuButtonApp;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TapTarget;

// The home screen's layout: the side menu at the left; at the right the
// header (search field, user menu) above the dashboard (release notice,
// title, subtitle and the grid of feature cards). Everything is built again
// on each notification of the controller, each change of the search text
// and each change of language.
class HomeDesktop : public QWidget {
    Q_OBJECT
public:
    explicit HomeDesktop(HomeController* controller, QWidget* parent = nullptr);

    // The dashboard's cards in order: rows 9 to 11, the Brazilian reference
    // tools, only when `isBrazilian`.
    QList<MenuItem> getMenuItems(const AppLocalizations& texts, bool isBrazilian);
    // Lower case without accents, as the search compares titles.
    static QString normalize(const QString& text);

    QLineEdit* searchField() const { return m_search; }
    SideMenu* sideMenu() const { return m_sideMenu; }
    FeatureGrid* grid() const { return m_grid; }
    PopupMenuButtonApp* userMenu() const { return m_userMenu; }
    TapTarget* releaseNotice() const { return m_notice; }
    DrawerCalagemController& drawer() { return m_drawer; }

    void rebuild();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildDashboard();
    void runEntry(SideMenu::Entry which);
    void rebuildUserMenu(const AppLocalizations& texts);

    HomeController* m_controller;
    DrawerCalagemController m_drawer;
    SideMenu* m_sideMenu;
    QLineEdit* m_search = nullptr;
    QHBoxLayout* m_headerRow = nullptr;
    PopupMenuButtonApp* m_userMenu = nullptr;
    TapTarget* m_notice = nullptr;
    QLabel* m_noticeText = nullptr;
    QLabel* m_dashboardTitle = nullptr;
    QLabel* m_dashboardSubtitle = nullptr;
    FeatureGrid* m_grid = nullptr;
};
