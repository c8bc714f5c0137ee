// The phytosanitary search and product pages in a window; with GLEBORA_SHOTS_DIR
// set, their pictures in Portuguese and English at 1000 x 700.
#include "common/async.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "common/url_launch_app.h"
#include "kit/action_button.h"
#include "kit/input_item.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "reference/fitossanitario_controller.h"
#include "reference/fitossanitario_refresh.h"
#include "reference/produto_controller.h"
#include "reference/produtos_controller.h"
#include "reference/ui/chip_app.h"
#include "reference/ui/fitossanitario_page.h"
#include "reference/ui/produto_culturas_problemas.h"
#include "reference/ui/produto_page.h"
#include "reference/ui/produtos_page.h"
#include "reference/ui/progress_ring.h"

#include "reference/fito_fixture.h"

#include "support/fake_platform.h"
#include "support/fito_csv_generator.h"
#include "support/local_http_server.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Bloco = FitossanitarioController::Bloco;

// Each test gets a fresh temporary database, a fake platform, a switchable locale and a 1000 x 700
// window whose only content is a Navigator. Pages are pushed with open() and popped with close(),
// one at a time, so nav->top() is the page under test.
class FitossanitarioPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opened before any page is built, so the pages and withData() work on this temporary
        // database.
        db.open();
        window = new QWidget;
        window->resize(1000, 700);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(window);
        layout->addWidget(nav);
        // A blank first page gives open() a nav->top() to push the first test page from.
        nav->setFirstPage(new QWidget);
        window->show();
        (void)QTest::qWaitForWindowExposed(window, TestWaits::deadlineMs(5000));
    }
    // The window goes first, and the pump lets deferred deletions run. The import pause and portal
    // URL are process-wide settings that some tests change, so they are put back to 2000 ms and
    // unset here.
    void TearDown() override
    {
        delete window;
        pumpEvents(10);
        FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(2000));
        qunsetenv("GLEBORA_FITO_PORTAL_URL");
    }
    // Imports the shared fixture into this test's database through fito.csv in the temporary
    // directory, so the filter, list and product pages have rows to show.
    void withData() { FitoFixture::importFixture(db.path(), dir.filePath(u"fito.csv"_s)); }
    void open(QWidget* page)
    {
        Async::start(Nav::push(nav->top(), page));
        // Past the page change's fade, so a picture shows the page itself.
        pumpEvents(400);
    }
    // Pops the page off the navigator; the short pump lets the removal finish before the next page
    // or language starts.
    void close(QWidget* page)
    {
        Nav::pop(page);
        pumpEvents(20);
    }
    // Pictures are written only when a shots directory is set; without one, every check still
    // runs.
    void shot(const QString& name)
    {
        if (!shotsDir().isEmpty())
            saveShot(window, name);
    }
    // Returns the first child with that type and object name that is visible relative to page, or
    // nullptr. Hidden copies with the same name are skipped, so EXPECT_TRUE and EXPECT_FALSE on
    // the result test whether the widget is on screen.
    template<typename T>
    T* shown(QWidget* page, const QString& name)
    {
        for (T* w : page->findChildren<T*>(name))
            if (w->isVisibleTo(page))
                return w;
        return nullptr;
    }

    // Records calls on platform channels; calls(kUrlLauncher) reads back which links the product
    // pages opened.
    FakePlatform platform;
    TestLocale locale;
    TempDatabase db;
    QTemporaryDir dir;
    QWidget* window = nullptr;
    Navigator* nav = nullptr;
};

// Builds a product for a fixture registration, taking brand, class, toxicology and status from its
// fixture line and fixed texts for the rest; an unknown registration gives a default
// FitossanitarioApi.
FitossanitarioApi produto(const QString& registro)
{
    for (const FitoFixture::Line& l : FitoFixture::kLines)
        if (QString::fromUtf16(l.registro) == registro) {
            FitossanitarioApi p;
            p.NR_REGISTRO = registro;
            p.MARCA_COMERCIAL = QString::fromUtf16(l.marca);
            p.FORMULACAO = u"SC"_s;
            p.INGREDIENTE_ATIVO = u"ingrediente (100 g/L)"_s;
            p.TITULAR_DE_REGISTRO = u"Titular\u0096Ltda"_s;
            p.CLASSE = QString::fromUtf16(l.classe);
            p.MODO_DE_ACAO = u"Sistêmico"_s;
            p.CLASSE_TOXICOLOGICA = QString::fromUtf16(l.toxicologica);
            p.SITUACAO = QString::fromUtf16(l.situacao);
            return p;
        }
    return {};
}

} // namespace

