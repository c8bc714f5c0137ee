#pragma once

#include "kit/scaffold_app.h"

class HistoricoCalagemController;
class QStackedWidget;
class RecordListView;

// The liming history (the home screen's liming card): the saved limings as
// one timeline, newest first; "Adicionar Calagem" starts a new liming.
class HistoricoCalagemPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HistoricoCalagemPage(QWidget* parent = nullptr);
    HistoricoCalagemController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();
    HistoricoCalagemController* m_controller;
    QStackedWidget* m_stack;
    QWidget* m_loading;
    class QLabel* m_loadingText;
    RecordListView* m_list;
};
