/*
 * Turns a soil-report file into bytes with a MIME type the generative service accepts, wraps them
 * with a Portuguese prompt in a JSON request, and posts that with the key in a header. Preparing
 * the file runs on a worker, so decoding or converting a picture stays off the UI thread. File
 * problems, send failures and replies that are not JSON objects all end as a Reply carrying an
 * error text. The time-out is one process-wide value that each request reads when it builds its
 * limits.
 */
#include "farm/ai_service_http.h"

#include "common/api.h"
#include "common/app_settings.h"
#include "common/json_text.h"
#include "common/image_guard.h"
#include "common/logging.h"
#include "common/worker.h"
#include "l10n/localizations.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::chrono::milliseconds& currentTimeout()
{
    // A function-local static: one value for the whole process, 120000 ms (two minutes) until
    // setTimeout changes it.
    static std::chrono::milliseconds timeout{120000};
    return timeout;
}

// The catalogue in force; Portuguese before the application's root exists.
std::shared_ptr<const AppLocalizations> textos()
{
    std::shared_ptr<const AppLocalizations> catalogue = LocalizationScope::instance().catalogue();
    // Without a catalogue in scope, each call builds a fresh Portuguese one.
    return catalogue ? catalogue : std::make_shared<AppLocalizationsPt>();
}

} // namespace

QString AiServiceHttp::templateText()
{
    const QString lines[] = {
        u"\"area\": 12, // área do campo em ha"_s,
        u"\"data\": \"2025-02-01 13:12:11.1223\","_s,
        u"\"vHAl\": 1.1, // valor hidrôgeno+aluminio"_s,
        u"\"uHAl\": \"cmolinf(c)/dmsup(3)\", // unidade hidrôgeno+aluminio"_s,
        u"\"vH\": 1.2, // valor hidrôgeno"_s,
        u"\"uH\": \"cmolinf(c)/dmsup(3)\", // unidade hidrôgeno"_s,
        u"\"vAl\": 3.3, // valor aluminio"_s,
        u"\"uAl\": \"cmolinf(c)/dmsup(3)\", // unidade aluminio"_s,
        u"\"vCa\": 0.45, // valor cálcio"_s,
        u"\"uCa\": \"cmolinf(c)/dmsup(3)\", // unidade cálcio"_s,
        u"\"vMg\": 0.45, // valor magnésio"_s,
        u"\"uMg\": \"cmolinf(c)/dmsup(3)\", // unidade magnésio"_s,
        u"\"vK\": 0.45, // valor potássio"_s,
        u"\"uK\": \"mg/dmsup(3)\", // unidade potássio"_s,
        u"\"eK\": 1, // extrator do potássio (1-Mehlich-1, 2-Mehlich-3, 3-Resina)"_s,
        u"\"vNa\": 0.45, // valor sódio"_s,
        u"\"uNa\": \"cmolinf(c)/dmsup(3)\", // unidade sódio"_s,
        u"\"vP\": 0.45, // valor fósforo"_s,
        u"\"uP\": \"cmolinf(c)/dmsup(3)\", // unidade fósforo"_s,
        u"\"eP\": 1, // extrator do fósforo (1-Mehlich-1, 2-Mehlich-3, 3-Resina)"_s,
        u"\"pH\": 4.5, //ph em água"_s,
        u"\"mo\": 2.3, // materia organica"_s,
    };
    // Each key line goes on its own line, eight spaces in, between braces six spaces in; the
    // remarks after // stay in the text the model reads.
    QString text = u"      {"_s;
    for (const QString& line : lines)
        text += u"\n        "_s + line;
    text += u"\n      }\n  "_s;
    return text;
}

QStringList AiServiceHttp::promptLines()
{
    QStringList lines = {
        u"A imagem fornecida contém uma análise de solo."_s,
        u"Extraia os dados relevantes da imagem e os converta para um objeto JSON no seguinte formato:"_s,
        u"Retorne apenas o JSON puro, sem explicações ou comentários adicionais."_s,
        u"Se um dado não for encontrado na imagem, atribua null a esse valor no JSON."_s,
        u"Se um valor estiver representado como uma junção de números, separe-os e preencha corretamente no modelo JSON."_s,
        u"Verifique e ajuste as unidades de medida conforme necessário."_s,
        u"Utilize as seguintes abreviações para unidades de medida:"_s,
        u"- mmolc/dm³ → mmolinf(c)/dmsup(3)"_s,
        u"- cmolc/dm³ → cmolinf(c)/dmsup(3)"_s,
        u"- mg/dm³ → mg/dmsup(3)"_s,
        u"Para os extratores, use apenas o ID correspondente:"_s,
        u"- 1 → Mehlich-1"_s,
        u"- 2 → Mehlich-3"_s,
        u"- 3 → Resina"_s,
    };
    // Index 2 puts the template right after the line ending in "no seguinte formato:".
    lines.insert(2, templateText());
    return lines;
}

