#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class AddTeorSoloController;

// The soil-variable ranges of one nutrient table: the kind (CTC, clay or a
// single range) and the ranges in order. Closes after a save, without a result.
class AddTeorSoloPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AddTeorSoloPage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent = nullptr);
    AddTeorSoloController* controller() const { return m_controller; }

private:
    void render();
    AddTeorSoloController* m_controller;
};
