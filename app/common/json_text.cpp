#include "common/json_text.h"

#include <QLocale>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxDepth = 512;

class Parser {
public:
    explicit Parser(const QByteArray& text) : m_s(text) {}

    std::optional<JsonNode> parseDocument()
    {
        JsonNode node;
        skipBlanks();
        if (!value(node, 0))
            return std::nullopt;
        skipBlanks();
        if (m_i != m_s.size())
            return std::nullopt;
        return node;
    }

private:
    bool atEnd() const { return m_i >= m_s.size(); }
    char peek() const { return atEnd() ? '\0' : m_s.at(m_i); }

    void skipBlanks()
    {
        while (!atEnd()) {
            const char c = m_s.at(m_i);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_i;
        }
    }

    bool literal(const char* word)
    {
        const qsizetype n = qsizetype(qstrlen(word));
        if (m_s.mid(m_i, n) != QByteArray(word))
            return false;
        m_i += n;
        return true;
    }

    bool value(JsonNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        switch (peek()) {
        case '{':
            return object(node, depth);
        case '[':
            return array(node, depth);
        case '"':
            node.kind = JsonNode::Kind::String;
            return string(node.text);
        case 't':
            node.kind = JsonNode::Kind::Bool;
            node.text = u"true"_s;
            return literal("true");
        case 'f':
            node.kind = JsonNode::Kind::Bool;
            node.text = u"false"_s;
            return literal("false");
        case 'n':
            node.kind = JsonNode::Kind::Null;
            return literal("null");
        default:
            return number(node);
        }
    }

    bool object(JsonNode& node, int depth)
    {
        node.kind = JsonNode::Kind::Object;
        ++m_i; // '{'
        skipBlanks();
        if (peek() == '}') {
            ++m_i;
            return true;
        }
        for (;;) {
            skipBlanks();
            QString key;
            if (peek() != '"' || !string(key))
                return false;
            skipBlanks();
            if (peek() != ':')
                return false;
            ++m_i;
            skipBlanks();
            JsonNode item;
            if (!value(item, depth + 1))
                return false;
            // A repeated name keeps its last value, in the place of the first.
            const qsizetype at = node.keys.indexOf(key);
            if (at >= 0) {
                node.items[at] = std::move(item);
            } else {
                node.keys << key;
                node.items << std::move(item);
            }
            skipBlanks();
            if (peek() == ',') {
                ++m_i;
                continue;
            }
            if (peek() == '}') {
                ++m_i;
                return true;
            }
            return false;
        }
    }