TEST_F(FitossanitarioPages, TheSearchWithoutDataThenWithItsFilters)
{
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        auto* page = new FitossanitarioPage;
        open(page);
        // Each page loads through its controller. The test waits for carregando to clear, then
        // pumps so the page has drawn the block the controller settled on.
        ASSERT_TRUE(waitUntil([&] { return !page->controller()->carregando; }));
        pumpEvents(50);
        EXPECT_EQ(page->controller()->bloco(), Bloco::semDados);
        EXPECT_TRUE(shown<QWidget>(page, u"fitossanitarioSemDados"_s));
        EXPECT_TRUE(shown<QPushButton>(page, u"fitossanitarioBaixarDados"_s));
        EXPECT_FALSE(page->isLoading());
        shot(u"fito_sem_dados_"_s + language + u".png"_s);
        close(page);
    }

    // The same page, now with the fixture imported, opens on the filter block instead of the
    // no-data block.
    withData();
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        auto* page = new FitossanitarioPage;
        open(page);
        ASSERT_TRUE(waitUntil([&] { return !page->controller()->carregando; }));
        pumpEvents(50);
        FitossanitarioController& c = *page->controller();
        EXPECT_EQ(c.bloco(), Bloco::filtro);
        EXPECT_EQ(page->findChildren<InputItem*>().size(), 3);
        // The button for the product list stays hidden until crop, product type and pest have all
        // been chosen.
        EXPECT_FALSE(shown<ActionButton>(page, u"fitossanitarioVerProdutos"_s));
        c.escolherCultura(u"Soja"_s);
        c.escolherTipoProduto(u"Herbicida"_s);
        c.escolherProblema(Praga{u"Bidens pilosa"_s, u"Picão-preto"_s});
        pumpEvents(50);
        EXPECT_TRUE(shown<ActionButton>(page, u"fitossanitarioVerProdutos"_s));
        EXPECT_TRUE(shown<ActionButton>(page, u"fitossanitarioRelatorio"_s));
        auto* crop = shown<InputItem>(page, u"fitossanitarioCultura"_s);
        ASSERT_TRUE(crop);
        // The required crop field carries an asterisk in both languages, and the pest field shows
        // the chosen pest's scientific name as its subtitle.
        EXPECT_EQ(crop->args().label, language == u"pt"_s ? u"Cultura*"_s : u"Crop*"_s);
        auto* pest = shown<InputItem>(page, u"fitossanitarioProblema"_s);
        ASSERT_TRUE(pest);
        EXPECT_EQ(pest->args().subtitle, std::optional(u"Bidens pilosa"_s));
        shot(u"fito_filtros_"_s + language + u".png"_s);
        close(page);
    }
}

TEST_F(FitossanitarioPages, TheDownloadAndImportRings)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listen());
    qputenv("GLEBORA_FITO_PORTAL_URL", server.baseUrl().toUtf8());
    FitoCsvGenerator::write(dir.filePath(u"good.csv"_s), {.lines = 200});
    // The server sends good.csv in 2048-byte pieces with 40 ms between them, and the import pause
    // is raised to a minute. Both the download and the import then stay on screen long enough to
    // be checked and pictured.
    LocalHttpServer::Reply slow;
    slow.bodyFile = dir.filePath(u"good.csv"_s);
    slow.pieceSize = 2048;
    slow.pauseMs = 40;
    server.route(FitossanitarioRefresh::kPath, slow);
    FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(60000));

    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        FitossanitarioRefresh refresh;
        // The controller gets this refresh so the test can watch its bytes and state; the page is
        // closed before refresh leaves scope at the end of each iteration.
        auto* page = new FitossanitarioPage(new FitossanitarioController(nullptr, &refresh));
        open(page);
        ASSERT_TRUE(waitUntil([&] { return !page->controller()->carregando; }));
        QPushButton* baixar = shown<QPushButton>(page, u"fitossanitarioBaixarDados"_s);
        ASSERT_TRUE(baixar);
        QTest::mouseClick(baixar, Qt::LeftButton);
        // More than 8000 bytes means at least four pieces have arrived (3 x 2048 = 6144, 4 x 2048
        // = 8192), so the download block is showing a percentage in its ring.
        ASSERT_TRUE(waitUntil([&] { return refresh.bytesBaixados() > 8000; }));
        pumpEvents(30);
        EXPECT_EQ(page->controller()->bloco(), Bloco::download);
        auto* download = page->findChild<QToolButton*>(u"fitossanitarioBaixarAcao"_s);
        ASSERT_TRUE(download);
        EXPECT_FALSE(download->isEnabled()) << "one refresh at a time";
        auto* ring = shown<ProgressRing>(page, u"progressRing"_s);
        ASSERT_TRUE(ring);
        EXPECT_TRUE(ring->text().endsWith(u'%'));
        EXPECT_TRUE(shown<QPushButton>(page, u"fitossanitarioCancelar"_s));
        shot(u"fito_download_"_s + language + u".png"_s);

        // Once the download ends, the refresh moves on to processing; with the long import pause,
        // the ring still reads 0%.
        ASSERT_TRUE(waitUntil([&] { return refresh.processando(); }, 20000));
        pumpEvents(30);
        EXPECT_EQ(page->controller()->bloco(), Bloco::importacao);
        ring = shown<ProgressRing>(page, u"progressRing"_s);
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->text(), u"0%"_s);
        shot(u"fito_importacao_"_s + language + u".png"_s);

        // Cancel: the page returns to what it showed before, with a message.
        QPushButton* cancel = shown<QPushButton>(page, u"fitossanitarioCancelar"_s);
        ASSERT_TRUE(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !refresh.emAndamento() && !page->controller()->carregando; }));
        pumpEvents(30);
        // No rows were ever imported in this test, so after the cancel the page falls back to the
        // no-data block and the download action is enabled again.
        EXPECT_EQ(page->controller()->bloco(), Bloco::semDados);
        EXPECT_TRUE(download->isEnabled());
        close(page);
    }
}

