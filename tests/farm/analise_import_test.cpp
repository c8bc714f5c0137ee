/*
 * Tests importing a soil analysis from a file. AiServiceHttp sends the file and the prompt,
 * AnaliseRepository::selectByMidia reads the reply into an AnaliseLeitura, and importaAnalise runs
 * the whole path from file picker to a completed AnaliseApi or a warning snack. The fixture points
 * the service at a LocalHttpServer through GLEBORA_AI_SERVICE_URL and GLEBORA_AI_SERVICE_KEY. It
 * answers the platform's file picker with `picked` and writes a JPEG and a fake PDF into the
 * platform folder. Each test sets the server's reply before calling the service.
 */
#include "common/api.h"
#include "common/app_settings.h"
#include "common/json_text.h"
#include "common/logging.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/ai_service_http.h"
#include "farm/analise_repository.h"
#include "farm/analise_resposta.h"
#include "farm/campo_repository.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/analise_importacao.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/modal_tipo_preenchimento_analise.h"
#include "kit/app_bar_app.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"

#include "kit/kit_fixture.h"
#include "support/image_fixtures.h"
#include "support/local_http_server.h"
#include "support/log_capture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;
using engine::MethodCall;
using engine::MethodResult;

namespace {

// Test key, set in the environment and looked for in headers and logs.
const QString kKey = u"AIzaTEST-key-0123456789abcdefghijklmnopq"_s;

// Wraps text as the one part of the one candidate (candidates[0].content.parts[0].text), the shape
// the reply reader takes its answer from.
QByteArray candidateReply(const QString& text)
{
    JsonValue part = JsonValue::object();
    part["text"] = text.toStdString();
    JsonValue content = JsonValue::object();
    content["parts"] = JsonValue::array({part});
    JsonValue candidate = JsonValue::object();
    candidate["content"] = content;
    JsonValue reply = JsonValue::object();
    reply["candidates"] = JsonValue::array({candidate});
    return Json::compact(reply).toUtf8();
}

class AnaliseImportTest : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
        ASSERT_TRUE(server.listen());
        // The trailing slash is appended to the server's base URL before it becomes the service
        // URL.
        qputenv("GLEBORA_AI_SERVICE_URL", server.baseUrl().toUtf8() + "/");
        qputenv("GLEBORA_AI_SERVICE_KEY", kKey.toUtf8());
        // Every file-picker call returns `picked`; setting it to an empty QVariant plays a
        // cancelled dialog.
        platform.setHandler(PlatformChannels::kFilePicker, [this](const MethodCall&, MethodResult result) {
            result.success(picked);
        });
        jpeg = ImageFixtures::picture("jpeg");
        image = writeFile(u"laudo.jpg"_s, jpeg);
        pdf = writeFile(u"laudo.pdf"_s, QByteArray("%PDF-1.4 fake"));
        // By default the picker hands back the PDF.
        picked = QStringList{pdf};
    }
    void TearDown() override
    {
        // The variables are removed so they do not outlive this fixture.
        qunsetenv("GLEBORA_AI_SERVICE_URL");
        qunsetenv("GLEBORA_AI_SERVICE_KEY");
        KitFixture::TearDown();
    }
    // Writes bytes under the platform folder and returns the path; WriteOnly truncates a file
    // already there.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = platform.folder() + u"/"_s + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Sets what the model path answers, always as JSON. Each call replaces the earlier reply,
    // which the table-driven tests rely on between cases.
    void answer(const QByteArray& body, int status = 200, int pauseMs = 0)
    {
        LocalHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.pauseMs = pauseMs;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        server.route(AiServiceHttp::kModelPath.toUtf8(), reply);
    }
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }

    FakePlatform platform;
    TempDatabase temp;
    LocalHttpServer server;
    QByteArray jpeg;
    QString image;
    QString pdf;
    QVariant picked;
};

} // namespace

