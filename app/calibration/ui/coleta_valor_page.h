#pragma once

#include "calibration/calibracao.h"
#include "kit/scaffold_app.h"

class ColetaValorController;
class QPushButton;
class TapTarget;

// "Coletas Realizadas": one collection as 60 nozzle slots. SALVAR stores the
// collection in the calibration and closes with it (a ColetaPtr); "back"
// gives nothing and leaves the calibration as it was.
class ColetaValorPage : public ScaffoldApp {
    Q_OBJECT
public:
    ColetaValorPage(CalibracaoPtr calibracao, ColetaPtr coleta, QWidget* parent = nullptr);

    ColetaValorController* controller() const { return m_controller; }
    // The card of slot k (1 to 60).
    TapTarget* slotCard(int k) const;
    QPushButton* salvarButton() const { return m_salvar; }

    void salvarColeta();
    void showTips();

private:
    void render();

    ColetaValorController* m_controller;
    QPushButton* m_salvar = nullptr;
    QList<TapTarget*> m_slots;
};
