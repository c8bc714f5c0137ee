#pragma once

#include "calibration/calibracao.h"
#include "kit/record_card.h"

#include <functional>

// One calibration of the history: the measuring-cup badge, the mode as title,
// the last change below it and the menu with "Excluir" (no question asked).
namespace CalibracaoCard {

// The texts the card shows for the calibration, in the interface language.
QString title(const Calibracao& calibracao);
QString subtitle(const Calibracao& calibracao);

RecordCard card(const Calibracao& calibracao, std::function<void()> onOpen, std::function<void()> onDelete);

} // namespace CalibracaoCard