TEST_F(AnaliseImportTest, ThePromptHoldsItsFifteenLinesAndTheTemplate)
{
    // Index 2 of the prompt is the JSON template; the rest are fixed instruction and mapping
    // lines.
    const QStringList lines = AiServiceHttp::promptLines();
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.first(), u"A imagem fornecida contém uma análise de solo."_s);
    EXPECT_EQ(lines.at(8), u"- mmolc/dm³ → mmolinf(c)/dmsup(3)"_s);
    EXPECT_EQ(lines.last(), u"- 3 → Resina"_s);
    const QString tmpl = lines.at(2);
    EXPECT_EQ(tmpl, AiServiceHttp::templateText());
    EXPECT_TRUE(tmpl.endsWith(u"\n      }\n  "_s));
    const QStringList rows = tmpl.split(u'\n');
    // Splitting on line feeds gives 24 template rows plus an extra row for the trailing "  " after
    // the final line feed.
    ASSERT_EQ(rows.size(), 25) << "24 lines, then the final line feed and two blanks";
    EXPECT_EQ(rows.first(), u"      {"_s);
    EXPECT_EQ(rows.at(1), u"        \"area\": 12, // área do campo em ha"_s);
    EXPECT_EQ(rows.at(15), u"        \"eK\": 1, // extrator do potássio (1-Mehlich-1, 2-Mehlich-3, 3-Resina)"_s);
    EXPECT_EQ(rows.at(21), u"        \"pH\": 4.5, //ph em água"_s);
    EXPECT_EQ(rows.at(23), u"      }"_s);
    EXPECT_EQ(rows.at(24), u"  "_s);
}

TEST_F(AnaliseImportTest, TheRequestCarriesTheFileThePromptAndTheKeyInItsHeaderOnly)
{
    struct Case {
        QString path;
        EnFileType kind;
        QString mime;
        QByteArray base64;
    };
    // The file's bytes must travel base64-encoded with the MIME type of its kind.
    const Case cases[] = {{image, EnFileType::IMAGE, u"image/jpeg"_s, jpeg.toBase64()},
                          {pdf, EnFileType::PDF, u"application/pdf"_s, QByteArray("%PDF-1.4 fake").toBase64()}};
    answer(candidateReply(u"{}"_s));
    LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mime.toStdString());
        AiServiceHttp service;
        // The server answers "{}" as the candidate's text, which comes back unchanged as the
        // reply's answer.
        const AiServiceHttp::Reply reply = await(service.sendFileMessage(AiServiceHttp::promptLines(), c.path, c.kind));
        EXPECT_EQ(reply.answer, u"{}"_s);
        EXPECT_FALSE(reply.error);
        const LocalHttpServer::Request request = server.lastRequest(AiServiceHttp::kModelPath.toUtf8());
        EXPECT_EQ(request.method, "POST");
        // The key travels only in this header.
        EXPECT_EQ(request.header("x-goog-api-key"), kKey.toUtf8());
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        const std::optional<JsonValue> body = Json::parse(request.body);
        ASSERT_TRUE(body);
        const QVariantMap map = Json::toVariant(*body).toMap();
        // The body has one content with two parts: the file as inline_data first, then the prompt
        // joined with line feeds.
        const QVariantList parts = map.value(u"contents"_s).toList().value(0).toMap().value(u"parts"_s).toList();
        ASSERT_EQ(parts.size(), 2);
        const QVariantMap inlineData = parts.at(0).toMap().value(u"inline_data"_s).toMap();
        EXPECT_EQ(inlineData.value(u"mime_type"_s).toString(), c.mime);
        EXPECT_EQ(inlineData.value(u"data"_s).toString().toLatin1(), c.base64);
        EXPECT_EQ(parts.at(1).toMap().value(u"text"_s).toString(), AiServiceHttp::promptLines().join(u'\n'));
    }
    // One request per case, two in all.
    EXPECT_EQ(server.requests(AiServiceHttp::kModelPath.toUtf8()), 2);
    EXPECT_FALSE(logs.all().contains(kKey)) << "the key is never logged";
    // A 24-character prefix of the picture's base64 is enough to spot the file's bytes in the log.
    EXPECT_FALSE(logs.all().contains(QString::fromLatin1(jpeg.toBase64().left(24)))) << "nor the file's bytes";
    // The request line is logged only at debug level; when it is, the key header shows Api::mask()
    // in place of the key.
    if (lcHttp().isDebugEnabled()) // the request line is a debug line
        EXPECT_TRUE(logs.contains(u"x-goog-api-key: "_s + Api::mask()));

    // A file that is gone sends nothing.
    AiServiceHttp service;
    const AiServiceHttp::Reply gone =
        await(service.sendFileMessage(AiServiceHttp::promptLines(), platform.folder() + u"/nada.pdf"_s, EnFileType::PDF));
    // A missing file yields neither answer nor error, and no request.
    EXPECT_FALSE(gone.answer || gone.error);
    EXPECT_EQ(server.requests(AiServiceHttp::kModelPath.toUtf8()), 2);
}

