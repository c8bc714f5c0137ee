/*
 * Builds a Regiao from one JSON object with the strict readers; missing or null members stay
 * absent, and cidades becomes empty.
 */
#include "reference/regiao.h"

#include "reference/leitura_json.h"

Regiao Regiao::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "região");
    Regiao r;
    r.start = LeituraJson::dataHora(map, "start");
    r.end = LeituraJson::dataHora(map, "end");
    r.regiao = LeituraJson::texto(map, "regiao");
    r.cidades = LeituraJson::listaDeTextos(map, "cidades");
    return r;
}