    bool array(JsonNode& node, int depth)
    {
        node.kind = JsonNode::Kind::Array;
        ++m_i; // '['
        skipBlanks();
        if (peek() == ']') {
            ++m_i;
            return true;
        }
        for (;;) {
            skipBlanks();
            JsonNode item;
            if (!value(item, depth + 1))
                return false;
            node.items << std::move(item);
            skipBlanks();
            if (peek() == ',') {
                ++m_i;
                continue;
            }
            if (peek() == ']') {
                ++m_i;
                return true;
            }
            return false;
        }
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool hex4(char16_t& out)
    {
        if (m_i + 4 > m_s.size())
            return false;
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(m_s.at(m_i + k));
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        m_i += 4;
        out = char16_t(v);
        return true;
    }

    bool string(QString& out)
    {
        ++m_i; // opening quote
        QByteArray raw; // UTF-8 runs between escapes
        out.clear();
        auto flush = [&] {
            out += QString::fromUtf8(raw);
            raw.clear();
        };
        while (!atEnd()) {
            const char c = m_s.at(m_i++);
            if (c == '"') {
                flush();
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                raw += c;
                continue;
            }
            if (atEnd())
                return false;
            const char e = m_s.at(m_i++);
            switch (e) {
            case '"':
                raw += '"';
                break;
            case '\\':
                raw += '\\';
                break;
            case '/':
                raw += '/';
                break;
            case 'b':
                raw += '\b';
                break;
            case 'f':
                raw += '\f';
                break;
            case 'n':
                raw += '\n';
                break;
            case 'r':
                raw += '\r';
                break;
            case 't':
                raw += '\t';
                break;
            case 'u': {
                char16_t unit;
                if (!hex4(unit))
                    return false;
                flush();
                out += QChar(unit);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool number(JsonNode& node)
    {
        const qsizetype start = m_i;
        auto digits = [&] {
            const qsizetype from = m_i;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++m_i;
            return m_i > from;
        };
        if (peek() == '-')
            ++m_i;
        if (peek() == '0') {
            ++m_i;
        } else if (!digits()) {
            return false;
        }
        if (peek() == '.') {
            ++m_i;
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_i;
            if (peek() == '+' || peek() == '-')
                ++m_i;
            if (!digits())
                return false;
        }
        node.kind = JsonNode::Kind::Number;
        node.text = QString::fromLatin1(m_s.mid(start, m_i - start));
        return true;
    }

    const QByteArray& m_s;
    qsizetype m_i = 0;
};

bool isWholeLiteral(const QString& text)
{
    return !text.contains(u'.') && !text.contains(u'e') && !text.contains(u'E');
}

QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"':
            out += u"\\\""_s;
            break;
        case '\\':
            out += u"\\\\"_s;
            break;
        case '\n':
            out += u"\\n"_s;
            break;
        case '\r':
            out += u"\\r"_s;
            break;
        case '\t':
            out += u"\\t"_s;
            break;
        case '\b':
            out += u"\\b"_s;
            break;
        case '\f':
            out += u"\\f"_s;
            break;
        default:
            if (ch.unicode() < 0x20)
                out += u"\\u"_s + QString::number(ch.unicode(), 16).rightJustified(4, u'0');
            else
                out += ch;
        }
    }
    out += u'"';
    return out;
}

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

void writeJson(const JsonNode& node, QString& out, int indent, int level, const QSet<QString>& masked,
               const QString& mask)
{
    const QString pad = indent > 0 ? QString(indent * (level + 1), u' ') : QString();
    const QString closePad = indent > 0 ? QString(indent * level, u' ') : QString();
    const QString nl = indent > 0 ? u"\n"_s : QString();
    switch (node.kind) {
    case JsonNode::Kind::Null:
        out += u"null"_s;
        return;
    case JsonNode::Kind::Bool:
    case JsonNode::Kind::Number:
        out += node.text;
        return;
    case JsonNode::Kind::String:
        out += quoted(node.text);
        return;
    case JsonNode::Kind::Array:
        if (node.items.isEmpty()) {
            out += u"[]"_s;
            return;
        }
        out += u'[' + nl;
        for (qsizetype i = 0; i < node.items.size(); ++i) {
            out += pad;
            writeJson(node.items.at(i), out, indent, level + 1, masked, mask);
            if (i + 1 < node.items.size())
                out += u',';
            out += nl;
        }
        out += closePad + u']';
        return;
    case JsonNode::Kind::Object:
        if (node.items.isEmpty()) {
            out += u"{}"_s;
            return;
        }
        out += u'{' + nl;
        for (qsizetype i = 0; i < node.items.size(); ++i) {
            out += pad + quoted(node.keys.at(i)) + (indent > 0 ? u": "_s : u":"_s);
            if (masked.contains(node.keys.at(i)))
                out += quoted(mask);
            else
                writeJson(node.items.at(i), out, indent, level + 1, masked, mask);
            if (i + 1 < node.items.size())
                out += u',';
            out += nl;
        }
        out += closePad + u'}';
        return;
    }
}

} // namespace

const JsonNode* JsonNode::member(const QString& name) const
{
    if (kind != Kind::Object)
        return nullptr;
    const qsizetype at = keys.indexOf(name);
    return at < 0 ? nullptr : &items.at(at);
}

std::optional<JsonNode> JsonNode::parse(const QByteArray& json) { return Parser(json).parseDocument(); }

JsonNode JsonNode::fromVariant(const QVariant& value)
{
    JsonNode node;
    if (!value.isValid() || value.isNull())
        return node;
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        node.kind = Kind::Object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            node.keys << it.key();
            node.items << fromVariant(it.value());
        }
        return node;
    }
    case QMetaType::QVariantHash: {
        node.kind = Kind::Object;
        const QVariantHash hash = value.toHash();
        QStringList names = hash.keys();
        names.sort();
        for (const QString& name : names) {
            node.keys << name;
            node.items << fromVariant(hash.value(name));
        }
        return node;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        node.kind = Kind::Array;
        for (const QVariant& item : value.toList())
            node.items << fromVariant(item);
        return node;
    }
    case QMetaType::Bool:
        node.kind = Kind::Bool;
        node.text = value.toBool() ? u"true"_s : u"false"_s;
        return node;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        node.kind = Kind::Number;
        node.text = value.toString();
        return node;
    case QMetaType::Double:
    case QMetaType::Float: {
        node.kind = Kind::Number;
        const double d = value.toDouble();
        node.text = std::isfinite(d) ? QString::number(d, 'g', QLocale::FloatingPointShortest) : u"null"_s;
        if (!std::isfinite(d))
            node.kind = Kind::Null;
        else if (isWholeLiteral(node.text))
            node.text += u".0"_s; // keeps the value a real when it is read back
        return node;
    }
    default:
        node.kind = Kind::String;
        node.text = value.toString();
        return node;
    }
}