QByteArray AiServiceHttp::requestBody(const QByteArray& file, const QString& mime, const QString& prompt)
{
    JsonValue inline_data = JsonValue::object();
    inline_data["mime_type"] = mime.toStdString();
    inline_data["data"] = file.toBase64().toStdString(); // standard alphabet, with padding
    JsonValue filePart = JsonValue::object();
    filePart["inline_data"] = std::move(inline_data);
    JsonValue textPart = JsonValue::object();
    textPart["text"] = prompt.toStdString();
    JsonValue content = JsonValue::object();
    content["parts"] = JsonValue::array({std::move(filePart), std::move(textPart)});
    JsonValue body = JsonValue::object();
    body["contents"] = JsonValue::array({std::move(content)});
    return Json::compact(body).toUtf8();
}

std::optional<QString> AiServiceHttp::answerOf(const QVariant& reply)
{
    // A reply that is not a map, or that has no candidates list, reads as an empty list and
    // answers nothing.
    const QVariantList candidates = reply.toMap().value(u"candidates"_s).toList();
    if (candidates.isEmpty())
        return std::nullopt;
    const QVariantMap content = candidates.first().toMap().value(u"content"_s).toMap();
    const QVariantList parts = content.value(u"parts"_s).toList();
    if (parts.isEmpty())
        return std::nullopt;
    const QVariant text = parts.first().toMap().value(u"text"_s);
    // Only a string counts; a number or null in text answers nothing rather than its text form.
    if (text.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return text.toString();
}

std::chrono::milliseconds AiServiceHttp::timeout() { return currentTimeout(); }
void AiServiceHttp::setTimeout(std::chrono::milliseconds timeout) { currentTimeout() = timeout; }

AiServiceHttp::Arquivo AiServiceHttp::preparaArquivo(const QString& path, EnFileType kind)
{
    Arquivo arquivo;
    const QFileInfo info(path);
    // Measured before opening, so an oversized file is refused without being read; with the limit
    // at 20971520 bytes, a file of 20971521 is refused.
    if (info.size() > kMaxFileBytes) {
        arquivo.problema = Arquivo::Problema::grande;
        arquivo.detalhe = u"%1 bytes"_s.arg(info.size());
        return arquivo;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        arquivo.problema = Arquivo::Problema::ilegivel;
        arquivo.detalhe = file.errorString();
        return arquivo;
    }
    // A PDF's content is not inspected; only the size limit applies to it.
    if (kind == EnFileType::PDF) {
        arquivo.bytes = file.readAll();
        arquivo.mime = mimeType(kind);
        return arquivo;
    }

    // A picture goes as it is when the service takes its type, else as a JPEG.
    const ImageGuard::Picture measured = ImageGuard::probe(&file);
    if (measured.problem != ImageGuard::Problem::none) {
        arquivo.problema = measured.problem == ImageGuard::Problem::tooLarge ? Arquivo::Problema::imagemGrande
                                                                             : Arquivo::Problema::naoImagem;
        // The log detail names the probed format and its measured width and height.
        arquivo.detalhe = u"%1 %2 × %3"_s.arg(QString::fromLatin1(measured.format))
                              .arg(measured.size.width())
                              .arg(measured.size.height());
        return arquivo;
    }
    // Keys are format names as the probe reports them; any other format goes through conversion.
    static const QHash<QByteArray, QString> accepted = {
        {"jpeg", u"image/jpeg"_s}, {"jpg", u"image/jpeg"_s}, {"png", u"image/png"_s}, {"webp", u"image/webp"_s}};
    if (accepted.contains(measured.format)) {
        // Rewound so the whole file is read from its start, whatever the probe consumed.
        file.seek(0);
        arquivo.bytes = file.readAll();
        arquivo.mime = accepted.value(measured.format);
        return arquivo;
    }
    file.seek(0);
    const ImageGuard::Picture picture = ImageGuard::read(&file);
    // A null image means decoding failed; a too-large verdict still maps to imagemGrande, and any
    // other reason maps to naoImagem.
    if (picture.image.isNull()) {
        arquivo.problema = picture.problem == ImageGuard::Problem::tooLarge ? Arquivo::Problema::imagemGrande
                                                                           : Arquivo::Problema::naoImagem;
        arquivo.detalhe = QString::fromLatin1(measured.format);
        return arquivo;
    }
    // JPEG has no transparency: what was transparent shows on white, as on paper.
    QImage flat(picture.image.size(), QImage::Format_RGB32);
    // Format_RGB32 keeps no alpha and a new QImage is uninitialized. The white fill must come
    // before the draw so transparent pixels land on white.
    flat.fill(Qt::white);
    {
        // Scoped so the painter ends before the canvas is saved.
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture.image);
    }
    // The buffer writes straight into arquivo.bytes, which is why a failed or oversized encode
    // clears them.
    QBuffer buffer(&arquivo.bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 90 on Qt's scale of 0 to 100.
    if (!flat.save(&buffer, "JPEG", 90)) {
        arquivo.bytes.clear();
        arquivo.problema = Arquivo::Problema::naoImagem;
        arquivo.detalhe = u"conversão para JPEG falhou"_s;
        return arquivo;
    }
    // Converting can make a file grow, so the limit is checked again on the JPEG itself.
    if (arquivo.bytes.size() > kMaxFileBytes) {
        arquivo.bytes.clear();
        arquivo.problema = Arquivo::Problema::grande;
        arquivo.detalhe = u"convertido: mais de %1 bytes"_s.arg(kMaxFileBytes);
        return arquivo;
    }
    arquivo.mime = u"image/jpeg"_s;
    return arquivo;
}

QString AiServiceHttp::Arquivo::mensagem() const
{
    const std::shared_ptr<const AppLocalizations> catalogue = textos();
    const AppLocalizations& texts = *catalogue;
    switch (problema) {
    case Problema::nenhum:
        return {};
    case Problema::grande:
        // Whole mebibytes: 20 * 1024 * 1024 / (1024 * 1024) gives 20.
        return texts.analiseArquivoGrande(QString::number(kMaxFileBytes / (1024 * 1024)));
    case Problema::ilegivel:
    case Problema::naoImagem:
        return texts.analiseImagemIlegivel();
    case Problema::imagemGrande:
        // Integer division: the pixel limit is shown in whole millions, with any remainder
        // dropped.
        return texts.analiseImagemGrande(QString::number(ImageGuard::kMaxPixels / 1'000'000));
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QCoro::Task<AiServiceHttp::Reply> AiServiceHttp::sendFileMessage(QStringList lines, QString path, EnFileType kind)
{
    Reply result;
    const QFileInfo info(path);
    // A missing path answers neither text nor error, which callers treat the same as a reply
    // without a candidate.
    if (!info.isFile()) {
        qCWarning(lcApp).noquote() << u"❌ Arquivo não encontrado: "_s + path;
        co_return result;
    }
    // Reading, measuring and converting a picture may take a while: not on the UI thread.
    std::function<Arquivo()> work = [path, kind] { return preparaArquivo(path, kind); };
    // The lambda holds its own copies of path and kind; the coroutine waits here while the worker
    // prepares the file.
    const Arquivo arquivo = co_await Worker::run<Arquivo>(std::move(work));
    if (arquivo.problema != Arquivo::Problema::nenhum) {
        result.error = arquivo.mensagem();
        // The detail goes only to the log; the person sees the text of mensagem().
        qCWarning(lcApp).noquote() << u"Erro ao enviar mensagem Gemini: "_s + *result.error + u" ("_s + arquivo.detalhe +
                                          u")"_s;
        co_return result;
    }
    QByteArray body = requestBody(arquivo.bytes, arquivo.mime, lines.join(u'\n'));

    ApiRequestOptions options;
    options.headers.append({kKeyHeader, AppSettings::aiServiceKey()});
    options.headers.append({u"Content-Type"_s, u"application/json"_s});
    // The key header is listed for masking.
    options.maskedHeaders = QStringList{kKeyHeader};
    // The logged body replaces the payload with counts. A 3000-byte JPEG sent with 15 lines logs
    // "(3000 bytes)" and "(15 linhas)" instead of base64 data.
    options.loggedBody = u"{\"contents\": [{\"parts\": [{\"inline_data\": {\"mime_type\": \"%1\", \"data\": \"(%2 bytes)\"}}, {\"text\": \"(%3 linhas)\"}]}]}"_s
                             .arg(arquivo.mime)
                             .arg(arquivo.bytes.size())
                             .arg(lines.size());
    ApiTimeouts timeouts;
    // Sending, receiving and the whole request may each take the full time-out, but connecting
    // never takes longer than ApiTimeouts' own connect default.
    timeouts.connect = std::min(timeouts.connect, currentTimeout());
    timeouts.send = currentTimeout();
    timeouts.receive = currentTimeout();
    timeouts.total = currentTimeout();
    options.timeouts = timeouts;

    QString address = AppSettings::aiServiceUrl();
    // Trailing slashes are dropped because kModelPath starts with one, so "host//" plus the path
    // becomes "host/v1beta/...".
    while (address.endsWith(u'/'))
        address.chop(1);
    address += kModelPath;

    Api api;
    const ApiResult reply = co_await api.postWith(std::move(address), std::move(body), std::move(options));
    // The Api's error text is passed on as it is.
    if (!reply.ok()) {
        result.error = *reply.error;
        qCWarning(lcApp).noquote() << u"Erro ao enviar mensagem Gemini: "_s + *reply.error;
        co_return result;
    }
    // A page of the network (a captive portal), HTML or JSON cut short: a
    // failed reply like any other, never an empty answer.
    if (reply.data.metaType().id() != QMetaType::QVariantMap) {
        result.error = textos()->analiseRespostaInvalida();
        qCWarning(lcApp).noquote() << u"Erro ao enviar mensagem Gemini: a resposta não é um objeto JSON ("_s +
                                          reply.data.toString().left(200) + u")"_s;
        co_return result;
    }
    // May still be empty, when the object lacks candidates or a string part.
    result.answer = answerOf(reply.data);
    co_return result;
}
