#pragma once

#include "catalogs/formulacao_adubo_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class FormulacaoAduboController;

// The N-P-K formulation form: manufacturer and the three grades; a stored
// formulation can be deleted from the card's heading. Closes with the saved
// FormulacaoAduboApi.
class FormulacaoAduboPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit FormulacaoAduboPage(std::optional<FormulacaoAduboApi> formulacao = std::nullopt,
                                 QWidget* parent = nullptr);
    FormulacaoAduboController* controller() const { return m_controller; }

private:
    void render();
    FormulacaoAduboController* m_controller;
};
