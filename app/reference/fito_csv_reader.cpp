/*
 * Streams a semicolon-separated file through libcsv. read() feeds the device piece by piece;
 * libcsv calls endField for each field and endRecord at each line end. The reader copies field
 * bytes into one arena until endRecord hands views of them to the handler and then clears it.
 * fail() and m_stop latch the first error so later callbacks do nothing, and the capped realloc
 * keeps one field's buffer from growing past the record limit.
 */
#include "reference/fito_csv_reader.h"

#include <QIODevice>

#include <csv.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// libcsv grows one field's buffer without bound: past the record limit the
// buffer is refused, and the parser stops with CSV_ENOMEM.
constexpr size_t kBlockSize = 64 * 1024;
// libcsv enlarges its field buffer kBlockSize bytes at a time (set in read()), so one block of
// slack lets a field of up to the record limit still fit.
constexpr size_t kMaxFieldBuffer = size_t(FitoCsvReader::kMaxRecordBytes) + kBlockSize;

void* cappedRealloc(void* block, size_t size)
{
    // Refusing the request makes libcsv fail with CSV_ENOMEM, which read() reports as tooLong.
    return size > kMaxFieldBuffer ? nullptr : std::realloc(block, size);
}

// The length of the white space QString::trimmed() removes that starts at
// `s` (ASCII 9 to 13 and space, U+0085, U+00A0, U+1680, U+2000 to U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000), or 0.
qsizetype spaceAt(const unsigned char* s, qsizetype left)
{
    const unsigned char c = s[0];
    if (c == ' ' || (c >= 0x09 && c <= 0x0D))
        return 1;
    if (c == 0xC2 && left >= 2 && (s[1] == 0x85 || s[1] == 0xA0))
        return 2;
    if (left < 3)
        return 0;
    if (c == 0xE1 && s[1] == 0x9A && s[2] == 0x80)
        return 3;
    if (c == 0xE2 && s[1] == 0x80 && ((s[2] >= 0x80 && s[2] <= 0x8A) || s[2] == 0xA8 || s[2] == 0xA9 || s[2] == 0xAF))
        return 3;
    if (c == 0xE2 && s[1] == 0x81 && s[2] == 0x9F)
        return 3;
    if (c == 0xE3 && s[1] == 0x80 && s[2] == 0x80)
        return 3;
    return 0;
}

} // namespace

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
        // Most of the text is ASCII: eight bytes at a time while it is.
        if (size - i >= 8) {
            quint64 word;
            std::memcpy(&word, s + i, sizeof word);
            // Only ASCII bytes have a clear high bit, so one mask test skips a whole word of
            // eight.
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        // A lead byte 110xxxxx starts two bytes, 1110xxxx three and 11110xxx four; a continuation
        // byte or F8..FF as a lead fails in the else branch.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // The sequence's last byte sits at i + extra, so it must come before size; a sequence cut
        // at the end of the data fails.
        if (i + extra >= size)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // `min` rejects overlong forms: C0 80 decodes to 0, below 0x80, and fails.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QByteArrayView FitoCsvReader::trimmed(QByteArrayView text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const qsizetype n = spaceAt(s + begin, end - begin);
        if (n == 0)
            break;
        begin += n;
    }
    // From the end: a space is one ASCII byte, or a two- or three-byte
    // sequence whose lead byte (never a continuation byte) starts it.
    while (end > begin) {
        qsizetype n = 0;
        for (qsizetype width : {1, 2, 3}) {
            // Example: for text ending "a\xC2\xA0", width 1 tests A0 alone and gets 0, width 2
            // tests C2 A0 and gets 2, so end moves back two bytes.
            if (end - width >= begin && spaceAt(s + end - width, width) == width) {
                n = width;
                break;
            }
        }
        if (n == 0)
            break;
        end -= n;
    }
    return text.sliced(begin, end - begin);
}

void FitoCsvReader::fail(Error error, const QString& text)
{
    if (m_stop)
        return;
    m_error = error;
    m_errorText = text;
    m_stop = true;
}

