#pragma once

#include "calibration/calibracao.h"
#include "calibration/sprayer_result.h"
#include "kit/scaffold_app.h"

class ActionButton;
class QPushButton;

// The result of a manual or automatic calibration: parameters, current
// results, the adjustments, the CV warning and each nozzle with a chart.
// "Gerar PDF" writes and opens the report (disabled while it is written).
class ResultadoCalibracaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit ResultadoCalibracaoPage(CalibracaoPtr calibracao, QWidget* parent = nullptr);

    const SprayerResult& resultado() const { return m_resultado; }
    QPushButton* pdfButton() const { return m_pdf; }
    ActionButton* closeButton() const { return m_close; }
    // The texts of the page's labels, for tests: every visible label's text.
    QStringList texts() const;

    QCoro::Task<> generatePdf();

private:
    void render();

    CalibracaoPtr m_calibracao;
    SprayerResult m_resultado;
    QPushButton* m_pdf = nullptr;
    ActionButton* m_close = nullptr;
    bool m_writing = false;
};
