#pragma once

#include "farm/campo_api.h"
#include "kit/record_card.h"

#include <functional>

// One row of the field list: the perimeter's thumbnail (or a landscape
// picture) over the area, the name, the property and a chevron. A tap runs
// the given action.
namespace CardCampo {

// "#,##0.00 ha", or "- ha" without an area.
QString areaText(const std::optional<double>& area);
// Whether the card draws the perimeter (one with at least one point).
bool desenhaPerimetro(const CampoApi& campo);
RecordCard card(const CampoApi& campo, std::function<void()> onTap);

} // namespace CardCampo
