#pragma once

#include "catalogs/adubo_simples_api.h"

#include <optional>

// The potassium source of a base-balance liming and its dose in kg/ha.
struct AduboElement {
    std::optional<AduboSimplesApi> adubo;
    std::optional<double> quantidade;
};
