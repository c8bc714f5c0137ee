#pragma once

#include "calibration/calibracao_calcario_bandeja_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class CalcarioBandejaController;
class LimeSpreaderDrawing;
class QListWidget;
class QVBoxLayout;

// Lime-spreader calibration by trays: the inputs, the masses weighed (a bar
// chart and a list that can be reordered by dragging), "Calcular", the
// results with the two recommendations, and "Salvar". Closes with true once
// saved.
class CalcarioBandejaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalcarioBandejaPage(std::optional<CalibracaoCalcarioBandejaApi> calibracao = std::nullopt,
                                 QWidget* parent = nullptr);
    CalcarioBandejaController* controller() const { return m_controller; }
    // The weighing list (null while there is no mass).
    QListWidget* weighingList() const { return m_weighing; }

private:
    void build();
    void refresh();
    QWidget* massesBlock();
    QWidget* resultsBlock();

    CalcarioBandejaController* m_controller;
    LimeSpreaderDrawing* m_tray = nullptr;
    QWidget* m_dynamic = nullptr;
    QVBoxLayout* m_dynamicLayout = nullptr;
    QListWidget* m_weighing = nullptr;
};