TEST_F(AnaliseImportTest, RepliesAreReadOnlyThroughTheTemplatesKeys)
{
    using Falha = AnaliseLeitura::Falha;
    struct Case {
        const char* label;
        QByteArray reply;
        int status;
        Falha falha;
        std::function<void(const AnaliseApi&)> check;
    };
    // The answer arrives wrapped in a ```json fence, which the reader must strip.
    const auto fenced = candidateReply(u"```json\n{\"vCa\": 2.5, \"uCa\": \"cmolinf(c)/dmsup(3)\"}\n```"_s);
    // Each case pairs a reply with the expected failure kind and, when an analysis is read, a
    // check of its fields. Keys outside the template are ignored. A unit the row does not offer
    // drops the value, and an extractor outside 1 to 3 becomes 1. Answers that are not a JSON
    // object, or that hold a wrong-typed value, fail extraction. HTTP 500 fails sending, and an
    // empty reply reads nothing without failing.
    const Case cases[] = {
        {"fenced", fenced, 200, Falha::nenhuma,
         [](const AnaliseApi& a) {
             EXPECT_EQ(a.calcio->valor, 2.5);
             EXPECT_EQ(a.calcio->unidade, Nutriente::kCmolc);
         }},
        {"unfenced", candidateReply(u"  {\"area\": 12, \"pH\": 5.1, \"mo\": 2.3}  "_s), 200, Falha::nenhuma,
         [](const AnaliseApi& a) {
             EXPECT_EQ(a.area, 12.0);
             EXPECT_EQ(a.pH, 5.1);
             EXPECT_EQ(a.mo, 2.3);
         }},
        {"K in mg without extractor", candidateReply(u"{\"vK\": 12, \"uK\": \"mg/dmsup(3)\"}"_s), 200, Falha::nenhuma,
         [](const AnaliseApi& a) {
             EXPECT_EQ(a.potassio->valor, 12.0);
             EXPECT_EQ(a.potassio->unidade, Nutriente::kMgDm3);
             ASSERT_TRUE(a.potassio->extrator);
             EXPECT_EQ(a.potassio->extrator->id, 1);
         }},
        {"outside input is not trusted",
         candidateReply(u"{\"id\": 7, \"uuid\": \"x\", \"id_campo\": 1, \"id_propriedade\": 1, \"id_solicitante\": 1,"
                        " \"tipo_solo\": \"8 - x\", \"teorArgila\": 80, \"data_criacao\": \"bad\", \"eP\": 9,"
                        " \"vCa\": 3, \"uCa\": \"kg/ha\", \"vHAl\": 4, \"uHAl\": \"mg/dmsup(3)\", \"vMg\": 1,"
                        " \"uMg\": \"mmolinf(c)/dmsup(3)\", \"vNa\": null}"_s),
         200, Falha::nenhuma,
         [](const AnaliseApi& a) {
             EXPECT_FALSE(a.id);
             EXPECT_FALSE(a.campo || a.propriedade || a.solicitante);
             EXPECT_TRUE(a.tipoSolo.isEmpty());
             EXPECT_FALSE(a.teorArgila);
             EXPECT_EQ(a.fosforo->extrator->id, 1) << "an extractor outside 1 to 3 is 1";
             EXPECT_FALSE(a.calcio->valor) << "a unit the row does not offer drops the value";
             EXPECT_TRUE(a.calcio->unidade.isEmpty());
             EXPECT_FALSE(a.hidroAlumi->valor) << "H+Al only in cmolc or mmolc";
             EXPECT_EQ(a.magnesio->valor, 1.0);
             EXPECT_EQ(a.magnesio->unidade, Nutriente::kMmolc);
             EXPECT_EQ(a.fosforo->unidade, Nutriente::kMgDm3) << "P without a unit is in mg/dm³";
         }},
        {"a list", candidateReply(u"[{\"vCa\": 1}]"_s), 200, Falha::extracao, nullptr},
        {"an apology", candidateReply(u"Desculpe, não consegui ler a imagem."_s), 200, Falha::extracao, nullptr},
        {"a value of the wrong kind", candidateReply(u"{\"vCa\": \"2,5\"}"_s), 200, Falha::extracao, nullptr},
        {"HTTP 500", "{\"error\": {\"code\": 500}}", 500, Falha::envio, nullptr},
        {"no candidates", "{\"candidates\": []}", 200, Falha::nenhuma, nullptr},
        {"no parts", "{\"candidates\": [{\"content\": {}}]}", 200, Falha::nenhuma, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only the reply changes between cases; every case reads the same picture.
        answer(c.reply, c.status);
        const AnaliseLeitura leitura = await(AnaliseRepository().selectByMidia(image, EnFileType::IMAGE));
        EXPECT_EQ(leitura.falha, c.falha);
        // A failure always comes with a detail text, and a success never does.
        EXPECT_EQ(leitura.falha != Falha::nenhuma, !leitura.detalhe.isEmpty());
        // An analysis is read exactly in the cases that have a check.
        EXPECT_EQ(leitura.analise.has_value(), bool(c.check));
        if (c.check && leitura.analise)
            c.check(*leitura.analise);
    }
}

TEST_F(AnaliseImportTest, AnImportedAnalysisIsCompletedAndTheWarningsCarryTheError)
{
    // A date in the answer is replaced by today; Na null gives 0 in cmolc/dm³.
    answer(candidateReply(u"{\"data\": \"2025-02-01 13:12:11.1223\", \"vNa\": null, \"vK\": 0.3,"
                          " \"uK\": \"cmolinf(c)/dmsup(3)\"}"_s));
    // importaAnalise goes through the fixture's picker, so the file sent is the PDF.
    const std::optional<AnaliseApi> imported = await(importaAnalise(root, EnTipoPreenchimento::arquivo));
    ASSERT_TRUE(imported);
    // The reply's date is discarded and replaced by today.
    EXPECT_EQ(imported->data.date(), QDate::currentDate());
    // A null sodium becomes 0 in cmolc/dm³.
    EXPECT_EQ(imported->sodio->valor, 0.0);
    EXPECT_EQ(imported->sodio->unidade, Nutriente::kCmolc);
    EXPECT_EQ(imported->fosforo->unidade, Nutriente::kMgDm3);
    EXPECT_FALSE(imported->uuid.isEmpty());
    EXPECT_EQ(server.lastRequest(AiServiceHttp::kModelPath.toUtf8()).body.contains("application/pdf"), true);

    const AppLocalizations& texts = t();
    // A 500 makes the import fail, with a snack that starts with the send error, a line feed, then
    // the detail.
    answer("{}", 500);
    EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::arquivo)));
    EXPECT_TRUE(snack().startsWith(texts.erroEnviarMensagemGemini() + u"\n"_s)) << snack().toStdString();
    // Longer than the prefix and its line feed, so the detail is not empty.
    EXPECT_GT(snack().size(), texts.erroEnviarMensagemGemini().size() + 1);
    answer(candidateReply(u"Não sei."_s));
    // Text that is not JSON fails extraction, with its own prefix.
    EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::arquivo)));
    EXPECT_TRUE(snack().startsWith(texts.erroExtrairDadosImagem() + u"\n"_s)) << snack().toStdString();

    // A cancelled file dialog sends nothing and says nothing.
    SnackBarApp::hideCurrent(window);
    const int before = server.requests(AiServiceHttp::kModelPath.toUtf8());
    // An empty result from the picker counts as a cancelled dialog.
    picked = QVariant();
    EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::arquivo)));
    EXPECT_EQ(server.requests(AiServiceHttp::kModelPath.toUtf8()), before);
    EXPECT_TRUE(snack().isEmpty());
}

