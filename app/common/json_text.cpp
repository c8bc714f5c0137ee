/*
 * Bridges nlohmann's ordered JSON and Qt. It parses bytes with a depth limit, converts values to
 * and from QVariant, and writes compact, indented or plain text forms in which chosen member names
 * are masked. Text crosses between the two sides as UTF-8 through qText and utf8. Integers stay
 * 64-bit, except unsigned values above the qint64 range, which become doubles. The masking builds
 * copies or new text, so the caller's JsonValue is not changed.
 */
#include "common/json_text.h"

#include <QLocale>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Deeper nesting is refused: the walks below recurse, and no reply of the
// service nests anywhere near this.
constexpr int kMaxDepth = 512;

QString qText(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string utf8(const QString& text) { return text.toStdString(); }

// A whole number past qint64 is a real, as it would be in any JSON reader
// that keeps integers in 64 bits.
bool fitsWhole(std::uint64_t number) { return number <= std::uint64_t(std::numeric_limits<qint64>::max()); }

QString realText(double d)
{
    if (std::isnan(d))
        return u"NaN"_s;
    if (std::isinf(d))
        return d > 0 ? u"Infinity"_s : u"-Infinity"_s;
    if (d == std::floor(d) && std::fabs(d) < 1e21)
        return QString::number(d, 'f', 0) + u".0"_s;
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Arrays and objects are rebuilt throughout so that a masked name is replaced at any depth; a
// masked member's value is not walked, and scalars come back as they are.
JsonValue maskedCopy(const JsonValue& value, const QSet<QString>& masked, const std::string& mask)
{
    if (value.is_array()) {
        JsonValue copy = JsonValue::array();
        for (const JsonValue& item : value)
            copy.push_back(maskedCopy(item, masked, mask));
        return copy;
    }
    if (value.is_object()) {
        JsonValue copy = JsonValue::object();
        for (const auto& [name, item] : value.items())
            copy[name] = masked.contains(qText(name)) ? JsonValue(mask) : maskedCopy(item, masked, mask);
        return copy;
    }
    return value;
}

QString dump(const JsonValue& value, int indent, const QSet<QString>& masked, const QString& mask)
{
    // Texts built in code are valid UTF-8; anything else shows the replacement
    // character rather than failing the whole text.
    constexpr auto kReplace = JsonValue::error_handler_t::replace;
    // Without names to mask, the value is dumped directly and the full copy is avoided.
    if (masked.isEmpty())
        return qText(value.dump(indent, ' ', false, kReplace));
    return qText(maskedCopy(value, masked, utf8(mask)).dump(indent, ' ', false, kReplace));
}

} // namespace

std::optional<JsonValue> Json::parse(const QByteArray& json)
{
    bool tooDeep = false;
    // The callback only watches the depth and keeps every element; the result is refused after
    // parsing if any level went past kMaxDepth.
    const JsonValue::parser_callback_t watchDepth = [&tooDeep](int depth, JsonValue::parse_event_t, JsonValue&) {
        if (depth > kMaxDepth)
            tooDeep = true;
        return true;
    };
    try {
        // With exceptions off, bad JSON or invalid UTF-8 yields a discarded value; the catch
        // covers anything that still throws.
        JsonValue value = JsonValue::parse(json.cbegin(), json.cend(), watchDepth, /*allow_exceptions=*/false);
        if (value.is_discarded() || tooDeep)
            return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

JsonValue Json::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return nullptr;
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        JsonValue object = JsonValue::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[utf8(it.key())] = fromVariant(it.value());
        return object;
    }
    // A hash gives its keys in no fixed order, so they are sorted to produce the same text on
    // every call.
    case QMetaType::QVariantHash: {
        JsonValue object = JsonValue::object();
        const QVariantHash hash = value.toHash();
        QStringList names = hash.keys();
        names.sort();
        for (const QString& name : names)
            object[utf8(name)] = fromVariant(hash.value(name));
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        JsonValue array = JsonValue::array();
        for (const QVariant& item : value.toList())
            array.push_back(fromVariant(item));
        return array;
    }
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // Every signed width goes through 64 bits and every unsigned width stays unsigned, so
        // 2^64-1 is kept exactly.
        return std::int64_t(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return std::uint64_t(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no NaN or infinity, so those values become null.
        if (!std::isfinite(d))
            return nullptr;
        return d == 0 ? 0.0 : d; // no "-0.0" in a request
    }
    default:
        // Anything else, dates included, is sent as its QVariant text.
        return utf8(value.toString());
    }
}

QVariant Json::toVariant(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::value_t::null:
        // A JSON null becomes a valid QVariant holding nullptr, unlike the empty QVariant returned
        // for binary or discarded values.
        return QVariant::fromValue(nullptr);
    case JsonValue::value_t::boolean:
        return value.get<bool>();
    case JsonValue::value_t::number_integer:
        return qint64(value.get<std::int64_t>());
    case JsonValue::value_t::number_unsigned: {
        const std::uint64_t number = value.get<std::uint64_t>();
        // Example: 9223372036854775807 stays a qint64, while 9223372036854775808 becomes a double.
        return fitsWhole(number) ? QVariant(qint64(number)) : QVariant(double(number));
    }
    case JsonValue::value_t::number_float:
        return value.get<double>();
    case JsonValue::value_t::string:
        return qText(value.get_ref<const std::string&>());
    case JsonValue::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const JsonValue& item : value)
            list << toVariant(item);
        return list;
    }
    case JsonValue::value_t::object: {
        QVariantMap map;
        // QVariantMap sorts its keys, so the member order of the JSON is lost here.
        for (const auto& [name, item] : value.items())
            map.insert(qText(name), toVariant(item));
        return map;
    }
    case JsonValue::value_t::binary:
    case JsonValue::value_t::discarded:
        break;
    }
    return {};
}

