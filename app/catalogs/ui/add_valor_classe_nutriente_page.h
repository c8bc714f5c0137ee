#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "kit/scaffold_app.h"

class AddValorClasseNutrienteController;
class AppLocalizations;

// The cell editor of a nutrient table: for each range a card with the "de"
// and "ate" contents of every class. Closes after a save or a clear.
class AddValorClasseNutrientePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AddValorClasseNutrientePage(const NutrienteTabelaInterpretacaoApi& tabela, QWidget* parent = nullptr);
    AddValorClasseNutrienteController* controller() const { return m_controller; }

    // A card's heading: "0,00 a 4,00 da CTC", "0,00 a 15,00 de ARGILA", "0,00 a >".
    static QString tituloCartao(const AppLocalizations& texts, const TeorSolo& teor);

private:
    void render();
    AddValorClasseNutrienteController* m_controller;
};
