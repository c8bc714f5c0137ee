#pragma once

#include "fertilization/adubacao_completa_api.h"

#include <functional>

class QWidget;

// The result page of a saved complete fertilization, which the fertilization
// history and a field's fertilizations open for a tapped record: registered
// at start-up by that page. While none is registered such a tap opens nothing.
namespace AdubacaoCompletaResultadoDestination {
using Maker = std::function<QWidget*(const AdubacaoCompletaApi&)>;
void set(Maker maker);
const Maker& maker();
} // namespace AdubacaoCompletaResultadoDestination
