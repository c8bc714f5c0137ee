#pragma once

#include "fertilization/item_adubcao.h"
#include "kit/record_card.h"

// One saved fertilization in the history: the kind's picture in a round
// avatar, the crop (or "no crop"), the kind, number and date, a chevron; a
// tap runs the item's action.
namespace ItemAdubacaoRow {

RecordCard card(const ItemAdubcao& item);

} // namespace ItemAdubacaoRow