// The answer's numbers pass the ranges a typed value must lie in: one outside is
// left empty for the person to type, and the warning names its field.
TEST_F(AnaliseImportTest, ImpossibleValuesOfTheAnswerAreLeftEmptyAndNamed)
{
    // Out of range: area 1e308, Mg -0.4, K 150000 mg/dm³ (above 100.000), pH 55 (above 14) and
    // organic matter -2.3. Ca 2.5 and P 12 are in range.
    answer(candidateReply(u"{\"area\": 1e308, \"vCa\": 2.5, \"uCa\": \"cmolinf(c)/dmsup(3)\","
                          " \"vMg\": -0.4, \"uMg\": \"cmolinf(c)/dmsup(3)\", \"vK\": 150000,"
                          " \"uK\": \"mg/dmsup(3)\", \"vP\": 12, \"pH\": 55, \"mo\": -2.3}"_s));
    const AnaliseLeitura leitura = await(AnaliseRepository().selectByMidia(image, EnFileType::IMAGE));
    ASSERT_TRUE(leitura.analise);
    // The keys out of range are listed in the template's order.
    EXPECT_EQ(leitura.foraDaFaixa, QStringList({u"area"_s, u"vMg"_s, u"vK"_s, u"pH"_s, u"mo"_s}));
    const AnaliseApi& a = *leitura.analise;
    EXPECT_FALSE(a.area);
    EXPECT_EQ(a.calcio->valor, 2.5);
    EXPECT_FALSE(a.magnesio->valor);
    // A dropped value keeps its unit so the person only has to type the number.
    EXPECT_EQ(a.magnesio->unidade, Nutriente::kCmolc) << "the unit stays for the value to be typed";
    EXPECT_FALSE(a.potassio->valor);
    EXPECT_EQ(a.fosforo->valor, 12.0);
    EXPECT_FALSE(a.pH);
    EXPECT_FALSE(a.mo);

    // The form opens with what could be read, and the warning says which values are missing.
    const std::optional<AnaliseApi> imported = await(importaAnalise(root, EnTipoPreenchimento::arquivo));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->calcio->valor, 2.5);
    const AppLocalizations& texts = t();
    // The warning names the fields by their labels, comma-separated, in the same order as
    // foraDaFaixa.
    EXPECT_EQ(snack(), texts.analiseImportacaoForaDaFaixa(u"Área da análise (ha), "_s + texts.magnesio() + u", "_s +
                                                           texts.potassio() + u", pH, Matéria orgânica"_s));
}

