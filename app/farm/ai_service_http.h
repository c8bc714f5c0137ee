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

    // What goes to the service for a file: its bytes with their real MIME
    // type, or why it cannot go. A PDF goes as it is; a picture goes as it is
    // when the service takes its type (PNG, JPEG, WebP, told by its content,
    // not its name), otherwise converted to JPEG; a picture past
    // ImageGuard::kMaxPixels is measured and refused, never decoded.
    struct Arquivo {
        enum class Problema { nenhum, grande, ilegivel, naoImagem, imagemGrande };
        QByteArray bytes;
        QString mime;
        Problema problema = Problema::nenhum;
        QString detalhe; // for the log
        // The message for the person, in their language.
        QString mensagem() const;
    };
    // Safe on any thread.
    static Arquivo preparaArquivo(const QString& path, EnFileType kind);

    // The 15 lines of the prompt and the template of the analysis they hold.
    static QStringList promptLines();
    static QString templateText();

    // {"contents": [{"parts": [{"inline_data": {mime_type, data}}, {"text": prompt}]}]}
    static QByteArray requestBody(const QByteArray& file, const QString& mime, const QString& prompt);
    // The text of the first part of the first candidate, or nothing.
    static std::optional<QString> answerOf(const QVariant& reply);

    // The request's time-out (tests shorten it).
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    // Sends the file at `path` with the lines joined by line feeds. A reply
    // that is not a JSON object (a network's own page, a body cut short) is
    // a failure.
    QCoro::Task<Reply> sendFileMessage(QStringList lines, QString path, EnFileType kind);
};
