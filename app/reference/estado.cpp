/*
 * Reads one state's name and city list; "sigla" is read only so its type gets checked.
 */
#include "reference/estado.h"

#include "reference/leitura_json.h"

Estado Estado::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "estado");
    (void)LeituraJson::texto(map, "sigla");
    Estado e;
    e.nome = LeituraJson::texto(map, "nome");
    e.cidades = LeituraJson::listaDeTextos(map, "cidades");
    return e;
}