TEST_F(AnaliseImportTest, AReplyNamingAStoredAnalysisOpensANewUnsavedForm)
{
    const CampoApi field = *CampoRepository().selectApiById(1);
    AnaliseApi seven;
    // A stored row with id 7; its full contents are compared afterwards to show the import never
    // touched it.
    seven.id = 7;
    seven.uuid = u"c0000000-0000-4000-8000-000000000007"_s;
    seven.area = 1;
    seven.calcio = Nutriente(EnNutriente::calcio, 9.9, Nutriente::kCmolc);
    ASSERT_TRUE(AnaliseRepository().insertApi(seven));
    const QVariantMap sevenBefore = SqlService::select(u"SELECT * FROM tb_analise WHERE id = 7"_s).first();

    answer(candidateReply(u"{\"id\": 7, \"uuid\": \"c0000000-0000-4000-8000-000000000007\", \"id_campo\": 1,"
                          " \"area\": 5, \"vHAl\": 4, \"uHAl\": \"cmolinf(c)/dmsup(3)\", \"vCa\": 2,"
                          " \"uCa\": \"cmolinf(c)/dmsup(3)\", \"vMg\": 1, \"uMg\": \"cmolinf(c)/dmsup(3)\","
                          " \"vK\": 0.2, \"uK\": \"cmolinf(c)/dmsup(3)\"}"_s));
    const std::optional<AnaliseApi> imported = await(importaAnalise(root, EnTipoPreenchimento::arquivo));
    ASSERT_TRUE(imported);
    auto* page = new AnalisePage(*imported);
    auto task = Nav::push(root, page);
    pumpEvents();
    EXPECT_EQ(page->appBar()->titleLabel()->text(), t().analiseEditar());
    AnaliseController& c = *page->controller();
    // The id, UUID and field of the reply are ignored, so the form is a new unsaved analysis,
    // titled as an edit.
    EXPECT_FALSE(c.analise.id);
    EXPECT_FALSE(c.analise.campo || c.proprietario);
    c.escolheCampo(field);
    c.escolheSolicitante(*SolicitanteApi::getById(1));
    const qint64 rows = SqlService::select(u"SELECT COUNT(*) AS n FROM tb_analise"_s).first().value(u"n"_s).toLongLong();
    (void)await(c.salvaAnalise(page));
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(SqlService::select(u"SELECT COUNT(*) AS n FROM tb_analise"_s).first().value(u"n"_s).toLongLong(), rows + 1)
        << "a new row";
    // The whole row 7 still equals its earlier snapshot.
    EXPECT_EQ(SqlService::select(u"SELECT * FROM tb_analise WHERE id = 7"_s).first(), sevenBefore);
    const QVariantMap added = SqlService::select(u"SELECT * FROM tb_analise ORDER BY id DESC LIMIT 1"_s).first();
    EXPECT_NE(added.value(u"id"_s).toLongLong(), 7);
    EXPECT_EQ(added.value(u"area"_s).toDouble(), 5.0);
}

