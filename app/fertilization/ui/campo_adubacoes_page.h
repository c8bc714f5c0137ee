#pragma once

#include "farm/campo_api.h"
#include "kit/scaffold_app.h"

class HistoricoAdubacaoController;
class RecordListView;

// A field's fertilizations: the simplified and complete fertilizations made
// on its analyses, newest first; a tap opens the saved result.
class CampoAdubacoesPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CampoAdubacoesPage(CampoApi campo, QWidget* parent = nullptr);
    HistoricoAdubacaoController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();

    CampoApi m_campo;
    HistoricoAdubacaoController* m_controller;
    RecordListView* m_list;
};
