/*
 * Reads typed members out of a decoded JSON object for the reference data's fromMap builders. Each
 * reader goes through membro, which treats a non-object, a missing key and a JSON null alike as
 * absent. It then checks the member's JSON type and, on a mismatch, throws FormatoJsonError
 * through tipoErrado, naming the key. dataHora builds on texto and parseDataHora, so a date member
 * is first checked as a string and only then parsed.
 */
#include "reference/leitura_json.h"

#include "reference/formato_json_error.h"

#include <QRegularExpression>

#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace LeituraJson {

namespace {

// Returns nullptr rather than throwing when the value is not an object, so the typed readers
// report a non-object as a missing member; callers that need an object check it first with
// exigeObjeto.
const JsonValue* membro(const JsonValue& objeto, const char* chave)
{
    if (!objeto.is_object())
        return nullptr;
    const auto found = objeto.find(chave);
    if (found == objeto.end() || found->is_null())
        return nullptr;
    return &*found;
}

[[noreturn]] void tipoErrado(const char* chave, const char* esperado)
{
    throw FormatoJsonError(u"\"%1\" não é %2"_s.arg(QString::fromUtf8(chave), QString::fromUtf8(esperado)));
}

} // namespace

void exigeObjeto(const JsonValue& valor, const char* oque)
{
    if (!valor.is_object())
        throw FormatoJsonError(u"%1 não é um objeto JSON"_s.arg(QString::fromUtf8(oque)));
}

std::optional<QString> texto(const JsonValue& objeto, const char* chave)
{
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        tipoErrado(chave, "um texto");
    return QString::fromStdString(v->get<std::string>());
}

const JsonValue& lista(const JsonValue& objeto, const char* chave)
{
    // A static empty array gives a lasting reference to return for a missing member; the caller
    // never owns the result.
    static const JsonValue vazia = JsonValue::array();
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return vazia;
    if (!v->is_array())
        tipoErrado(chave, "uma lista");
    return *v;
}

QStringList listaDeTextos(const JsonValue& objeto, const char* chave)
{
    QStringList out;
    // A missing or null member iterates the empty array and gives an empty list; the first
    // non-string item throws, and no partial list is returned.
    for (const JsonValue& item : lista(objeto, chave)) {
        if (!item.is_string())
            tipoErrado(chave, "uma lista de textos");
        out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

std::optional<bool> booleano(const JsonValue& objeto, const char* chave)
{
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        tipoErrado(chave, "um booleano");
    return v->get<bool>();
}

std::optional<qint64> inteiro(const JsonValue& objeto, const char* chave)
{
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return std::nullopt;
    // Unsigned JSON numbers above qint64's maximum are refused, so 9223372036854775808 throws
    // instead of wrapping to a negative value.
    if (v->is_number_unsigned()) {
        const auto value = v->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            tipoErrado(chave, "um inteiro");
        return qint64(value);
    }
    // Negative integers arrive here; a real such as 1.5 is no integer and throws.
    if (!v->is_number_integer())
        tipoErrado(chave, "um inteiro");
    return v->get<std::int64_t>();
}

std::optional<double> real(const JsonValue& objeto, const char* chave)
{
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        tipoErrado(chave, "um número");
    return v->get<double>();
}

const JsonValue* objeto(const JsonValue& objeto, const char* chave)
{
    const JsonValue* v = membro(objeto, chave);
    if (!v)
        return nullptr;
    if (!v->is_object())
        tipoErrado(chave, "um objeto");
    return v;
}

QDateTime parseDataHora(const QString& texto)
{
    static const QRegularExpression form(
        u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,6}))?)?)?"
        "(Z|[+-]\\d{2}(?::?\\d{2})?)?$"_s);
    const QRegularExpressionMatch m = form.match(texto);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    // Without a time part the time stays 00:00; missing seconds read as 0, since an empty
    // capture's toInt is 0.
    if (m.capturedLength(4)) {
        // Only the first three fraction digits count, padded on the right: ".5" gives 500 ms and
        // ".123456" gives 123; with no fraction the time has 0 ms.
        const int ms = m.capturedLength(7) ? int(m.captured(7).left(3).leftJustified(3, u'0').toInt()) : 0;
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
        if (!time.isValid())
            return {};
    }
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == u"Z"_s)
        return QDateTime(date, time, Qt::UTC);
    // The offset's digits without the colon: "+05:30" gives "0530", 5 hours and 30 minutes, 19800
    // seconds; "-03" gives 3 hours with sign -1, -10800 seconds.
    const QString digits = QString(zone.mid(1)).remove(u':');
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2).toInt() : 0;
    // Offsets are limited to 23:59 either way; a larger one makes the whole text invalid.
    if (hours > 23 || minutes > 59)
        return {};
    const int sign = zone.startsWith(u'-') ? -1 : 1;
    return QDateTime(date, time, Qt::OffsetFromUTC, sign * (hours * 3600 + minutes * 60));
}

std::optional<QDateTime> dataHora(const JsonValue& objeto, const char* chave)
{
    const std::optional<QString> text = texto(objeto, chave);
    if (!text)
        return std::nullopt;
    const QDateTime value = parseDataHora(*text);
    if (!value.isValid())
        throw FormatoJsonError(u"\"%1\" não é uma data ISO-8601: %2"_s.arg(QString::fromUtf8(chave), *text));
    return value;
}

} // namespace LeituraJson