TEST_F(AnaliseImportTest, TheSheetOffersTheServiceOnlyWithAKey)
{
    // With a key set, gallery, file and manual are offered; this platform has no scanner, so there
    // is no camera row.
    const QList<EnTipoPreenchimento> withKey = await(modosPreenchimentoDisponiveis());
    EXPECT_EQ(withKey, QList<EnTipoPreenchimento>({EnTipoPreenchimento::galeria, EnTipoPreenchimento::arquivo,
                                                   EnTipoPreenchimento::manual}))
        << "no scanner here: no camera row";
    qunsetenv("GLEBORA_AI_SERVICE_KEY");
    // Without the key only manual entry remains; the key is put back for the sheet below.
    EXPECT_EQ(await(modosPreenchimentoDisponiveis()), QList<EnTipoPreenchimento>({EnTipoPreenchimento::manual}));
    qputenv("GLEBORA_AI_SERVICE_KEY", kKey.toUtf8());

    for (const bool en : {false, true}) {
        if (en)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto task = modalTipoPreenchimentoAnalise(root);
        TipoPreenchimentoSheet* sheet = openDialog<TipoPreenchimentoSheet>();
        ASSERT_NE(sheet, nullptr);
        // The sheet builds no camera row at all.
        EXPECT_EQ(sheet->row(EnTipoPreenchimento::camera), nullptr);
        if (!shotsDir().isEmpty()) {
            pumpEvents(50);
            saveShot(sheet, en ? u"analise_entrada_en.png"_s : u"analise_entrada_pt.png"_s);
        }
        // Emitting the row's signal plays a tap; the sheet's task resolves with that mode.
        emit sheet->row(EnTipoPreenchimento::arquivo)->tapped();
        EXPECT_EQ(await(std::move(task)), EnTipoPreenchimento::arquivo);
    }
}

