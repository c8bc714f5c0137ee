#pragma once

#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class CopiarCulturaTabelaController;

// Copies a crop table, with its nutrient tables, for other crops into a
// group. Closes after the copy, without a result.
class CopiarCulturaTabelaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CopiarCulturaTabelaPage(const CulturaTabelaInterpretacaoApi& fonte, QWidget* parent = nullptr);
    CopiarCulturaTabelaController* controller() const { return m_controller; }

private:
    void render();
    CopiarCulturaTabelaController* m_controller;
};
