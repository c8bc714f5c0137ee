#pragma once

#include "common/en_file_type.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

// The client of the generative-AI service that reads a laboratory report: one
// request with the file and the prompt, answering the text of the reply's
// first candidate. Its address and key are settings (AppSettings); the key
// goes only in the request's header, never into a log line. One client per
// request: nothing is kept between two.
class AiServiceHttp {
public:
    // What a request answers: the answer text, nothing (a reply without a
    // candidate or part), or the message of a failure.
    struct Reply {
        std::optional<QString> answer;
        std::optional<QString> error;
    };

    static inline const QString kModelPath = QStringLiteral("/v1beta/models/gemini-2.5-flash:generateContent");
    static inline const QString kKeyHeader = QStringLiteral("x-goog-api-key");
    // A file larger than this is not sent (the service takes no more inline).
    static constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;

    // The 15 lines of the prompt and the template of the analysis they hold.
    static QStringList promptLines();
    static QString templateText();

    // {"contents": [{"parts": [{"inline_data": {mime_type, data}}, {"text": prompt}]}]}
    static QByteArray requestBody(const QByteArray& file, EnFileType kind, const QString& prompt);
    // The text of the first part of the first candidate, or nothing.
    static std::optional<QString> answerOf(const QVariant& reply);

    // The request's time-out (tests shorten it).
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    // Sends the file at `path` with the lines joined by line feeds.
    QCoro::Task<Reply> sendFileMessage(QStringList lines, QString path, EnFileType kind);
};