// A page of the network instead of the service's JSON (a captive portal, a
// proxy's HTML), or JSON cut short: the same warning as any failed reply,
// never a silent end of the reading.
TEST_F(AnaliseImportTest, ARepliedPageOrCutJsonIsAFailedReply)
{
    // Bodies that are not the service's JSON object: HTML, a login page, truncated JSON, a JSON
    // list or plain text. Each must fail as a send failure with analiseRespostaInvalida as its
    // detail, and import must show the send error followed by that detail.
    const struct {
        const char* label;
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {"an HTML page", "<!DOCTYPE html><html><body>Erro</body></html>", "text/html"},
        {"a captive portal's login page", "<html><body><form action=\"/login\">Wi-Fi do hotel</form></body></html>",
         "text/html; charset=utf-8"},
        {"JSON cut short", R"({"candidates": [{"content": {"parts": [{"text": "{\"vCa\)", "application/json"},
        {"a JSON list", "[]", "application/json"},
        {"plain text", "Service Unavailable", "text/plain"},
    };
    const AppLocalizations& texts = t();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LocalHttpServer::Reply reply;
        reply.body = c.body;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), c.contentType));
        // No status is set on this reply; only the body and Content-Type change.
        server.route(AiServiceHttp::kModelPath.toUtf8(), reply);
        const AnaliseLeitura leitura = await(AnaliseRepository().selectByMidia(image, EnFileType::IMAGE));
        EXPECT_EQ(leitura.falha, AnaliseLeitura::Falha::envio);
        EXPECT_EQ(leitura.detalhe, texts.analiseRespostaInvalida());
        // Hidden so each case's snack is its own.
        SnackBarApp::hideCurrent(window);
        EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::arquivo)));
        EXPECT_EQ(snack(), texts.erroEnviarMensagemGemini() + u"\n"_s + texts.analiseRespostaInvalida());
    }
    if (!shotsDir().isEmpty()) {
        // Screenshots only when a shots directory is set: Portuguese first, then English with the
        // import run again.
        window->resize(1000, 700);
        pumpEvents(400);
        saveShot(window, u"analise_resposta_invalida_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        SnackBarApp::hideCurrent(window);
        EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::arquivo)));
        pumpEvents(400);
        saveShot(window, u"analise_resposta_invalida_en.png"_s);
    }
}

