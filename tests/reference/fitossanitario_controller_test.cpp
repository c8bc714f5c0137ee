/*
 * Tests the plant-protection search screen's controllers over a registry imported from
 * FitoFixture: the filter pickers, the block shown for each state, the product list and sheet,
 * failing queries, the refresh download and the PDF report download. SetUp points the report and
 * portal addresses at a local HTTP server through environment variables, and the fake platform
 * records each open-file call and answers it with success. The report tests check the exact
 * request target, the saved file's name and folder, and that a refused answer leaves no file
 * anywhere under the platform folder.
 */
#include "common/app_folders.h"
#include "common/platform_channels.h"
#include "db/sqlite_database.h"
#include "reference/fito_consulta.h"
#include "reference/fito_importer.h"
#include "reference/fito_registry_file.h"
#include "reference/fito_relatorio.h"
#include "reference/fitossanitario_controller.h"
#include "reference/fitossanitario_refresh.h"
#include "reference/produto_controller.h"
#include "reference/produtos_controller.h"

#include "reference/fito_fixture.h"

#include "support/fake_platform.h"
#include "support/local_http_server.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

using Aviso = FitossanitarioController::Aviso;
using Bloco = FitossanitarioController::Bloco;
using Reply = LocalHttpServer::Reply;

// The report path the server is routed on; request targets are compared against it.
constexpr const char* kReportPath = "/reports/rwservlet";

// A minimal body starting with %PDF; saved files are compared against it byte for byte, and it is
// also sent with error statuses to show such a body alone opens nothing.
QByteArray pdf() { return "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n"; }

class FitossanitarioControllerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        db.open();
        // Listening must succeed first, since both environment variables are built from the
        // server's base URL.
        ASSERT_TRUE(server.listen());
        qputenv("GLEBORA_FITO_REPORTS_URL", server.baseUrl().toUtf8());
        qputenv("GLEBORA_FITO_PORTAL_URL", server.baseUrl().toUtf8());
        // Answering success lets a download finish while the call is only recorded for opened().
        platform.setHandler(PlatformChannels::kOpenFile, [](const engine::MethodCall&, engine::MethodResult result) {
            result.success();
        });
    }
    void TearDown() override
    {
        qunsetenv("GLEBORA_FITO_REPORTS_URL");
        qunsetenv("GLEBORA_FITO_PORTAL_URL");
        // The import pause is set through the class rather than an instance, so it is reset to
        // 2000 ms after each test.
        FitossanitarioRefresh::setImportPause(std::chrono::milliseconds(2000));
    }
    // Imports the fixture's six lines into this test's database.
    void withData() { FitoFixture::importFixture(db.path(), dir.filePath(u"fito.csv"_s)); }

    // The path argument of each open-file call, in call order, accumulating over the whole test.
    QStringList opened() const
    {
        QStringList out;
        for (const engine::MethodCall& call : platform.calls(PlatformChannels::kOpenFile))
            out << call.arguments.toMap().value(u"path"_s).toString();
        return out;
    }
    // Reports are expected to be saved directly in this folder.
    QString privateTemp() { return await(AppFolders::privateTemp()); }
    QStringList reportFiles()
    {
        QStringList out;
        // Hidden files and subfolders are included so a leftover or half-written report anywhere
        // is found; the databases folder is excluded.
        QDirIterator it(platform.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.contains(u"/databases/"_s))
                out << f;
        }
        return out;
    }
    // Runs one report download with the filter given; answers the messages sent.
    QList<Aviso> report(FitossanitarioController& c)
    {
        QList<Aviso> avisos;
        // The connection is removed after the download so the lambda, which refers to the local
        // list, does not outlive it.
        const auto connection =
            QObject::connect(&c, &FitossanitarioController::aviso, [&](Aviso a) { avisos << a; });
        await(c.downloadRelatorio());
        QObject::disconnect(connection);
        // Every report download must end with the busy flag cleared.
        EXPECT_FALSE(c.carregando);
        return avisos;
    }

    FakePlatform platform;
    TestLocale locale;
    TempDatabase db;
    QTemporaryDir dir;
    LocalHttpServer server;
};

// Praga takes the scientific name first; this helper takes the common name first, as the cases
// read.
Praga praga(const QString& comum, const QString& cientifico) { return Praga{cientifico, comum}; }

} // namespace

