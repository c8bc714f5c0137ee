#pragma once

#include "reference/regiao_plantio.h"

// A vegetable's planting windows in the five regions of the country.
struct EpocaPlantio {
    std::optional<RegiaoPlantio> sul;
    std::optional<RegiaoPlantio> sudeste;
    std::optional<RegiaoPlantio> nordeste;
    std::optional<RegiaoPlantio> centroOeste;
    std::optional<RegiaoPlantio> norte;

    static EpocaPlantio fromMap(const JsonValue& map);
};
