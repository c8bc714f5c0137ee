/*
 * Builds EpocaPlantio from a JSON object, reading each of the five regions on its own.
 */
#include "reference/epoca_plantio.h"

#include "reference/leitura_json.h"

namespace {
std::optional<RegiaoPlantio> regiao(const JsonValue& map, const char* key)
{
    const JsonValue* value = LeituraJson::objeto(map, key);
    // When objeto finds nothing for the key the region stays empty; otherwise
    // RegiaoPlantio::fromMap reads it.
    return value ? std::optional(RegiaoPlantio::fromMap(*value)) : std::nullopt;
}
} // namespace

EpocaPlantio EpocaPlantio::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "época de plantio");
    EpocaPlantio e;
    e.sul = regiao(map, "sul");
    e.sudeste = regiao(map, "sudeste");
    e.nordeste = regiao(map, "nordeste");
    e.centroOeste = regiao(map, "centroOeste");
    e.norte = regiao(map, "norte");
    return e;
}