// The first change shows the busy flag with no block while the registry is read; without a
// registry file the screen ends on the no-data block.
TEST_F(FitossanitarioControllerTest, OpeningWithoutDataShowsTheBusyLayerThenTheNoDataBlock)
{
    FitossanitarioController c;
    QList<Bloco> seen;
    QList<bool> busy;
    QObject::connect(&c, &FitossanitarioController::changed, [&] {
        seen << c.bloco();
        busy << c.carregando;
    });
    await(c.initController());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), Bloco::nenhum) << "only the busy layer while the registry is read";
    EXPECT_TRUE(busy.first());
    EXPECT_FALSE(c.carregando);
    EXPECT_FALSE(c.temArquivo);
    EXPECT_EQ(c.bloco(), Bloco::semDados);
}

// Downloading wins over everything, importing comes next, then a registry file shows the filters
// even while busy; without a file, busy shows no block, otherwise the no-data block.
TEST_F(FitossanitarioControllerTest, BlocksFollowTheFlags)
{
    const struct {
        bool temArquivo, baixando, processando, carregando;
        Bloco bloco;
    } cases[] = {
        {false, false, false, false, Bloco::semDados},
        {false, false, false, true, Bloco::nenhum},
        {false, true, false, false, Bloco::download},
        {true, true, false, true, Bloco::download}, // a refresh over older data
        {false, false, true, false, Bloco::importacao},
        {true, false, true, false, Bloco::importacao},
        {true, false, false, false, Bloco::filtro},
        {true, false, false, true, Bloco::filtro}, // the busy layer lies over the filters
    };
    for (const auto& k : cases)
        EXPECT_EQ(FitossanitarioController::blocoPara(k.temArquivo, k.baixando, k.processando, k.carregando), k.bloco)
            << k.temArquivo << k.baixando << k.processando << k.carregando;
}

TEST_F(FitossanitarioControllerTest, FiltersAreIndependentAndDecideTheButtons)
{
    withData();
    FitossanitarioController c;
    await(c.initController());
    EXPECT_TRUE(c.temArquivo);
    EXPECT_EQ(c.bloco(), Bloco::filtro);
    EXPECT_FALSE(c.mostraVerProdutos());

    const std::optional<PickerList<QString>> crops = await(c.listaCulturas());
    ASSERT_TRUE(crops);
    QStringList titles;
    for (const auto& item : crops->items)
        titles << item.title;
    // The fixture's crops sorted and each listed once, Café appearing in two lines.
    EXPECT_EQ(titles, (QStringList{u"Café"_s, u"Café arábica"_s, u"Milho"_s, u"Soja"_s}));
    EXPECT_EQ(crops->title, u"Selecione a Cultura"_s);

    c.escolherCultura(u"Soja"_s);
    EXPECT_TRUE(c.mostraVerProdutos());
    EXPECT_FALSE(c.mostraRelatorio());
    // A picker closed without a choice leaves the chosen crop as it was.
    c.escolherCultura(std::nullopt); // the picker closed without a choice
    EXPECT_EQ(c.filtro.CULTURA, u"Soja"_s);

    // The pests of the crop, their counters gone, the marked one the chosen name.
    const std::optional<PickerList<Praga>> pests = await(c.listaProblemas());
    ASSERT_TRUE(pests);
    QStringList rows;
    for (const auto& item : pests->items)
        rows << item.title + u" / "_s + item.subtitle.value_or(QString());
    // For Soja, "Picão-preto (3)" loses its counter and "Lagarta; Lagarta-do-algodão" becomes two
    // names with the same scientific name.
    EXPECT_EQ(rows, (QStringList{u"Lagarta / Helicoverpa armigera"_s, u"Lagarta-do-algodão / Helicoverpa armigera"_s,
                                 u"Picão-preto / Bidens pilosa"_s}));
    c.escolherProblema(pests->items.at(2).value);
    EXPECT_TRUE(c.mostraRelatorio());
    // The picker marks the chosen pest by its common name.
    EXPECT_EQ(await(c.listaProblemas())->idSelected, std::optional(u"Picão-preto"_s));

    // The class picker is narrowed by the crop and the pest.
    const std::optional<PickerList<QString>> classes = await(c.listaTiposProduto());
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->items.size(), 1);
    // Soja with Bidens pilosa occurs only on a herbicide line.
    EXPECT_EQ(classes->items.first().value, u"Herbicida"_s);
    c.escolherTipoProduto(u"Herbicida"_s);

    c.clearCultura();
    EXPECT_FALSE(c.mostraVerProdutos());
    EXPECT_FALSE(c.mostraRelatorio()) << "no report button without a crop, even with a pest chosen";
    EXPECT_EQ(c.filtro.PRAGA_NOME_CIENTIFICO, u"Bidens pilosa"_s) << "clearing one filter keeps the others";
    EXPECT_EQ(c.filtro.CLASSE, u"Herbicida"_s);
    c.clearProblema();
    EXPECT_TRUE(c.filtro.PRAGA_NOME_COMUM.isNull());
    EXPECT_TRUE(c.filtro.PRAGA_NOME_CIENTIFICO.isNull());
    c.clearTipoProduto();
    EXPECT_TRUE(c.filtro.CLASSE.isNull());
}

