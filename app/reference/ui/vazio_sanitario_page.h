#pragma once

#include "kit/scaffold_app.h"

#include <qcoro/qcorotask.h>

class VazioSanitarioController;
class QScrollArea;

// The sanitary-void tool: the ordinance document, the state and, where the
// state has several regions, the city; then the period with its calendar.
class VazioSanitarioPage : public ScaffoldApp {
    Q_OBJECT
public:
    // `controller` null: the page makes its own, reading the application's assets.
    explicit VazioSanitarioPage(VazioSanitarioController* controller = nullptr, QWidget* parent = nullptr);
    VazioSanitarioController* controller() const { return m_controller; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void install(QWidget* content);
    QCoro::Task<> selectDocumento();
    QCoro::Task<> selectEstado();
    QCoro::Task<> selectCidade();

    VazioSanitarioController* m_controller;
    QScrollArea* m_scroll;
    bool m_started = false;
};
