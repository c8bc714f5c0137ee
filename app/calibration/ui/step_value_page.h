#pragma once

#include "calibration/ui/step_value_controller.h"
#include "kit/scaffold_app.h"

#include <optional>

class InputNumber;
class SaveButton;
class StepHeader;
class QVBoxLayout;

// One parameter of a sprayer calibration (band, spacing, desired rate,
// pressure, or the flow meter's constant with its type). Closes with the
// number (a double) when Salvar is pressed, the constant page with a
// ConstanteEscolha; the close icon and "back" give nothing.
class StepValuePage : public ScaffoldApp {
    Q_OBJECT
public:
    StepValuePage(StepValueKind kind, std::optional<double> value,
                  std::optional<EnumTipoPorporcionalConstante> tipo = std::nullopt, QWidget* parent = nullptr);

    StepValueController* controller() const { return m_controller; }
    StepHeader* header() const { return m_header; }
    InputNumber* input() const { return m_input; }
    SaveButton* saveButton() const { return m_save; }
    // The two type rows of the constant page (null elsewhere).
    QWidget* inversaRow() const { return m_inversa; }
    QWidget* diretaRow() const { return m_direta; }

    void save();

private:
    void build();
    void refresh();

    StepValueController* m_controller;
    StepHeader* m_header = nullptr;
    InputNumber* m_input = nullptr;
    SaveButton* m_save = nullptr;
    QWidget* m_inversa = nullptr;
    QWidget* m_direta = nullptr;
};
