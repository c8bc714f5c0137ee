#pragma once

#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class GrupoTabelaInterpretacaoController;

// One interpretation group: its name and description, and a card per crop
// table with the ways into its phosphorus and potassium tables.
class GrupoTabelaInterpretacaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit GrupoTabelaInterpretacaoPage(const GrupoTabelaInterpretacaoApi& grupo, QWidget* parent = nullptr);
    GrupoTabelaInterpretacaoController* controller() const { return m_controller; }

private:
    void render();
    GrupoTabelaInterpretacaoController* m_controller;
};