// Bidens pilosa is not registered for Café in the fixture, so the list is empty while the chips
// still show crop and pest; the chips read crop, class, then pest.
TEST_F(FitossanitarioControllerTest, APestNotRegisteredForTheCropListsNoProductButItsChips)
{
    withData();
    ProdutosController produtos;
    FitossanitarioApi filtro;
    filtro.CULTURA = u"Café"_s;
    filtro.PRAGA_NOME_COMUM = u"Picão-preto"_s;
    filtro.PRAGA_NOME_CIENTIFICO = u"Bidens pilosa"_s;
    await(produtos.initController(filtro));
    EXPECT_FALSE(produtos.carregando);
    EXPECT_TRUE(produtos.produtos.isEmpty());
    EXPECT_EQ(produtos.chips(), (QStringList{u"Café"_s, u"Picão-preto"_s}));

    filtro.CULTURA = u"Soja"_s;
    filtro.CLASSE = u"Herbicida"_s;
    await(produtos.initController(filtro));
    ASSERT_EQ(produtos.produtos.size(), 1);
    EXPECT_EQ(produtos.produtos.first().MARCA_COMERCIAL, u"Capinex"_s);
    EXPECT_EQ(produtos.chips(), (QStringList{u"Soja"_s, u"Herbicida"_s, u"Picão-preto"_s}));
}

// Lagartex has a Soja line and a Café arábica line, so two groups sorted by crop, with Soja's
// pests split from its ";" list.
TEST_F(FitossanitarioControllerTest, AProductsPestsAreGroupedByCrop)
{
    withData();
    ProdutoController produto;
    FitossanitarioApi fito;
    fito.NR_REGISTRO = u"003"_s;
    fito.MARCA_COMERCIAL = u"Lagartex; Plus"_s;
    await(produto.initController(fito));
    EXPECT_FALSE(produto.carregando);
    ASSERT_EQ(produto.pragasPorCultura.size(), 2);
    EXPECT_EQ(produto.pragasPorCultura.at(0).cultura, u"Café arábica"_s);
    EXPECT_EQ(produto.pragasPorCultura.at(1).cultura, u"Soja"_s);
    QStringList soja;
    for (const PragaApi& p : produto.pragasPorCultura.at(1).pragas)
        soja << p.nomeComum;
    EXPECT_EQ(soja, (QStringList{u"Lagarta"_s, u"Lagarta-do-algodão"_s}));

    // Without a crop the group's title is empty; crops sort by their code units.
    const QList<CulturaPragas> grupos = ProdutoController::agrupar(
        {{u"b"_s, u"Zeta"_s, u"soja"_s}, {u"a"_s, u"Alfa"_s, QString()}, {u"c"_s, u"Beta"_s, u"Soja"_s}, {u"d"_s, u"Gama"_s, u"soja"_s}});
    QStringList order;
    for (const CulturaPragas& g : grupos)
        order << g.cultura + u":"_s + QString::number(g.pragas.size());
    // The null crop's group comes first with an empty title; "Soja" sorts before "soja" because
    // 'S' is a lower code unit than 's', and the two "soja" rows share one group.
    EXPECT_EQ(order, (QStringList{u":1"_s, u"Soja:1"_s, u"soja:2"_s}));
}

