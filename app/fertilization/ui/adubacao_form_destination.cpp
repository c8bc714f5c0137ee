/*
 * Stores the maker in a function-local static. set replaces it for all later calls, and maker
 * returns an empty std::function until the first set.
 */
#include "fertilization/ui/adubacao_form_destination.h"

namespace AdubacaoFormDestination {
namespace {
Maker& slot()
{
    static Maker m;
    return m;
}
} // namespace

void set(Maker maker) { slot() = std::move(maker); }
const Maker& maker() { return slot(); }
} // namespace AdubacaoFormDestination
