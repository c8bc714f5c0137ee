/*
 * Builds one vegetable record from a JSON object, handing each nested part to its own fromMap, and
 * turns the whole built-in table into such records.
 */
#include "reference/epoca_plantio_hortalica.h"

#include "reference/epocas_plantio_hortalicas.h"
#include "reference/leitura_json.h"

namespace {
// Shared by the four nested parts: a null from objeto leaves the part absent, and anything else
// goes to T::fromMap.
template<typename T>
std::optional<T> parte(const JsonValue& map, const char* key)
{
    const JsonValue* value = LeituraJson::objeto(map, key);
    return value ? std::optional<T>(T::fromMap(*value)) : std::nullopt;
}
} // namespace

EpocaPlantioHortalica EpocaPlantioHortalica::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "hortaliça");
    EpocaPlantioHortalica h;
    h.cultura = LeituraJson::texto(map, "cultura");
    h.epocaPlantio = parte<EpocaPlantio>(map, "epocaPlantio");
    h.espacamento = parte<Espacamento>(map, "espacamento");
    h.colheita = parte<Colheita>(map, "colheita");
    h.producaoM2 = parte<ProducaoM2>(map, "producaoM2");
    return h;
}

QList<EpocaPlantioHortalica> EpocaPlantioHortalica::getTabelas()
{
    QList<EpocaPlantioHortalica> out;
    // Each entry is parsed afresh, so callers never share records; an entry fromMap rejects ends
    // the loop with its exception.
    for (const JsonValue& entry : epocasPlantioHortalicas())
        out.append(fromMap(entry));
    return out;
}