TEST_F(FitossanitarioControllerTest, FailedQueriesClearTheBusyFlagAndSayWhy)
{
    withData();
    FitossanitarioController c;
    await(c.initController());
    ASSERT_TRUE(c.temArquivo);
    c.escolherCultura(u"Soja"_s);
    c.escolherProblema(praga(u"Lagarta"_s, u"Helicoverpa armigera"_s));
    // The registry's index goes away under the page.
    Database(FitoRegistryFile::pathFor(db.path())).exec(u"DROP TABLE fito_indice"_s);

    QList<Aviso> avisos;
    QObject::connect(&c, &FitossanitarioController::aviso, [&](Aviso a) { avisos << a; });
    EXPECT_FALSE(await(c.listaCulturas()));
    EXPECT_FALSE(await(c.listaTiposProduto()));
    EXPECT_FALSE(await(c.listaProblemas()));
    EXPECT_FALSE(c.carregando);
    await(c.downloadRelatorio());
    EXPECT_FALSE(c.carregando);
    await(c.initController());
    EXPECT_FALSE(c.carregando);
    EXPECT_TRUE(c.temArquivo) << "a failed read changes nothing shown";
    // One message each for the three pickers, the report and the reopening.
    EXPECT_EQ(avisos, QList<Aviso>(5, Aviso::erroConsulta));
    EXPECT_TRUE(opened().isEmpty());

    ProdutosController produtos;
    QSignalSpy produtosFalha(&produtos, &ProdutosController::falha);
    await(produtos.initController(c.filtro));
    EXPECT_FALSE(produtos.carregando);
    EXPECT_EQ(produtosFalha.size(), 1);

    ProdutoController produto;
    QSignalSpy produtoFalha(&produto, &ProdutoController::falha);
    FitossanitarioApi fito;
    fito.NR_REGISTRO = u"003"_s;
    await(produto.initController(fito));
    EXPECT_FALSE(produto.carregando);
    EXPECT_EQ(produtoFalha.size(), 1);
}

// FitoConsulta::run executes the query on another thread and the awaited future carries its result
// back.
TEST_F(FitossanitarioControllerTest, QueriesRunOffTheInterfaceThread)
{
    withData();
    QThread* ran = nullptr;
    std::function<bool(const FitossanitarioRepository&)> query = [&ran](const FitossanitarioRepository& r) {
        ran = QThread::currentThread();
        return r.hasData();
    };
    EXPECT_TRUE(await(FitoConsulta::run<bool>(std::move(query))));
    EXPECT_NE(ran, nullptr);
    EXPECT_NE(ran, QThread::currentThread());
}

TEST_F(FitossanitarioControllerTest, TheRingsTextIsCappedAtOneHundred)
{
    const qint64 mb = 1024 * 1024;
    const qint64 expected = FitossanitarioRefresh::kTamanhoEsperado;
    const struct {
        qint64 received, expected;
        const char16_t* text;
    } cases[] = {
        {0, expected, u"0%"},
        {expected / 2, expected, u"50%"},
        {mb, 3 * mb, u"33,33%"},
        {300 * mb, expected, u"100%"}, // more than the usual size, no length announced
        {10, 0, u"0%"},
    };
    // The percentage is received over expected times 100, shown with the test locale's comma: 1
    // MiB of 3 MiB gives "33,33%"; an expected size of 0 gives "0%".
    for (const auto& k : cases)
        EXPECT_EQ(FitossanitarioController::textoPorcentagem(FitossanitarioController::porcentagem(k.received, k.expected)),
                  QString::fromUtf16(k.text))
            << k.received;
    // Only the text is capped; the raw value over the expected size stays above 100.
    EXPECT_GT(FitossanitarioController::porcentagem(300 * mb, expected), 100.0) << "the ring itself is full";
    EXPECT_EQ(FitossanitarioController::textoPorcentagem(std::nan("")), u"0%"_s);
}

