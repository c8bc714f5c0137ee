#pragma once

#include "fertilization/adubacao_api.h"

#include <functional>

class QWidget;

// The simplified fertilization form the result pages open to edit a record:
// registered at start-up by the form; it closes with the saved record, or
// with nothing when left without saving. While none is registered the
// result pages offer no edit action.
namespace AdubacaoFormDestination {
using Maker = std::function<QWidget*(const AdubacaoApi&)>;
void set(Maker maker);
const Maker& maker();
} // namespace AdubacaoFormDestination