const JsonValue* Json::member(const JsonValue& value, const QString& name)
{
    if (!value.is_object())
        return nullptr;
    // The lookup uses the UTF-8 name and is exact and case sensitive.
    const auto found = value.find(utf8(name));
    return found == value.end() ? nullptr : &*found;
}

QString Json::text(const JsonValue& value)
{
    return value.is_string() ? qText(value.get_ref<const std::string&>()) : QString();
}

QString Json::compact(const JsonValue& value, const QSet<QString>& masked, const QString& mask)
{
    // An indent of -1 writes no line breaks and no blanks.
    return dump(value, -1, masked, mask);
}

QString Json::indented(const JsonValue& value, const QSet<QString>& masked, const QString& mask)
{
    return dump(value, 2, masked, mask);
}

QString Json::textForm(const JsonValue& value, const QSet<QString>& masked, const QString& mask)
{
    switch (value.type()) {
    case JsonValue::value_t::null:
        return u"null"_s;
    case JsonValue::value_t::boolean:
        return value.get<bool>() ? u"true"_s : u"false"_s;
    case JsonValue::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case JsonValue::value_t::number_unsigned: {
        const std::uint64_t number = value.get<std::uint64_t>();
        return fitsWhole(number) ? QString::number(number) : realText(double(number));
    }
    case JsonValue::value_t::number_float:
        return realText(value.get<double>());
    case JsonValue::value_t::string:
        return qText(value.get_ref<const std::string&>());
    case JsonValue::value_t::array: {
        QStringList parts;
        for (const JsonValue& item : value)
            parts << textForm(item, masked, mask);
        // Example: a list of 1, "a" and null reads "[1, a, null]"; texts lose their quotes, so the
        // form is for reading only and cannot be parsed back.
        return u'[' + parts.join(u", "_s) + u']';
    }
    case JsonValue::value_t::object: {
        QStringList parts;
        for (const auto& [name, item] : value.items()) {
            const QString key = qText(name);
            // Here the mask replaces the value's text directly, without walking into the value.
            parts << key + u": "_s + (masked.contains(key) ? mask : textForm(item, masked, mask));
        }
        return u'{' + parts.join(u", "_s) + u'}';
    }
    case JsonValue::value_t::binary:
    case JsonValue::value_t::discarded:
        break;
    }
    return {};
}

QString jsonTextForm(const QVariant& value) { return Json::textForm(Json::fromVariant(value)); }
