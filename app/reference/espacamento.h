#pragma once

#include "common/json_text.h"

#include <QString>

#include <optional>

// The spacing of a vegetable, in metres, and how it is planted.
struct Espacamento {
    std::optional<double> entreLinhas;
    std::optional<double> entrePlantas;
    std::optional<QString> tipoPlantio;

    static Espacamento fromMap(const JsonValue& map);
};
