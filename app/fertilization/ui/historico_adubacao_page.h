#pragma once

#include "kit/scaffold_app.h"

class HistoricoAdubacaoController;
class QLabel;
class QStackedWidget;
class RecordListView;

// The fertilization history: every saved fertilization of the three kinds,
// newest first; a tap opens its result, "+" starts a new one.
class HistoricoAdubacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HistoricoAdubacaoPage(QWidget* parent = nullptr);
    HistoricoAdubacaoController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();

    HistoricoAdubacaoController* m_controller;
    QStackedWidget* m_stack;
    RecordListView* m_list;
};
