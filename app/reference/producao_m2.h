#pragma once

#include "common/json_text.h"
#include "reference/enum_unidade_producao.h"

#include <optional>

// The expected production per square metre, low and high, with its unit.
struct ProducaoM2 {
    std::optional<double> de;
    std::optional<double> ate;
    std::optional<EnumUnidadeProducao> unidade;

    static ProducaoM2 fromMap(const JsonValue& map);
};