TEST_F(FitossanitarioPages, ARefreshSaysWhatItLeftOutAndWhyAFileWasRefused)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listen());
    qputenv("GLEBORA_FITO_PORTAL_URL", server.baseUrl().toUtf8());
    // No import pause, so each refresh runs straight through to its message.
    FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(0));
    QByteArray file = FitoCsvGenerator::header() + "\r\n";
    for (int n = 1; n <= 1500; ++n)
        file += FitoCsvGenerator::line(n, n % 500 == 7 ? 9 : 15) + "\r\n";
    LocalHttpServer::Reply withShortLines;
    withShortLines.body = file;
    LocalHttpServer::Reply cut;
    // The same file without its last 100 bytes, which the refresh reports as incomplete while the
    // previous data stays.
    cut.body = file.left(file.size() - 100);

    const struct {
        LocalHttpServer::Reply reply;
        Status status;
        QString pt, en;
        const char* name;
    } cases[] = {
        {withShortLines, Status::warning,
         u"Base de dados atualizada. Linhas do arquivo que não puderam ser lidas e ficaram de fora: 3."_s,
         u"Database updated. Lines of the file that could not be read and were left out: 3."_s, "fito_linhas_ignoradas_"},
        {cut, Status::error, u"O arquivo recebido está incompleto. Os dados anteriores foram mantidos."_s,
         u"The file received is incomplete. The previous data was kept."_s, "fito_arquivo_incompleto_"},
    };
    for (const auto& c : cases) {
        server.route(FitossanitarioRefresh::kPath, c.reply);
        for (const QString& language : {u"pt"_s, u"en"_s}) {
            locale.set(language);
            FitossanitarioRefresh refresh;
            auto* page = new FitossanitarioPage(new FitossanitarioController(nullptr, &refresh));
            open(page);
            ASSERT_TRUE(waitUntil([&] { return !page->controller()->carregando; }));
            // Started directly on the controller rather than through the button; the wait covers
            // both the refresh and the controller's reload after it.
            page->controller()->baixarDados();
            ASSERT_TRUE(waitUntil([&] { return !refresh.emAndamento() && !page->controller()->carregando; }, 20000));
            pumpEvents(50);
            // The snack bar's current message is checked for its text and status, then dismissed
            // so the next language starts without it.
            SnackMessage* message = SnackBarApp::current(window);
            ASSERT_TRUE(message);
            EXPECT_EQ(message->text(), language == u"pt"_s ? c.pt : c.en);
            EXPECT_EQ(message->status(), c.status);
            shot(QString::fromLatin1(c.name) + language + u".png"_s);
            message->dismiss();
            close(page);
        }
    }
}

