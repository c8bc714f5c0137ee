#pragma once

#include "liming/calagem.h"

#include <QList>
#include <QString>

class AppLocalizations;

// The dose texts of a saved liming's history card: "<dose> kg/ha <label>" for
// each slot that still holds its lime or source, whole kilograms with
// thousands grouping, a dose of 0 or below (or none) as 0.
namespace HistoricoCalagemDoses {

struct Texto {
    QString texto;
    // The potassium source's text, which the card aligns to the end.
    bool fonte = false;
};

// A magnesian lime sits in both lime slots with the same dose; it is shown
// once, under its own type label, so the card never reads as a double dose.
QList<Texto> textos(const Calagem& calagem, const AppLocalizations& texts);

// "1.234" for 1234.4; "0" for a dose of 0, below 0 or none.
QString dose(std::optional<double> kgHa, const QString& localeName);

// True when both slots hold one lime that is neither calcitic nor dolomitic.
bool magnesiano(const Calagem& calagem);

} // namespace HistoricoCalagemDoses
