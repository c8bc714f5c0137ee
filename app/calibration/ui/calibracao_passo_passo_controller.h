#pragma once

#include "calibration/calibracao.h"
#include "calibration/sprayer_steps.h"
#include "calibration/ui/step_value_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The step-by-step calibration: every step page's value is stored in the
// calibration (edited in place, the object the history holds) and the whole
// calibration is saved at once. A value of 0, or none, changes nothing.
class CalibracaoPasoPassoController : public QObject {
    Q_OBJECT
public:
    explicit CalibracaoPasoPassoController(QObject* parent = nullptr);

    CalibracaoPtr calibracao;

    void initController(CalibracaoPtr record);

    QCoro::Task<> setVelocidade(QWidget* page);
    // The band, spacing, desired rate and pressure steps.
    QCoro::Task<> setValor(QWidget* page, StepValueKind kind);
    QCoro::Task<> setConstante(QWidget* page);
    // Opens the collections page, then saves whatever happened there.
    QCoro::Task<> setColeta(QWidget* page);
    // Opens the result page (nothing stored).
    void setCalibracao(QWidget* page);

    // Stores a step page's answer; true when it was kept (and saved).
    bool aplicarValor(QWidget* page, StepValueKind kind, std::optional<double> value);

    // Saves the calibration; a failure shows an error and keeps the values in
    // memory. Notifies either way, so the cards show what is stored.
    bool save(QWidget* page);

signals:
    void changed();
};
