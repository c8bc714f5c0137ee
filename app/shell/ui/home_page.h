#pragma once

#include <QWidget>

class HomeController;
class HomeDesktop;

// The hub of the application, opened after every sign-in. Each new home
// screen has a new controller, whose checks (version, review prompt, in-app
// update) run again.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);

    HomeController* controller() const { return m_controller; }
    HomeDesktop* desktop() const { return m_desktop; }

private:
    HomeController* m_controller;
    HomeDesktop* m_desktop;
};
