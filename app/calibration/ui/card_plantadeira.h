#pragma once

#include "calibration/plantadeira_api.h"
#include "kit/tap_target.h"

#include <functional>

// A seeder in the list: name and maker, edit and delete buttons, and its
// driving and driven gears as chips. A tap elsewhere on it runs onTap.
class CardPlantadeira : public TapTarget {
    Q_OBJECT
public:
    CardPlantadeira(const PlantadeiraApi& plantadeira, std::function<void()> onTap, std::function<void()> onEdit,
                    std::function<void()> onDelete, QWidget* parent = nullptr);
};