// A picture goes with its real type when the service takes it (PNG, JPEG,
// WebP, told by its content, not its name); any other picture is converted
// to JPEG first. A file that is no picture, or a picture past the limit, is
// refused with its own message and nothing is sent.
TEST_F(AnaliseImportTest, PicturesGoWithTheirRealTypeOrAsJpeg)
{
    answer(candidateReply(u"{}"_s));
    const QByteArray png = ImageFixtures::picture("png");
    const QByteArray webp = ImageFixtures::picture("webp");
    // Each picture is written under its own name. PNG, JPEG and WebP go as they are, with the type
    // their content shows, even a PNG named .jpg. GIF, BMP and TIFF are converted to JPEG.
    const struct {
        const char* label;
        QString name;
        QByteArray bytes;
        QString mime;
        bool sentAsIs;
    } sent[] = {
        {"PNG", u"a.png"_s, png, u"image/png"_s, true},
        {"JPEG", u"b.jpeg"_s, jpeg, u"image/jpeg"_s, true},
        {"WebP", u"c.webp"_s, webp, u"image/webp"_s, true},
        {"a PNG named .jpg", u"d.jpg"_s, png, u"image/png"_s, true},
        {"GIF", u"e.gif"_s, ImageFixtures::gif(QSize(16, 12)), u"image/jpeg"_s, false},
        {"BMP", u"f.bmp"_s, ImageFixtures::picture("bmp"), u"image/jpeg"_s, false},
        {"TIFF", u"g.tif"_s, ImageFixtures::picture("tiff"), u"image/jpeg"_s, false},
    };
    for (const auto& c : sent) {
        SCOPED_TRACE(c.label);
        // An empty fixture would make the case prove nothing.
        ASSERT_FALSE(c.bytes.isEmpty());
        AiServiceHttp service;
        const AiServiceHttp::Reply reply =
            await(service.sendFileMessage(AiServiceHttp::promptLines(), writeFile(c.name, c.bytes), EnFileType::IMAGE));
        EXPECT_FALSE(reply.error) << reply.error.value_or(QString()).toStdString();
        const std::optional<JsonValue> body = Json::parse(server.lastRequest(AiServiceHttp::kModelPath.toUtf8()).body);
        ASSERT_TRUE(body);
        const QVariantMap inlineData = Json::toVariant(*body)
                                           .toMap()
                                           .value(u"contents"_s)
                                           .toList()
                                           .value(0)
                                           .toMap()
                                           .value(u"parts"_s)
                                           .toList()
                                           .value(0)
                                           .toMap()
                                           .value(u"inline_data"_s)
                                           .toMap();
        EXPECT_EQ(inlineData.value(u"mime_type"_s).toString(), c.mime);
        const QByteArray data = QByteArray::fromBase64(inlineData.value(u"data"_s).toString().toLatin1());
        if (c.sentAsIs) {
            // Sent as is: the decoded data equals the file's bytes exactly.
            EXPECT_EQ(data, c.bytes);
        } else {
            // Converted: the data decodes as JPEG with the original 16 × 12 size. The centre pixel
            // keeps a strong green channel, so the bytes hold the picture.
            const QImage converted = QImage::fromData(data, "JPEG");
            ASSERT_FALSE(converted.isNull());
            EXPECT_EQ(converted.size(), QSize(16, 12));
            EXPECT_EQ(QColor(converted.pixel(8, 6)).green() > 100, true) << "the picture itself, not a blank";
        }
    }

    const int before = server.requests(AiServiceHttp::kModelPath.toUtf8());
    const AppLocalizations& texts = t();
    // Refused files: text named .jpg is unreadable. Images of 10000 × 10000 = 100,000,000 pixels
    // are too large, with the message built from "50", whether a small PNG or a BMP that declares
    // that size.
    const struct {
        const char* label;
        QString name;
        QByteArray bytes;
        QString message;
    } refused[] = {
        {"text named .jpg", u"h.jpg"_s, "não sou uma imagem", texts.analiseImagemIlegivel()},
        {"a 100-megapixel PNG of a few KiB", u"i.png"_s, ImageFixtures::hugePng(10000, 10000),
         texts.analiseImagemGrande(u"50"_s)},
        {"a 100-megapixel BMP", u"j.bmp"_s, ImageFixtures::bmpHeader(10000, 10000), texts.analiseImagemGrande(u"50"_s)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        AiServiceHttp service;
        const AiServiceHttp::Reply reply =
            await(service.sendFileMessage(AiServiceHttp::promptLines(), writeFile(c.name, c.bytes), EnFileType::IMAGE));
        EXPECT_EQ(reply.error, c.message);
        EXPECT_FALSE(reply.answer);
    }
    // No refused file reaches the server.
    EXPECT_EQ(server.requests(AiServiceHttp::kModelPath.toUtf8()), before);

    // Through the gallery: the warning says why.
    platform.setHandler(PlatformChannels::kFileSelector, [this](const MethodCall&, MethodResult result) {
        result.success(writeFile(u"k.png"_s, ImageFixtures::hugePng(10000, 10000)));
    });
    EXPECT_FALSE(await(importaAnalise(root, EnTipoPreenchimento::galeria)));
    // The refusal reaches the person as the send error, a line feed and the reason.
    EXPECT_EQ(snack(), texts.erroEnviarMensagemGemini() + u"\n"_s + texts.analiseImagemGrande(u"50"_s));
}
