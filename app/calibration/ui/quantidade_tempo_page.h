#pragma once

#include "calibration/stopwatch.h"
#include "calibration/valor_coleta.h"
#include "kit/scaffold_app.h"

class InputNumber;
class QLabel;
class QToolButton;
class QuantidadeTempoController;
class SaveButton;

// The measurement of one nozzle, named on the page, with a stopwatch whose
// start and stop share one spot: edits the reading in place
// and closes with it (a ValorColetaPtr) when Salvar is pressed. The tick
// timer stops with the page.
class QuantidadeTempoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit QuantidadeTempoPage(ValorColetaPtr valor, Stopwatch::Clock clock = {}, QWidget* parent = nullptr);

    QuantidadeTempoController* controller() const { return m_controller; }
    QLabel* clock() const { return m_clock; }
    QLabel* bicoLabel() const { return m_bico; }
    QToolButton* toggleButton() const { return m_toggle; }
    QToolButton* resetButton() const { return m_reset; }
    InputNumber* tempoInput() const { return m_tempo; }
    InputNumber* quantidadeInput() const { return m_quantidade; }
    SaveButton* saveButton() const { return m_save; }

private:
    void build();
    void refresh();

    QuantidadeTempoController* m_controller;
    QLabel* m_clock = nullptr;
    QLabel* m_bico = nullptr;
    QToolButton* m_toggle = nullptr;
    QToolButton* m_reset = nullptr;
    InputNumber* m_tempo = nullptr;
    InputNumber* m_quantidade = nullptr;
    SaveButton* m_save = nullptr;
};