// A 404 on the refresh path: the download block shows while it runs, then one download error, and
// the previous registry and chosen crop stay.
TEST_F(FitossanitarioControllerTest, AFailedRefreshSaysSoAndKeepsTheSearch)
{
    withData();
    FitossanitarioRefresh refresh;
    FitossanitarioController c(nullptr, &refresh);
    await(c.initController());
    c.escolherCultura(u"Soja"_s);
    Reply notFound;
    notFound.status = 404;
    server.route(FitossanitarioRefresh::kPath, notFound);
    QList<Aviso> avisos;
    QObject::connect(&c, &FitossanitarioController::aviso, [&](Aviso a) { avisos << a; });

    c.baixarDados();
    EXPECT_TRUE(c.atualizando());
    EXPECT_EQ(c.bloco(), Bloco::download);
    // Only one request reaches the server, as checked below.
    c.baixarDados(); // a second request while one runs does nothing
    // Waits up to 10,000 ms for the message and for both flags to clear.
    ASSERT_TRUE(waitUntil([&] { return !avisos.isEmpty() && !c.carregando && !c.atualizando(); }, 10000));
    EXPECT_EQ(avisos, QList<Aviso>{Aviso::erroDownload});
    EXPECT_EQ(server.requests(FitossanitarioRefresh::kPath), 1);
    EXPECT_EQ(c.bloco(), Bloco::filtro) << "the previous data stays searchable";
    EXPECT_EQ(c.filtro.CULTURA, u"Soja"_s);
}

// Report addresses keep fixed parameters and percent-encode the values, including "&", "=" and
// "/"; a base with or without a trailing slash gives one slash.
TEST_F(FitossanitarioControllerTest, ReportAddressesAndFileNames)
{
    const QUrl weed =
        FitoRelatorio::endereco(u"https://relatorios.example/"_s, FitoRelatorio::Tipo::plantaDaninha, u"Bidens pilosa"_s, u"606"_s);
    EXPECT_EQ(weed.toString(QUrl::FullyEncoded),
              u"https://relatorios.example/reports/rwservlet?agrofit_cons&planta_daninha.rdf&p_nm_cientifico=Bidens%20pilosa&p_nm_vulgar=&paramform=no"_s);
    const QUrl pest = FitoRelatorio::endereco(u"https://relatorios.example"_s, FitoRelatorio::Tipo::praga,
                                              u"Helicoverpa armigera & co=1/2"_s, u""_s);
    EXPECT_EQ(pest.toString(QUrl::FullyEncoded),
              u"https://relatorios.example/reports/rwservlet?agrofit_cons&pragas.rdf&p_cs_praga=&p_id_praga=&p_nm_cientifico=Helicoverpa%20armigera%20%26%20co%3D1%2F2&p_nm_vulgar=&p_id_cultura=&paramform=no"_s);
    // Only the exact text "Herbicida" selects the weed report; any other class, lower case or
    // empty included, the pest report.
    EXPECT_EQ(FitoRelatorio::tipoPara(u"Herbicida"_s), FitoRelatorio::Tipo::plantaDaninha);
    EXPECT_EQ(FitoRelatorio::tipoPara(u"herbicida"_s), FitoRelatorio::Tipo::praga);
    EXPECT_EQ(FitoRelatorio::tipoPara(u""_s), FitoRelatorio::Tipo::praga);

    const struct {
        const char16_t* cultura;
        const char16_t* cientifico;
        const char16_t* nome;
    } names[] = {
        {u"Soja", u"Bidens pilosa", u"Soja-Bidens_pilosa.pdf"},
        {u"Café", u"Hypothenemus hampei", u"Café-Hypothenemus_hampei.pdf"},
        {u"../..", u"/etc/passwd", u"_._..-_etc_passwd.pdf"},
        {u"", u"..", u"-...pdf"},
        {u".hidden", u"x", u"_hidden-x.pdf"},
        {u"Soja\nMilho", u"a\u0096b\tc", u"Soja_Milho-a_b_c.pdf"},
    };
    // Names are crop, "-", scientific name, ".pdf"; spaces, "/", control characters and U+0096
    // become "_", and a leading dot becomes "_": "../.." and "/etc/passwd" give
    // "_._..-_etc_passwd.pdf", while "" and ".." give "-...pdf".
    for (const auto& n : names)
        EXPECT_EQ(FitoRelatorio::nomeArquivo(QString::fromUtf16(n.cultura), QString::fromUtf16(n.cientifico)),
                  QString::fromUtf16(n.nome));
    // A 500-character crop is cut to kMaxNome characters while the name still ends in ".pdf".
    const QString longName = FitoRelatorio::nomeArquivo(QString(500, u'x'), u"y"_s);
    EXPECT_EQ(longName.size(), FitoRelatorio::kMaxNome);
    EXPECT_TRUE(longName.endsWith(u".pdf"_s));

    EXPECT_EQ(FitoRelatorio::caminhoDentro(u"/tmp/g"_s, u"a.pdf"_s), std::optional(u"/tmp/g/a.pdf"_s));
    // Only a plain file name is joined: "..", ".", a name with "/" or an empty name give nothing,
    // as does an empty folder.
    for (const QString& bad : {u".."_s, u"."_s, u"a/b.pdf"_s, u""_s})
        EXPECT_FALSE(FitoRelatorio::caminhoDentro(u"/tmp/g"_s, bad)) << bad.toStdString();
    EXPECT_FALSE(FitoRelatorio::caminhoDentro(u""_s, u"a.pdf"_s));
}

