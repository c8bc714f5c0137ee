#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class AppLocalizations;
class ClasseDisponibilidadeNutrienteController;

// The matrix of one nutrient table: its classes (rows), ranges (columns)
// and cells, the extractor, and the ways into the three editors. Closes
// itself only after deleting the table.
class ClasseDisponibilidadeNutrientePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ClasseDisponibilidadeNutrientePage(const NutrienteTabelaInterpretacaoApi& tabela,
                                                QWidget* parent = nullptr);
    ClasseDisponibilidadeNutrienteController* controller() const { return m_controller; }

private:
    void render();
    QWidget* matriz(const AppLocalizations& texts);
    ClasseDisponibilidadeNutrienteController* m_controller;
};
