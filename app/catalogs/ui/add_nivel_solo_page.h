#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class AddNivelSoloController;

// The availability classes of one nutrient table: a name and the critical
// mark per row, in order. Closes after a save, without a result.
class AddNivelSoloPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AddNivelSoloPage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent = nullptr);
    AddNivelSoloController* controller() const { return m_controller; }

private:
    void render();
    AddNivelSoloController* m_controller;
};
