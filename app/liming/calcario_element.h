#pragma once

#include "catalogs/calcario_api.h"

#include <optional>

// One lime slot of a liming: the lime (none when it was removed from the
// catalogue since) and its dose in kg/ha.
struct CalcarioElement {
    std::optional<CalcarioApi> calcario;
    std::optional<double> quantidade;
};
