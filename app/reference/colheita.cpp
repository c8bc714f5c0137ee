/*
 * Reads a harvest-window object, taking its de and ate fields as integers.
 */
#include "reference/colheita.h"

#include "reference/leitura_json.h"

Colheita Colheita::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "colheita");
    Colheita c;
    c.de = LeituraJson::inteiro(map, "de");
    c.ate = LeituraJson::inteiro(map, "ate");
    return c;
}
