#pragma once

#include "fertilization/adubacao_api.h"
#include "kit/scaffold_app.h"

class ResultadoAdubacaoController;

// A saved correction: initial information, the phosphorus and potassium
// cards with their deficits and needs, the recommended sources, and the
// edit and report actions.
class ResultadoCalculoCorrecaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ResultadoCalculoCorrecaoPage(AdubacaoApi adubacao, QWidget* parent = nullptr);
    ResultadoAdubacaoController* controller() const { return m_controller; }

private:
    void render();
    ResultadoAdubacaoController* m_controller;
};
