#pragma once

#include "calibration/calibracao.h"
#include "calibration/ui/nova_calibracao_controller.h"
#include "kit/scaffold_app.h"

class ActionButton;
class TapTarget;

// The quick calibration form: three rows of two items, each asking for its
// value on the keypad, and "Calcular", which saves and closes.
class NovaCalibracaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaCalibracaoPage(CalibracaoPtr calibracao = nullptr, QWidget* parent = nullptr);

    NovaCalibracaoController* controller() const { return m_controller; }
    TapTarget* item(NovaCalibracaoController::Item item) const;
    ActionButton* calcularButton() const { return m_calcular; }

private:
    void render();

    NovaCalibracaoController* m_controller;
    QList<TapTarget*> m_items;
    ActionButton* m_calcular = nullptr;
};