// A herbicide's pest asks for the weed report by scientific name; other classes ask for the pest
// report with the crop's code, left empty when the crop has none.
TEST_F(FitossanitarioControllerTest, TheReportAskedForFollowsThePestsClass)
{
    withData();
    Reply ok;
    ok.body = pdf();
    server.route(kReportPath, ok);
    const QString folder = privateTemp();

    const struct {
        const char* name;
        const char16_t* cultura;
        const char16_t* comum;
        const char16_t* cientifico;
        const char* target;
        const char16_t* file;
    } cases[] = {
        {"a herbicide's pest: the weed report, the scientific name alone", u"Soja", u"Picão-preto", u"Bidens pilosa",
         "/reports/rwservlet?agrofit_cons&planta_daninha.rdf&p_nm_cientifico=Bidens%20pilosa&p_nm_vulgar=&paramform=no",
         u"Soja-Bidens_pilosa.pdf"},
        {"another class: the pest report with the crop's code", u"Café", u"Broca-do-café", u"Hypothenemus hampei",
         "/reports/rwservlet?agrofit_cons&pragas.rdf&p_cs_praga=&p_id_praga=&p_nm_cientifico=Hypothenemus%20hampei&"
         "p_nm_vulgar=&p_id_cultura=500&paramform=no",
         u"Café-Hypothenemus_hampei.pdf"},
        {"a crop without a code: the code is sent empty", u"Café arábica", u"Lagarta", u"Helicoverpa armigera",
         "/reports/rwservlet?agrofit_cons&pragas.rdf&p_cs_praga=&p_id_praga=&p_nm_cientifico=Helicoverpa%20armigera&"
         "p_nm_vulgar=&p_id_cultura=&paramform=no",
         u"Café_arábica-Helicoverpa_armigera.pdf"},
    };
    int n = 0;
    // A new controller per case, without initController: the filters alone drive the request, and
    // opened() keeps growing, hence the counter.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FitossanitarioController c;
        c.escolherCultura(QString::fromUtf16(k.cultura));
        c.escolherProblema(praga(QString::fromUtf16(k.comum), QString::fromUtf16(k.cientifico)));
        EXPECT_TRUE(report(c).isEmpty());
        EXPECT_EQ(server.lastRequest(kReportPath).target, QByteArray(k.target));
        ASSERT_EQ(opened().size(), ++n);
        const QString path = opened().last();
        EXPECT_EQ(path, folder + u"/"_s + QString::fromUtf16(k.file));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), pdf());
    }
}

// Extra fixture lines hold crop and pest names with path parts, a line break and U+0096; each
// report must still be saved directly in the private folder under a name without a leading dot.
TEST_F(FitossanitarioControllerTest, ANameFromTheRegistryNeverLeavesThePrivateFolder)
{
    // Rows with hostile names, as a tampered registry file could hold them.
    FitoFixture::importFixture(db.path(), dir.filePath(u"fito.csv"_s),
                               {{u"9", u"M", u"Inseticida", u"../../x", u"a/../../b", u"P", u"", u""},
                                {u"9", u"M", u"Inseticida", u"Soja\nMilho", u"c\u0096d", u"P", u"", u""},
                                {u"9", u"M", u"Inseticida", u"..", u"..", u"P", u"", u""}});
    Reply ok;
    ok.body = pdf();
    server.route(kReportPath, ok);
    const QString folder = privateTemp();
    const QList<std::pair<QString, QString>> cases = {
        {u"../../x"_s, u"a/../../b"_s}, {u"Soja\nMilho"_s, u"c\u0096d"_s}, {u".."_s, u".."_s}};
    for (const auto& [cultura, cientifico] : cases) {
        FitossanitarioController c;
        c.escolherCultura(cultura);
        c.escolherProblema(praga(u"x"_s, cientifico));
        EXPECT_TRUE(report(c).isEmpty());
        const QString path = opened().last();
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << path.toStdString();
        EXPECT_FALSE(QFileInfo(path).fileName().startsWith(u'.'));
    }
}

