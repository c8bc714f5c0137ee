#include "reference/fito_csv_reader.h"

#include <QIODevice>

#include <csv.h>

using namespace Qt::StringLiterals;

struct FitoCsvReader::Parser {
    csv_parser p;
};

FitoCsvReader::FitoCsvReader() : m_parser(std::make_unique<Parser>()) {}

FitoCsvReader::~FitoCsvReader() = default;

bool FitoCsvReader::isValidUtf8(const char* data, qsizetype size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= size)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

void FitoCsvReader::endField(const char* data, size_t size)
{
    if (m_stop)
        return;
    const qsizetype length = qsizetype(size);
    if (data && !isValidUtf8(data, length)) {
        m_error = u"texto que não é UTF-8 na linha %1"_s.arg(m_line + 1);
        m_malformed = true;
        m_stop = true;
        return;
    }
    m_fields << (data ? QString::fromUtf8(data, length) : u""_s);
}

void FitoCsvReader::endLine()
{
    if (m_stop)
        return;
    ++m_line;
    if (m_line == 1 && !m_fields.isEmpty() && m_fields.first().startsWith(QChar(0xFEFF)))
        m_fields.first().remove(0, 1);
    if (!(*m_onLine)(m_fields, m_consumed))
        m_stop = true;
    m_fields.clear();
}

bool FitoCsvReader::read(QIODevice& device, const LineHandler& onLine)
{
    m_onLine = &onLine;
    m_fields.clear();
    m_consumed = 0;
    m_line = 0;
    m_stop = false;
    m_malformed = false;
    m_error.clear();

    csv_parser& p = m_parser->p;
    if (csv_init(&p, 0) != 0) {
        m_error = u"sem memória para ler o arquivo"_s;
        return false;
    }
    csv_set_delim(&p, ';');
    csv_set_quote(&p, '"');
    auto onField = [](void* data, size_t size, void* self) {
        static_cast<FitoCsvReader*>(self)->endField(static_cast<const char*>(data), size);
    };
    auto onRow = [](int, void* self) { static_cast<FitoCsvReader*>(self)->endLine(); };

    QByteArray buffer(kReadSize, Qt::Uninitialized);
    bool ok = true;
    while (!m_stop) {
        const qint64 n = device.read(buffer.data(), kReadSize);
        if (n < 0) {
            m_error = u"erro de leitura: "_s + device.errorString();
            ok = false;
            break;
        }
        if (n == 0)
            break;
        m_consumed += n;
        if (csv_parse(&p, buffer.constData(), size_t(n), onField, onRow, this) != size_t(n)) {
            m_error = QString::fromUtf8(csv_strerror(csv_error(&p)));
            ok = false;
            break;
        }
    }
    if (ok && !m_stop)
        csv_fini(&p, onField, onRow, this);
    csv_free(&p);
    m_onLine = nullptr;
    return ok && !m_stop && m_error.isEmpty();
}
