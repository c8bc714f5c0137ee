#pragma once

#include "common/json_text.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// Strict readers of the members of a decoded JSON object, shared by the
// sanitary-void files: a missing member or null gives the absent value or the
// empty list; any other JSON type than the one expected throws FormatoJsonError.
namespace LeituraJson {

std::optional<QString> texto(const JsonValue& objeto, const char* chave);
QStringList listaDeTextos(const JsonValue& objeto, const char* chave);
// The array under the key (empty when missing or null); throws when it is no array.
const JsonValue& lista(const JsonValue& objeto, const char* chave);
// A date text: YYYY-MM-DD, optionally a time of day ("T" or a blank, hh:mm,
// :ss, a fraction) and a zone ("Z", +hh, +hhmm, +hh:mm). Without a zone it is
// local time; without a time, local midnight. Absent when missing or null.
std::optional<QDateTime> dataHora(const JsonValue& objeto, const char* chave);
QDateTime parseDataHora(const QString& texto); // invalid when the text is no such date
std::optional<bool> booleano(const JsonValue& objeto, const char* chave);
std::optional<qint64> inteiro(const JsonValue& objeto, const char* chave);
// A number, integer or real, as a real.
std::optional<double> real(const JsonValue& objeto, const char* chave);
// The object under the key, or nullptr when missing or null; throws when it is no object.
const JsonValue* objeto(const JsonValue& objeto, const char* chave);
// Throws unless the value is an object.
void exigeObjeto(const JsonValue& valor, const char* oque);

} // namespace LeituraJson
