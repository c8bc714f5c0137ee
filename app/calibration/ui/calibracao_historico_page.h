#pragma once

#include "kit/scaffold_app.h"

class CalibracaoHistoricoController;
class QStackedWidget;
class RecordListView;
class QLabel;

// "My Calibrations": the stored sprayer calibrations, newest first, and the
// button that starts a new one.
class CalibracaoHistoricoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalibracaoHistoricoPage(QWidget* parent = nullptr);
    CalibracaoHistoricoController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();

    CalibracaoHistoricoController* m_controller;
    QStackedWidget* m_stack;
    RecordListView* m_list;
    QLabel* m_empty;
};
