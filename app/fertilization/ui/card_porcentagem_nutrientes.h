#pragma once

#include "common/text_editing_controller.h"

#include <QWidget>

#include <array>
#include <functional>

class FormulaQuimicaLabel;
class QLabel;
class TapTarget;

// The share card of one application mode: its question, then for N, P and K
// the apply mark with the nutrient's name (a tap switches it), the share
// typed in % and the mode's dose of the nutrient in kg/ha. The dose shows
// whether the nutrient is applied or not; the share stays editable.
class CardPorcentagemNutrientes : public QWidget {
    Q_OBJECT
public:
    struct Linha {
        TextEditingController* texto = nullptr;
        std::function<void(double)> onShare;
        double dose = 0.0; // kg/ha
        bool aplicar = true;
        std::function<void()> onToggle;
    };
    CardPorcentagemNutrientes(const QString& titulo, std::array<Linha, 3> linhas, QWidget* parent = nullptr);

    // The doses after a recompute (N, P2O5, K2O, kg/ha).
    void setDoses(double n, double p, double k);
    FormulaQuimicaLabel* doseLabel(int i) const { return m_doses[i]; }
    TapTarget* toggle(int i) const { return m_toggles[i]; }

private:
    std::array<FormulaQuimicaLabel*, 3> m_doses{};
    std::array<TapTarget*, 3> m_toggles{};
};