QVariant JsonNode::toVariant() const
{
    switch (kind) {
    case Kind::Null:
        return QVariant::fromValue(nullptr);
    case Kind::Bool:
        return text == u"true"_s;
    case Kind::Number: {
        if (isWholeLiteral(text)) {
            bool ok = false;
            const qint64 whole = text.toLongLong(&ok);
            if (ok)
                return whole;
        }
        return text.toDouble();
    }
    case Kind::String:
        return text;
    case Kind::Array: {
        QVariantList list;
        list.reserve(items.size());
        for (const JsonNode& item : items)
            list << item.toVariant();
        return list;
    }
    case Kind::Object: {
        QVariantMap map;
        for (qsizetype i = 0; i < items.size(); ++i)
            map.insert(keys.at(i), items.at(i).toVariant());
        return map;
    }
    }
    return {};
}

QString JsonNode::toJson(const QSet<QString>& masked, const QString& mask) const
{
    QString out;
    writeJson(*this, out, 0, 0, masked, mask);
    return out;
}

QString JsonNode::toIndentedJson(const QSet<QString>& masked, const QString& mask) const
{
    QString out;
    writeJson(*this, out, 2, 0, masked, mask);
    return out;
}

QString JsonNode::textForm(const QSet<QString>& masked, const QString& mask) const
{
    switch (kind) {
    case Kind::Null:
        return u"null"_s;
    case Kind::Bool:
        return text;
    case Kind::Number:
        if (isWholeLiteral(text)) {
            bool ok = false;
            const qint64 whole = text.toLongLong(&ok);
            if (ok)
                return QString::number(whole);
        }
        return realText(text.toDouble());
    case Kind::String:
        return text;
    case Kind::Array: {
        QStringList parts;
        for (const JsonNode& item : items)
            parts << item.textForm(masked, mask);
        return u'[' + parts.join(u", "_s) + u']';
    }
    case Kind::Object: {
        QStringList parts;
        for (qsizetype i = 0; i < items.size(); ++i)
            parts << keys.at(i) + u": "_s + (masked.contains(keys.at(i)) ? mask : items.at(i).textForm(masked, mask));
        return u'{' + parts.join(u", "_s) + u'}';
    }
    }
    return {};
}

QString jsonTextForm(const QVariant& value) { return JsonNode::fromVariant(value).textForm(); }
