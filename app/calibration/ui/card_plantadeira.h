#pragma once

#include "calibration/plantadeira_api.h"
#include "kit/record_card.h"

#include <functional>

// A seeder in the list: name and maker, edit and delete buttons, and its
// driving and driven gears as chips. A tap elsewhere on it runs onTap.
namespace CardPlantadeira {

RecordCard card(const PlantadeiraApi& plantadeira, std::function<void()> onTap, std::function<void()> onEdit,
                std::function<void()> onDelete);

} // namespace CardPlantadeira
