#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QIODevice;

// Reads the registry's CSV file as it comes: ";" between fields, fields
// optionally enclosed in double quotes ("" inside them is one quote), lines
// ending in CR LF (a lone CR or LF also ends one), malformed quoting tolerated.
// The device is read in fixed-size pieces and a record is held only while its
// handler runs, so memory does not grow with the file; a record beyond
// kMaxRecordBytes stops the reading. Text must be strict UTF-8; a byte-order
// mark that starts a field is dropped, as decoding the field as text drops it.
// A last record without its line end (a file cut short, a quote never closed)
// is handed out with recordEnded() false, and the reading then fails.
class FitoCsvReader {
public:
    static constexpr qint64 kReadSize = 256 * 1024;
    // Far beyond any line of the registry (a few hundred bytes).
    static constexpr qsizetype kMaxRecordBytes = 1024 * 1024;

    enum class Error {
        none,
        stopped,     // the handler answered false
        badText,     // a malformed UTF-8 sequence
        tooLong,     // a record (or one field) beyond kMaxRecordBytes
        incomplete,  // the file ends inside a record
        readFailed,  // the device could not be read
    };

    // One record: its fields, views into the reader's buffer that stay valid
    // only while the handler runs. Answer false to stop reading.
    using RecordHandler = std::function<bool(const QList<QByteArrayView>& fields, qint64 bytesConsumed)>;

    FitoCsvReader();
    ~FitoCsvReader();
    FitoCsvReader(const FitoCsvReader&) = delete;
    FitoCsvReader& operator=(const FitoCsvReader&) = delete;

    // Reads the whole device, or until the handler answers false. True when
    // every record was handed out; otherwise error() tells why.
    bool read(QIODevice& device, const RecordHandler& onRecord);

    Error error() const { return m_error; }
    // What went wrong and on which record (1 is the first line), for the log.
    const QString& errorText() const { return m_errorText; }
    // Records handed out or met so far (the failing one included).
    qint64 records() const { return m_records; }
    // While the handler runs: false for a last record the file cut short.
    bool recordEnded() const { return m_recordEnded; }

    // True when the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing past U+10FFFF).
    static bool isValidUtf8(const char* data, qsizetype size);
    // The bytes without the white space QString::trimmed() removes at either
    // end (ASCII and Unicode spaces). Expects valid UTF-8.
    static QByteArrayView trimmed(QByteArrayView text);

private:
    struct Parser;
    void endField(const char* data, size_t size);
    void endRecord(int terminator);
    void fail(Error error, const QString& text);

    std::unique_ptr<Parser> m_parser;
    std::string m_arena;                              // the bytes of the record being read
    std::vector<std::pair<size_t, size_t>> m_spans;   // its fields in m_arena
    QList<QByteArrayView> m_fields;
    const RecordHandler* m_onRecord = nullptr;
    qint64 m_consumed = 0;
    qint64 m_records = 0;
    bool m_stop = false;
    bool m_recordEnded = true;
    Error m_error = Error::none;
    QString m_errorText;
};
