#pragma once

#include "calibration/calibracao.h"
#include "kit/scaffold_app.h"

class ColetaBicosController;
class RecordListView;

// "Coleta nos Bicos": the calibration's collections, each with its mean rate,
// its count of collected nozzles and a row of small bars.
class ColetaBicosPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ColetaBicosPage(CalibracaoPtr calibracao, QWidget* parent = nullptr);

    ColetaBicosController* controller() const { return m_controller; }
    RecordListView* list() const { return m_list; }

private:
    void render();

    ColetaBicosController* m_controller;
    RecordListView* m_list;
};
