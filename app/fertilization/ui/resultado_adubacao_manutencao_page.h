#pragma once

#include "fertilization/adubacao_api.h"
#include "kit/scaffold_app.h"

class ResultadoAdubacaoController;

// A saved maintenance: type, crop, expected yield and fertilizer type, the
// crop's export for that yield, the recommended sources, and the report and
// edit actions.
class ResultadoAdubacaoManutencaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ResultadoAdubacaoManutencaoPage(AdubacaoApi adubacao, QWidget* parent = nullptr);
    ResultadoAdubacaoController* controller() const { return m_controller; }

private:
    void render();
    ResultadoAdubacaoController* m_controller;
};
