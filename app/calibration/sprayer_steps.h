#pragma once

#include "calibration/calibracao.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The checklist of a manual or automatic sprayer calibration: which steps
// there are, which can be opened and which are done. Everything follows from
// the calibration's values alone; a value counts as set when it is above zero.
namespace SprayerSteps {

enum class Kind {
    velocidade,
    faixaAplicacao,
    espacamento,
    vazaoDesejada,
    pressaoAtual,
    constante, // automatic mode only
    coletas,
    resultado,
};

struct Step {
    Kind kind;
    QString title;
    std::optional<QString> valueLine; // numbers in the interface language
    bool enabled = false;
    bool done = false;
    // Beside a value line that is a dash: the inputs it lacks ("Informe a velocidade").
    QString falta;
};

// Seven steps, or eight in automatic mode (the constant before the collections).
QList<Step> of(const Calibracao& calibracao, const AppLocalizations& texts);

// Whether a value returned by a step page is kept (and the calibration saved).
bool accepts(std::optional<double> value);

} // namespace SprayerSteps