// Error statuses even with a PDF body, redirects off this origin, and 200 answers that are HTML or
// empty each give one report error, open nothing and leave no file.
TEST_F(FitossanitarioControllerTest, ARefusedOrWrongAnswerOpensNothing)
{
    withData();
    Reply notFound;
    notFound.status = 404;
    notFound.body = pdf();
    Reply serverError;
    serverError.status = 500;
    serverError.body = pdf();
    Reply html;
    html.body = "<!DOCTYPE html><html><body>Manutenção</body></html>";
    Reply empty;

    const struct {
        const char* name;
        Reply reply;
    } cases[] = {
        {"404", notFound},
        {"500", serverError},
        {"a redirect to plain HTTP off this machine", LocalHttpServer::redirect(u"http://192.0.2.1/r.pdf"_s)},
        {"a redirect to another origin", LocalHttpServer::redirect(u"https://192.0.2.1/r.pdf"_s)},
        {"a 200 HTML page", html},
        {"a 200 empty body", empty},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        server.route(kReportPath, k.reply);
        FitossanitarioController c;
        c.escolherCultura(u"Soja"_s);
        c.escolherProblema(praga(u"Picão-preto"_s, u"Bidens pilosa"_s));
        EXPECT_EQ(report(c), QList<Aviso>{Aviso::erroRelatorio});
        EXPECT_TRUE(opened().isEmpty());
        EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(u' ').toStdString();
    }

    // A pest without any class: nothing asked for.
    const int before = server.requests(kReportPath);
    FitossanitarioController c;
    c.escolherCultura(u"Soja"_s);
    c.escolherProblema(praga(u"Nada"_s, u"Inexistente"_s));
    EXPECT_EQ(report(c), QList<Aviso>{Aviso::semRelatorio});
    EXPECT_EQ(server.requests(kReportPath), before);
}

TEST(FitossanitarioProduto, SheetAndCardTexts)
{
    const struct {
        const char16_t* stored;
        const char16_t* shown;
    } brands[] = {
        {u"Lagartex; Plus", u"Lagartex | Plus"},
        {u"  Alfa;Beta; Gama ", u"AlfaBeta | Gama"},
        {u"Simples", u"Simples"},
        {u"", u""},
    };
    // Surrounding spaces are trimmed, and "Lagartex; Plus" shows as "Lagartex | Plus".
    for (const auto& b : brands)
        EXPECT_EQ(ProdutosController::marca(QString::fromUtf16(b.stored)), QString::fromUtf16(b.shown));

    // Any case of "true" is active; no trimming, so " true" is not, nor is anything else.
    for (const QString& on : {u"TRUE"_s, u"true"_s, u"True"_s})
        EXPECT_TRUE(ProdutoController::situacaoAtiva(on));
    for (const QString& off : {u"FALSE"_s, u""_s, QString(), u" true"_s, u"sim"_s})
        EXPECT_FALSE(ProdutoController::situacaoAtiva(off)) << off.toStdString();

    // Each U+0096 is shown as "|".
    EXPECT_EQ(ProdutoController::semControle(u"Titular\u0096Ltda\u0096SP"_s), u"Titular|Ltda|SP"_s);
    EXPECT_EQ(ProdutoController::termoBusca(u"Capinex"_s), u"bula Capinex"_s);

    QList<PragaApi> pragas{{u"a"_s, u"Ácaro"_s, u"Soja"_s}, {u"b"_s, u"zebra"_s, u"Soja"_s}, {u"c"_s, u"Abelha"_s, u"Soja"_s}};
    // Sorting ignores accents and case: Abelha, Ácaro, then zebra.
    ProdutoController::ordenar(pragas);
    EXPECT_EQ(pragas.at(0).nomeComum, u"Abelha"_s);
    EXPECT_EQ(pragas.at(1).nomeComum, u"Ácaro"_s);
    EXPECT_EQ(pragas.at(2).nomeComum, u"zebra"_s);
}
