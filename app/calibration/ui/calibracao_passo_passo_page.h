#pragma once

#include "calibration/calibracao.h"
#include "kit/scaffold_app.h"

class CalibracaoPasoPassoController;
class StepCard;

// "Passo a Passo": the checklist of a manual or automatic calibration. Each
// card opens its step's page; the calibration is saved after every value.
class CalibracaoPassoPassoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalibracaoPassoPassoPage(CalibracaoPtr calibracao, QWidget* parent = nullptr);

    CalibracaoPasoPassoController* controller() const { return m_controller; }
    QList<StepCard*> cards() const;

private:
    void render();

    CalibracaoPasoPassoController* m_controller;
};
