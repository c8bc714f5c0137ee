/*
 * Builds a RegiaoPlantio from one JSON object with the strict readers, reading inicio and fim as
 * month codes.
 */
#include "reference/regiao_plantio.h"

#include "reference/leitura_json.h"

namespace {
std::optional<EnumMes> mes(const JsonValue& map, const char* key)
{
    const std::optional<QString> code = LeituraJson::texto(map, key);
    // Upper-cased before the lookup, so a code in any letter case matches the same month.
    return code ? EnumMesOps::fromName(code->toUpper()) : std::nullopt;
}
} // namespace

RegiaoPlantio RegiaoPlantio::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "região");
    RegiaoPlantio r;
    r.anoTodo = LeituraJson::booleano(map, "anoTodo");
    r.naoRecomendado = LeituraJson::booleano(map, "naoRecomendado");
    r.inicio = mes(map, "inicio");
    r.fim = mes(map, "fim");
    return r;
}
