/*
 * Keeps the registered maker in a function-local static. set replaces it for every later call of
 * maker, and maker returns an empty std::function until set is first called.
 */
#include "fertilization/ui/adubacao_completa_resultado_destination.h"

namespace AdubacaoCompletaResultadoDestination {
namespace {
Maker& slot()
{
    static Maker m;
    return m;
}
} // namespace

void set(Maker maker) { slot() = std::move(maker); }
const Maker& maker() { return slot(); }
} // namespace AdubacaoCompletaResultadoDestination
