#pragma once

#include "kit/scaffold_app.h"

class GessagemHistoricoController;
class RecordListView;

// The latest gypsum calculations, newest first; "+" opens an empty form, a
// card its result.
class GessagemHistoricoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit GessagemHistoricoPage(QWidget* parent = nullptr);
    GessagemHistoricoController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();
    GessagemHistoricoController* m_controller;
    RecordListView* m_list;
};
