#pragma once

#include "calibration/ui/regulagem_plantadeira_controller.h"
#include "kit/scaffold_app.h"

class InputItem;
class QVBoxLayout;

// The seed or fertilizer regulation of one seeder: the two rates and the
// gears fitted now; "Calcular" shows the recommended pair, the three ratios
// and the table of every pair.
class RegulagemPlantadeiraPage : public ScaffoldApp {
    Q_OBJECT
public:
    RegulagemPlantadeiraPage(RegulagemPlantadeiraController::Tipo tipo, const PlantadeiraApi& plantadeira,
                             QWidget* parent = nullptr);
    RegulagemPlantadeiraController* controller() const { return m_controller; }

private:
    void build();
    void render();
    QWidget* resultCard(const AppLocalizations& texts) const;

    RegulagemPlantadeiraController* m_controller;
    InputItem* m_motora = nullptr;
    InputItem* m_movida = nullptr;
    QVBoxLayout* m_lower = nullptr; // the button, or the result
    QWidget* m_lowerContent = nullptr;
};
