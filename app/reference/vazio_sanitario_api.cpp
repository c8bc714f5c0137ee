/*
 * Turns the bytes of an ordinance file into state entries. fromJson parses the bytes and requires
 * an array at the top level, then passes each element to fromMap, which reads the state text and
 * builds each region with Regiao::fromMap.
 */
#include "reference/vazio_sanitario_api.h"

#include "reference/formato_json_error.h"
#include "reference/leitura_json.h"

using namespace Qt::StringLiterals;

VazioSanitarioApi VazioSanitarioApi::fromMap(const JsonValue& map)
{
    // The entry must be an object before any of its fields is read.
    LeituraJson::exigeObjeto(map, "entrada do estado");
    VazioSanitarioApi v;
    v.estado = LeituraJson::texto(map, "estado");
    for (const JsonValue& item : LeituraJson::lista(map, "regioes"))
        v.regioes.append(Regiao::fromMap(item));
    return v;
}

QList<VazioSanitarioApi> VazioSanitarioApi::fromJson(const QByteArray& json)
{
    const std::optional<JsonValue> doc = Json::parse(json);
    if (!doc)
        throw FormatoJsonError(u"o arquivo não é JSON"_s);
    if (!doc->is_array())
        throw FormatoJsonError(u"o arquivo da portaria não é uma lista JSON"_s);
    QList<VazioSanitarioApi> out;
    for (const JsonValue& item : *doc)
        out.append(fromMap(item));
    return out;
}
