#pragma once

#include "calibration/calibracao.h"
#include "kit/scaffold_app.h"

#include <qcoro/qcorotask.h>

class QToolButton;

// What the history opens for a quick calibration: only its edit (the quick
// form on the same record) and delete (at once, then the page closes).
class CalibracaoResultadoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit CalibracaoResultadoPage(CalibracaoPtr calibracao, QWidget* parent = nullptr);

    QToolButton* editButton() const { return m_edit; }
    QToolButton* deleteButton() const { return m_delete; }

    void editCalibracao();
    // Asks first; a delete that fails shows an error and keeps the page open.
    QCoro::Task<> deleteCalibracao();

private:
    void render();

    CalibracaoPtr m_calibracao;
    QToolButton* m_edit;
    QToolButton* m_delete;
};