TEST_F(FitossanitarioPages, ProductListSheetAndCropsWithTheirPests)
{
    withData();
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        FitossanitarioApi filtro;
        filtro.CULTURA = u"Soja"_s;
        filtro.PRAGA_NOME_COMUM = u"Lagarta"_s;
        auto* lista = new ProdutosPage(filtro);
        open(lista);
        ASSERT_TRUE(waitUntil([&] { return !lista->controller()->carregando; }));
        pumpEvents(50);
        QStringList brands;
        for (QLabel* l : lista->findChildren<QLabel*>(u"produtoMarca"_s))
            brands << l->text();
        // Only the fixture products registered for Soja against Lagarta are listed, one card each,
        // in this order.
        EXPECT_EQ(brands, (QStringList{u"Capinex"_s, u"Lagartex | Plus"_s}));
        auto* chips = lista->findChild<ChipWrap*>();
        ASSERT_TRUE(chips);
        ASSERT_EQ(chips->chips().size(), 2);
        // Two chips for the two filter values; the second one holds the pest name.
        EXPECT_EQ(chips->chips().at(1)->text(), u"Lagarta"_s);
        shot(u"fito_produtos_"_s + language + u".png"_s);

        // A tap on a card opens the sheet.
        QList<TapTarget*> cards = lista->findChildren<TapTarget*>(u"produtoCard"_s);
        ASSERT_EQ(cards.size(), 2);
        // Emitting tapped() stands in for a tap, and the pump covers the page change's fade before
        // nav->top() is read.
        emit cards.at(1)->tapped();
        pumpEvents(400);
        // qobject_cast gives nullptr unless the new top page is a ProdutoPage.
        auto* sheet = qobject_cast<ProdutoPage*>(nav->top());
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(waitUntil([&] { return !sheet->controller()->carregando; }));
        pumpEvents(50);
        EXPECT_TRUE(sheet->findChild<QLabel*>(u"produtoSituacaoInativa"_s));
        auto* titular = sheet->findChild<QLabel*>(u"produtoTitular"_s);
        ASSERT_TRUE(titular);
        EXPECT_EQ(titular->text(), u"Titular|Ltda"_s);
        EXPECT_TRUE(shown<ActionButton>(sheet, u"produtoVerCulturas"_s));
        shot(u"fito_produto_"_s + language + u".png"_s);
        // The sheet is popped before the list beneath it, in stack order.
        close(sheet);
        close(lista);
    }

    // TRUE in capitals: the green ticked box.
    auto* ativo = new ProdutoPage(produto(u"001"_s));
    open(ativo);
    ASSERT_TRUE(waitUntil([&] { return !ativo->controller()->carregando; }));
    pumpEvents(30);
    EXPECT_TRUE(ativo->findChild<QLabel*>(u"produtoSituacaoAtiva"_s));
    close(ativo);

    // Every pest of every crop searches the web for the product's label.
    auto* sheet = new ProdutoPage(produto(u"003"_s));
    open(sheet);
    ASSERT_TRUE(waitUntil([&] { return !sheet->controller()->carregando; }));
    pumpEvents(30);
    ActionButton* ver = shown<ActionButton>(sheet, u"produtoVerCulturas"_s);
    ASSERT_TRUE(ver);
    QTest::mouseClick(ver->button(), Qt::LeftButton);
    pumpEvents(400);
    auto* culturas = qobject_cast<ProdutoCulturasProblemas*>(nav->top());
    ASSERT_TRUE(culturas);
    EXPECT_TRUE(culturas->findChildren<TapTarget*>(u"pragaLinha"_s).isEmpty()) << "the tiles start closed";
    // Opens the first two crop tiles, which together list three pest rows; clicking each row asks
    // the platform to open a link.
    culturas->toggle(0);
    culturas->toggle(1);
    pumpEvents(50);
    QList<TapTarget*> rows = culturas->findChildren<TapTarget*>(u"pragaLinha"_s);
    ASSERT_EQ(rows.size(), 3);
    for (TapTarget* row : rows)
        QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return platform.calls(PlatformChannels::kUrlLauncher).size() == 3; }));
    // The expected search link is parsed strictly and compared in its fully encoded form, and each
    // of the three calls has to carry it.
    const QString expected =
        QUrl(UrlLaunchApp::instance().searchWebLink(u"bula Lagartex; Plus"_s), QUrl::StrictMode).toString(QUrl::FullyEncoded);
    for (const engine::MethodCall& call : platform.calls(PlatformChannels::kUrlLauncher))
        EXPECT_EQ(call.arguments.toMap().value(u"url"_s).toString(), expected);
    // The locale changes while this page stays open, so the two pictures show the same page in
    // each language.
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        pumpEvents(30);
        shot(u"fito_culturas_"_s + language + u".png"_s);
    }
}

TEST_F(FitossanitarioPages, EveryMessageHasItsText)
{
    using Aviso = FitossanitarioController::Aviso;
    // Spanish is checked too, though no pictures are taken in it: every warning kind needs a
    // non-empty text in all three languages.
    for (const QString& language : {u"pt"_s, u"en"_s, u"es"_s}) {
        locale.set(language);
        for (Aviso a : {Aviso::erroDownload, Aviso::erroArquivo, Aviso::erroSemDados, Aviso::erroImportacao,
                        Aviso::atualizacaoCancelada, Aviso::erroConsulta, Aviso::erroRelatorio, Aviso::semRelatorio,
                        Aviso::erroArquivoIncompleto, Aviso::erroArquivoDanificado, Aviso::linhasIgnoradas})
            EXPECT_FALSE(FitossanitarioPage::textoAviso(a).isEmpty());
    }
}
