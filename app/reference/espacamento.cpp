/*
 * Reads a spacing object, after checking it is one: two distances as reals and the planting type
 * as text.
 */
#include "reference/espacamento.h"

#include "reference/leitura_json.h"

Espacamento Espacamento::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "espaçamento");
    Espacamento e;
    e.entreLinhas = LeituraJson::real(map, "entreLinhas");
    e.entrePlantas = LeituraJson::real(map, "entrePlantas");
    e.tipoPlantio = LeituraJson::texto(map, "tipoPlantio");
    return e;
}
