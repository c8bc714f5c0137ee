#pragma once

#include "common/json_text.h"

#include <optional>

// The harvest window, in days after planting.
struct Colheita {
    std::optional<qint64> de;
    std::optional<qint64> ate;

    static Colheita fromMap(const JsonValue& map);
};
