#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

// Reads the registry's CSV file as it comes: ";" between fields, fields
// optionally enclosed in double quotes ("" inside them is one quote), lines
// ending in CR LF (a lone CR or LF also ends one), malformed quoting tolerated.
// The device is read in fixed-size pieces, so memory does not grow with the
// file. Text must be strict UTF-8: a malformed sequence stops the reading.
// A byte-order mark at the start is skipped.
class FitoCsvReader {
public:
    static constexpr qint64 kReadSize = 64 * 1024;

    // Called for each line, with the bytes of the file consumed so far. Answer
    // false to stop reading.
    using LineHandler = std::function<bool(const QStringList& fields, qint64 bytesConsumed)>;

    FitoCsvReader();
    ~FitoCsvReader();
    FitoCsvReader(const FitoCsvReader&) = delete;
    FitoCsvReader& operator=(const FitoCsvReader&) = delete;

    // Reads the whole device, or until the handler answers false. True when the
    // end was reached; otherwise error() tells why (empty when the handler stopped it).
    bool read(QIODevice& device, const LineHandler& onLine);

    // A malformed UTF-8 sequence or a read error, with the line it was met on.
    const QString& error() const { return m_error; }
    // True when the reading stopped at a malformed UTF-8 sequence.
    bool malformedText() const { return m_malformed; }

    // True when the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing past U+10FFFF).
    static bool isValidUtf8(const char* data, qsizetype size);

private:
    struct Parser;
    void endField(const char* data, size_t size);
    void endLine();

    std::unique_ptr<Parser> m_parser;
    QStringList m_fields;
    const LineHandler* m_onLine = nullptr;
    qint64 m_consumed = 0;
    qint64 m_line = 0;
    bool m_stop = false;
    bool m_malformed = false;
    QString m_error;
};
