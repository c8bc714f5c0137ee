#pragma once

#include "common/json_text.h"
#include "reference/enum_mes.h"

#include <optional>

// The planting window of a vegetable in one region: all year, not
// recommended, or from one month to another (possibly over the year's turn).
struct RegiaoPlantio {
    std::optional<bool> anoTodo;
    std::optional<bool> naoRecomendado;
    std::optional<EnumMes> inicio;
    std::optional<EnumMes> fim;

    // Month codes in any letter case; an unknown code leaves the month
    // absent. Throws FormatoJsonError on a value of the wrong type.
    static RegiaoPlantio fromMap(const JsonValue& map);
};
