/*
 * Parses the states file into BrasilApi. fromJson rejects unparsable JSON and roots that are not
 * objects. fromMap then requires an object and converts each element of its estados list through
 * Estado::fromMap.
 */
#include "reference/brasil_api.h"

#include "reference/formato_json_error.h"
#include "reference/leitura_json.h"

using namespace Qt::StringLiterals;

BrasilApi BrasilApi::fromMap(const JsonValue& map)
{
    LeituraJson::exigeObjeto(map, "lista de estados");
    BrasilApi b;
    for (const JsonValue& item : LeituraJson::lista(map, "estados"))
        b.estados.append(Estado::fromMap(item));
    return b;
}

BrasilApi BrasilApi::fromJson(const QByteArray& json)
{
    const std::optional<JsonValue> doc = Json::parse(json);
    if (!doc)
        throw FormatoJsonError(u"o arquivo não é JSON"_s);
    if (!doc->is_object())
        throw FormatoJsonError(u"o arquivo de estados não é um objeto JSON"_s);
    return fromMap(*doc);
}
