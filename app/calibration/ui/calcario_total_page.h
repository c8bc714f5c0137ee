#pragma once

#include "calibration/calibracao_calcario_total_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class CalcarioTotalController;
class LimeSpreaderDrawing;
class QLabel;
class QWidget;

// Lime-spreader calibration by total collection: the run's inputs, the
// tractor drawing with the values known, and the recommendation with
// "Salvar" once speed, time, mass, dose and swath are known. Closes with
// true once saved.
class CalcarioTotalPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalcarioTotalPage(std::optional<CalibracaoCalcarioTotalApi> calibracao = std::nullopt,
                               QWidget* parent = nullptr);
    CalcarioTotalController* controller() const { return m_controller; }
    LimeSpreaderDrawing* drawing() const { return m_drawing; }
    // The recommendation card (hidden while a value it needs is missing).
    QWidget* recommendation() const { return m_recommendation; }
    QLabel* recommendationSpeed() const { return m_speedLine; }
    QLabel* recommendationMass() const { return m_massLine; }

private:
    void build();
    void refresh();

    CalcarioTotalController* m_controller;
    LimeSpreaderDrawing* m_drawing = nullptr;
    QWidget* m_recommendation = nullptr;
    QLabel* m_speedLine = nullptr;
    QLabel* m_massLine = nullptr;
};
