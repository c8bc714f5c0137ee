#pragma once

#include "farm/ui/config_relatorio_controller.h"
#include "kit/scaffold_app.h"

#include <QPointer>

class QLabel;

// The report settings page: customisation on or off, the logo and the
// professional's data. Opened from the side menu.
class ConfigRelatorioPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ConfigRelatorioPage(QWidget* parent = nullptr,
                                 ConfigRelatorioController::Services services = {});

    ConfigRelatorioController* controller() const { return m_controller; }
    // What the body shows now (rebuilt on every change of the controller).
    QWidget* content() const { return m_content; }

private:
    void rebuild();
    QWidget* buildForm();
    QWidget* buildLogo(QWidget* parent);
    QCoro::Task<> save();

    ConfigRelatorioController* m_controller;
    QWidget* m_host;
    QPointer<QWidget> m_content;
    bool m_watched = false;
    bool m_failureShown = false;
};
