/*
 * Builds a ProducaoM2 from one JSON object with the strict readers.
 */
#include "reference/producao_m2.h"

#include "reference/leitura_json.h"

ProducaoM2 ProducaoM2::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "produção");
    ProducaoM2 p;
    p.de = LeituraJson::real(map, "de");
    p.ate = LeituraJson::real(map, "ate");
    const std::optional<QString> unidade = LeituraJson::texto(map, "unidade");
    // A missing or null unit stays absent; a present text goes through fromName.
    p.unidade = unidade ? EnumUnidadeProducaoOps::fromName(*unidade) : std::nullopt;
    return p;
}