void FitoCsvReader::endField(const char* data, size_t size)
{
    if (m_stop)
        return;
    // Each field counts its separator too, so a line of empty fields is bounded as well.
    if (m_arena.size() + m_spans.size() + size > size_t(kMaxRecordBytes)) {
        fail(Error::tooLong, u"linha %1 com mais de %2 bytes"_s.arg(m_records + 1).arg(kMaxRecordBytes));
        return;
    }
    // Each field can be checked alone because libcsv splits only at ASCII bytes, which never occur
    // inside a multibyte UTF-8 sequence.
    if (size > 0 && !isValidUtf8(data, qsizetype(size))) {
        fail(Error::badText, u"texto que não é UTF-8 na linha %1"_s.arg(m_records + 1));
        return;
    }
    m_spans.emplace_back(m_arena.size(), size);
    if (size > 0)
        m_arena.append(data, size);
}

void FitoCsvReader::endRecord(int terminator)
{
    if (m_stop)
        return;
    ++m_records;
    // csv_fini ends with -1 a record the file ends inside of: a cut file.
    m_recordEnded = terminator >= 0;
    m_fields.clear();
    for (const auto& [offset, size] : m_spans) {
        QByteArrayView field(m_arena.data() + offset, qsizetype(size));
        // A field starting with EF BB BF loses those three bytes, whichever field it is.
        m_fields.append(field.startsWith("\xEF\xBB\xBF") ? field.sliced(3) : field);
    }
    // m_consumed counts the bytes read from the device through the current piece, so it can run
    // ahead of this record's end.
    const bool goOn = (*m_onRecord)(m_fields, m_consumed);
    m_fields.clear();
    m_spans.clear();
    m_arena.clear();
    // A handler's false becomes stopped with no text; an unterminated record is still handed out
    // first and only then fails as incomplete.
    if (!goOn) {
        m_error = Error::stopped;
        m_stop = true;
    } else if (!m_recordEnded) {
        fail(Error::incomplete, u"o arquivo termina no meio da linha %1"_s.arg(m_records));
    }
    m_recordEnded = true;
}

bool FitoCsvReader::read(QIODevice& device, const RecordHandler& onRecord)
{
    // State is reset on each call, so one reader can read several devices in turn; the handler
    // pointer lives only until read() returns.
    m_onRecord = &onRecord;
    m_arena.clear();
    m_arena.reserve(64 * 1024);
    m_spans.clear();
    m_consumed = 0;
    m_records = 0;
    m_stop = false;
    m_error = Error::none;
    m_errorText.clear();

    csv_parser& p = m_parser->p;
    if (csv_init(&p, 0) != 0) {
        fail(Error::readFailed, u"sem memória para ler o arquivo"_s);
        return false;
    }
    csv_set_delim(&p, ';');
    csv_set_quote(&p, '"');
    csv_set_blk_size(&p, kBlockSize);
    csv_set_realloc_func(&p, cappedRealloc);
    auto onField = [](void* data, size_t size, void* self) {
        static_cast<FitoCsvReader*>(self)->endField(static_cast<const char*>(data), size);
    };
    auto onRow = [](int terminator, void* self) { static_cast<FitoCsvReader*>(self)->endRecord(terminator); };

    QByteArray buffer(kReadSize, Qt::Uninitialized);
    while (!m_stop) {
        const qint64 n = device.read(buffer.data(), kReadSize);
        if (n < 0) {
            fail(Error::readFailed, u"erro de leitura: "_s + device.errorString());
            break;
        }
        if (n == 0)
            break;
        m_consumed += n;
        // csv_parse returns how many bytes it consumed; fewer than given means it stopped on an
        // error.
        if (csv_parse(&p, buffer.constData(), size_t(n), onField, onRow, this) != size_t(n)) {
            if (csv_error(&p) == CSV_ENOMEM || csv_error(&p) == CSV_ETOOBIG)
                fail(Error::tooLong, u"linha %1 com um campo de mais de %2 bytes"_s.arg(m_records + 1).arg(kMaxRecordBytes));
            else
                fail(Error::readFailed, QString::fromUtf8(csv_strerror(csv_error(&p))));
            break;
        }
    }
    // csv_fini flushes a last record with no line end, calling endRecord with -1; after a stop it
    // is skipped so no further record reaches the handler.
    if (!m_stop)
        csv_fini(&p, onField, onRow, this);
    csv_free(&p);
    m_onRecord = nullptr;
    m_arena.clear();
    m_arena.shrink_to_fit();
    m_spans.clear();
    return m_error == Error::none;
}
