/*
 * Tests the soil-analysis PDF report. The drawing tests call RelatorioAnalise::desenhar with the
 * full fixture analysis (analiseCompleta) and a localisation, then read the PDF back through the
 * Poppler tool wrappers. They check its text in Portuguese, English and Hindi, the A4 page, the
 * metadata, the embedded fonts and the dashes printed for absent data. ScaleCases checks the
 * marker math of RelatorioAnalise::escala directly. The RelatorioAnaliseArquivo fixture goes
 * through RelatorioAnalise::gerar, which uses the professional record and stored logo from a
 * temporary database and fake platform folder. It checks which image is embedded and where the
 * file is saved and under what name.
 */
#include "common/app_error.h"
#include "common/image_picker_app.h"
#include "db/sql_service.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "farm/relacao_k_raiz.h"
#include "catalogs/parametro_solo.h"
#include "farm/relatorio_analise.h"
#include "l10n/localizations.h"
#include "report/report_colors.h"
#include "report/report_logo.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/busy_pool.h"
#include "support/fake_platform.h"
#include "support/image_fixtures.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The report's strings follow the QLocale built from the code, so "pt" gives the Portuguese
// labels, decimal commas and day-first dates that the expectations below spell out.
std::unique_ptr<AppLocalizations> textosAnalise(const char* language)
{
    return lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
}

// pdftotext's words with the runs of blanks made single.
QString plainAnalise(const QString& text) { return QString(text).replace(QRegularExpression(u"\\s+"_s), u" "_s); }

} // namespace

// Expectations are substrings of the text with whitespace collapsed, so words from one table row
// still match when pdftotext splits them with several blanks or newlines. Numbers follow the
// locale: 12,50 and 15/03/2024 in pt, 12.50 and 3/15/2024 in en.
TEST(RelatorioAnalise, TextOfThePortugueseAndEnglishReports)
{
    struct Case {
        const char* language;
        QStringList expected;
    };
    const QList<Case> cases{
        {"pt",
         {u"Relatório de Análise Química do Solo"_s, u"Cidade: Uberaba"_s, u"Solicitante: Ana Souza"_s,
          u"Proprietário: João Lima"_s, u"Propriedade: Fazenda Boa Vista"_s, u"Campo: Talhão 7"_s,
          u"Área da análise: 12,50 ha"_s, u"Data da Coleta: 15/03/2024"_s, u"cmolc/dm3"_s, u"mg/dm3"_s,
          u"4,00 1,20 0,30 0,05 3,00"_s, u"12,00 5,60 2,50 15% a 25% de argila"_s, u"Ca/Mg (3,00 - 4,00)"_s,
          u"Ca/K (10,00 - 15,00)"_s, u"Mg/K (2,00 - 4,00)"_s, u"(Ca+Mg)/K (15,00 - 25,00)"_s,
          u"K/raiz(Ca+Mg) (0,13 - 0,20)"_s, u"CTC (5,00 - 15,00)"_s, u"V% (60,00% - 75,00%)"_s,
          u"Ca (65,00% - 70,00%)"_s, u"Mg (15,00% - 20,00%)"_s, u"K (3,00% - 5,00%)"_s,
          u"H+Al (0,00% - 15,00%)"_s, u"Na (0,00% - 1,00%)"_s, u"Relações entre os nutrientes no solo"_s,
          u"CTC total do solo"_s, u"Participação relativa dos nutrientes na CTC do solo"_s,
          u"Nota: A interpretação dos resultados"_s}},
        {"en",
         {u"Soil Chemical Analysis Report"_s, u"City: Uberaba"_s, u"Requester: Ana Souza"_s, u"Owner: João Lima"_s,
          u"Property: Fazenda Boa Vista"_s, u"Field: Talhão 7"_s, u"Analysis area: 12.50 ha"_s,
          u"Collection date: 3/15/2024"_s, u"cmolc/dm3"_s, u"Ca/Mg (3.00 - 4.00)"_s,
          u"K/raiz(Ca+Mg) (0.13 - 0.20)"_s, u"V% (60.00% - 75.00%)"_s, u"Na (0.00% - 1.00%)"_s,
          u"Nutrient ratios in the soil"_s}},
    };
    // Both languages' PDFs go into this one directory, which is removed with its files when the
    // test ends.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const auto texts = textosAnalise(c.language);
        const QString path = Poppler::store(dir, QString::fromLatin1(c.language) + u".pdf"_s,
                                            RelatorioAnalise::desenhar(analiseCompleta(), ReportLogo::appIcon(), *texts));
        const QString text = plainAnalise(Poppler::text(path));
        for (const QString& e : c.expected)
            EXPECT_TRUE(text.contains(e)) << c.language << ": " << e.toStdString() << "\n" << text.toStdString();
        const QString info = Poppler::info(path);
        // 595.28 x 841.89 points is how pdfinfo prints an A4 page.
        EXPECT_TRUE(info.contains(u"595.28 x 841.89 pts (A4)"_s)) << info.toStdString();
        // The expected title comes from the same localisation, so it changes with each language.
        EXPECT_TRUE(info.contains(u"Title:           "_s + texts->relatorioAnaliseTitulo())) << info.toStdString();
        EXPECT_TRUE(info.contains(u"Author:          Korvane SISTEMAS"_s)) << info.toStdString();
        // Every font row must show " yes " in its embedded column, so the PDF renders the same on
        // machines without these fonts installed.
        for (const QString& row : Poppler::fontRows(path))
            EXPECT_TRUE(row.contains(u" yes "_s)) << "not embedded: " << row.toStdString();
        // Screenshots are written only when a shots directory is configured: one 80 dpi PNG per
        // language.
        if (!shotsDir().isEmpty())
            Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, path,
                                         QDir(shotsDir()).filePath(u"relatorio_analise_"_s + QString::fromLatin1(c.language))});
    }
}

TEST(RelatorioAnalise, HindiReportDrawsDevanagariWithTheEmbeddedFont)
{
    // A Hindi user's records carry Devanagari names.
    AnaliseApi a = analiseCompleta();
    // Putting Devanagari into the registry fields, and not only into the localised labels, checks
    // that user data is also drawn with the embedded font.
    a.solicitante->nome = u"राम कुमार"_s;
    a.propriedade->nome = u"हरित खेत"_s;
    a.propriedade->proprietario->cidade = u"वाराणसी"_s;
    a.campo->nome = u"खेत संख्या सात"_s;
    const auto texts = textosAnalise("hi");
    QTemporaryDir dir;
    const QString path = Poppler::store(dir, u"hi.pdf"_s, RelatorioAnalise::desenhar(a, ReportLogo::appIcon(), *texts));
    const QString fonts = Poppler::fonts(path);
    EXPECT_TRUE(fonts.contains(u"NotoSansDevanagari"_s)) << fonts.toStdString();
    for (const QString& row : Poppler::fontRows(path))
        EXPECT_TRUE(row.contains(u" yes "_s)) << "not embedded: " << row.toStdString();
    // Every Devanagari character the report holds has a glyph in the embedded font.
    QFile file(u":/assets/fonts/NotoSansDevanagari-Regular.ttf"_s);
    // ASSERT stops the test here if the resource is missing, because the glyph check below needs
    // the font's bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The pixel size of 12 does not matter here: only glyph coverage is queried.
    const QRawFont devanagari(file.readAll(), 12);
    ASSERT_TRUE(devanagari.isValid());
    QStringList used{a.solicitante->nome, a.propriedade->nome, a.propriedade->proprietario->cidade, a.campo->nome,
                     texts->relatorioAnaliseTitulo(), texts->relatorioAnaliseTabela1Descricao(),
                     texts->relatorioAnaliseTabela2Descricao(), texts->relatorioSecaoRelacoesNutrientes(),
                     texts->relatorioSecaoCtcTotal(), texts->relatorioSecaoParticipacaoCtc(),
                     texts->relatorioNotaInterpretacao()};
    // Only characters in the Devanagari block U+0900 to U+097F are checked. Spaces, digits and
    // Latin letters in these strings are left to the other fonts.
    for (const QString& s : used)
        for (const QChar ch : s)
            if (ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F) {
                EXPECT_TRUE(devanagari.supportsCharacter(ch)) << QString(ch).toStdString();
            }
    if (!shotsDir().isEmpty())
        Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, path, QDir(shotsDir()).filePath(u"relatorio_analise_hi"_s)});
}

// Every optional registry field is removed. Each label then prints "-" in its place, and the area
// keeps its " ha" unit after the dash.
TEST(RelatorioAnalise, MissingRegistryValuesAndSlots)
{
    AnaliseApi a = analiseCompleta();
    a.propriedade.reset();
    a.solicitante.reset();
    a.campo.reset();
    a.area.reset();
    a.data = QDateTime();
    a.sodio.reset();
    // Magnesium stays as a nutrient but loses its number, so its ratios print the en dash after
    // their band instead of a value.
    a.magnesio->valor.reset();
    // Clearing both the soil type and the clay content leaves no texture. The Ca/K band then
    // becomes 8,00 - 16,00 rather than the fixture's 10,00 - 15,00.
    a.tipoSolo.clear();
    a.teorArgila.reset();
    const auto texts = textosAnalise("pt");
    QTemporaryDir dir;
    const QString path = Poppler::store(dir, u"falta.pdf"_s, RelatorioAnalise::desenhar(a, ReportLogo::appIcon(), *texts));
    const QString text = plainAnalise(Poppler::text(path));
    for (const QString& e : {u"Cidade: -"_s, u"Solicitante: -"_s, u"Proprietário: -"_s, u"Propriedade: -"_s,
                             u"Campo: -"_s, u"Área da análise: - ha"_s, u"Data da Coleta: -"_s,
                             // Mg without a value: the ratios that need it print a dash.
                             u"Ca/Mg (3,00 - 4,00) –"_s})
        EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << text.toStdString();
    // No clay content: the general class.
    EXPECT_TRUE(text.contains(u"Ca/K (8,00 - 16,00)"_s)) << text.toStdString();
}

// In the cases, the scale reaches one band width past each bound: band 3..4 (width 1) gives 2..5,
// and band 0..15 gives -15..30. The offset is the value's share of that range times the bar width,
// clamped at both ends. For example, 3.5 gives (3.5-2)/3 = 1/2 of the bar.
TEST(RelatorioAnalise, ScaleCases)
{
    const QColor yellow = ReportColors::yellow;
    const QColor green = ReportColors::green;
    // Value 3 sits at 1/3 of the bar. With the five stops at quarters, that is one third of the
    // way from yellow (1/4) to green (1/2): (1/3-1/4)/(1/4) = 1/3, which gives this mix.
    const QColor thirdToGreen = QColor::fromRgbF(yellow.redF() * 2 / 3 + green.redF() / 3,
                                                 yellow.greenF() * 2 / 3 + green.greenF() / 3,
                                                 yellow.blueF() * 2 / 3 + green.blueF() / 3);
    struct Case {
        const char* name;
        double hi, lo;
        std::optional<double> value;
        double min, max;
        std::optional<QColor> colour;
        double offset;
        bool blackText;
    };
    // Offsets are written in terms of the library's bar width, so the cases hold if that width
    // changes.
    const double bar = RelatorioAnalise::kLarguraBarra;
    const QList<Case> cases{
        // Band 3..4: scale 2..5; the middle of the band is the green centre.
        {"centre", 4, 3, 3.5, 2, 5, green, bar / 2, false},
        {"at lo", 4, 3, 3, 2, 5, thirdToGreen, bar / 3, true},
        {"at hi", 4, 3, 4, 2, 5, thirdToGreen, bar * 2 / 3, true},
        {"below the scale", 4, 3, -10, 2, 5, ReportColors::red, 0, false},
        {"above the scale", 4, 3, 99, 2, 5, ReportColors::red, bar, false},
        // Lower bound 0: the left quarter is white, with black text.
        {"lo 0, left end", 15, 0, -20, -15, 30, QColor(Qt::white), 0, true},
        // Equal bounds: a span of 1.
        {"equal bounds", 2, 2, 2, 1, 3, green, bar / 2, false},
        {"no number", 4, 3, std::nullopt, 2, 5, std::nullopt, 0, false},
        {"not finite", 4, 3, std::nan(""), 2, 5, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        const RelatorioAnalise::Escala e = RelatorioAnalise::escala(c.hi, c.lo, c.value);
        EXPECT_DOUBLE_EQ(e.min, c.min) << c.name;
        EXPECT_DOUBLE_EQ(e.max, c.max) << c.name;
        // ASSERT, so that a case expecting no colour never dereferences an empty optional.
        ASSERT_EQ(e.corMarcador.has_value(), c.colour.has_value()) << c.name;
        // Without a number, or with NaN, there is no marker, so only the range is compared.
        if (!c.colour)
            continue;
        EXPECT_NEAR(e.corMarcador->redF(), c.colour->redF(), 1e-3) << c.name;
        EXPECT_NEAR(e.corMarcador->greenF(), c.colour->greenF(), 1e-3) << c.name;
        EXPECT_NEAR(e.corMarcador->blueF(), c.colour->blueF(), 1e-3) << c.name;
        EXPECT_NEAR(e.deslocamento, c.offset, 1e-9) << c.name;
        EXPECT_EQ(e.textoPreto, c.blackText) << c.name;
    }
    // A lower bound of 0 replaces the red and yellow stops left of green with white. A positive
    // lower bound gets the symmetric red, yellow, green, yellow, red.
    const QList<QColor> zero = RelatorioAnalise::escala(15, 0, 5).stops;
    const QList<QColor> withLo = RelatorioAnalise::escala(4, 3, 5).stops;
    EXPECT_EQ(zero, (QList<QColor>{Qt::white, Qt::white, green, yellow, ReportColors::red}));
    EXPECT_EQ(withLo, (QList<QColor>{ReportColors::red, yellow, green, yellow, ReportColors::red}));
}

// K ÷ √(Ca+Mg) in cmolc/dm³ is about 0.05 to 0.3: its band is 0.13 to 0.20 on
// every texture, while the other ratios keep the soil-parameter table's bands.
TEST(RelatorioAnalise, PotassiumRatioBandIsTheSameOnEveryTexture)
{
    const auto texts = textosAnalise("pt");
    QTemporaryDir dir;
    // pt_BR with two decimals reproduces the report's own formatting of the band numbers, such as
    // 3,00.
    const QLocale pt(u"pt_BR"_s);
    const auto duas = [&](std::optional<double> v) { return pt.toString(v.value_or(0), 'f', 2); };
    // The clay contents span several texture classes. The empty entry also clears the soil type
    // below, so the report falls back to the general class.
    const std::optional<double> argilas[] = {5, 20, 30, 45, 70, std::nullopt};
    for (const std::optional<double> argila : argilas) {
        // The trace shows -1 for the case with no clay.
        SCOPED_TRACE(argila.value_or(-1));
        AnaliseApi a = analiseCompleta();
        a.teorArgila = argila;
        if (!argila)
            a.tipoSolo.clear();
        const QString path = Poppler::store(dir, u"k.pdf"_s, RelatorioAnalise::desenhar(a, ReportLogo::appIcon(), *texts));
        const QString text = plainAnalise(Poppler::text(path));
        // K 0.30, Ca 4.00, Mg 1.20: 0.30 / √5.2 = 0.13, inside the band.
        EXPECT_TRUE(text.contains(u"K/raiz(Ca+Mg) (0,13 - 0,20) 0,13"_s)) << text.toStdString();
        // The expected bands come from the same soil-parameter table, keyed by the analysis's clay
        // content. A missing entry leaves an empty Parametros, and the ASSERT below then fails for
        // that ratio.
        const Parametros bands = ParametroSolo().getParametro(a.getTeorArgila()).parametros.value_or(Parametros());
        for (const QString& nome : {u"Ca/Mg"_s, u"Ca/K"_s, u"Mg/K"_s, u"(Ca+Mg)/K"_s}) {
            const std::optional<RelacoesNutriente> r = bands.relacao(nome);
            ASSERT_TRUE(r && r->de && r->ate) << nome.toStdString();
            const QString esperado = nome + u" ("_s + duas(r->de) + u" - "_s + duas(r->ate) + u")"_s;
            EXPECT_TRUE(text.contains(esperado)) << esperado.toStdString();
        }
    }
    // escala takes the upper bound first, so kAte goes before kDe. 0.16 lies inside the 0.13-0.20
    // band.
    const RelatorioAnalise::Escala e =
        RelatorioAnalise::escala(RelacaoKRaiz::kAte, RelacaoKRaiz::kDe, 0.16);
    ASSERT_TRUE(e.corMarcador);
    EXPECT_GT(e.corMarcador->greenF(), e.corMarcador->redF()) << "a real soil's ratio in the middle is green";
}

// The scale beyond its ends shows the real value in its caption.
TEST(RelatorioAnalise, ValueBeyondTheScaleKeepsItsNumber)
{
    AnaliseApi a = analiseCompleta();
    // 4.00 / 0.1 = 40, far past the 2..5 scale of the 3..4 band. The marker is clamped at the
    // bar's end, but the caption still prints 40,00.
    a.magnesio = Nutriente(EnNutriente::magnesio, 0.1, Nutriente::kCmolc); // Ca/Mg = 40
    const auto texts = textosAnalise("pt");
    QTemporaryDir dir;
    const QString path = Poppler::store(dir, u"alem.pdf"_s, RelatorioAnalise::desenhar(a, ReportLogo::appIcon(), *texts));
    const QString text = plainAnalise(Poppler::text(path));
    EXPECT_TRUE(text.contains(u"Ca/Mg (3,00 - 4,00) 40,00"_s)) << text.toStdString();
}

class RelatorioAnaliseArquivo : public ::testing::Test {
protected:
    // The temporary database must be open before any repository in the tests reads or writes the
    // professional record.
    void SetUp() override { temp.open(); }
    FakePlatform platform;
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
    QTemporaryDir logos;

    // The sizes of the images drawn into the report's file.
    QStringList imageSizes(const QString& path)
    {
        QStringList sizes;
        // The two header lines are dropped. A row counts only when its type column is "image", so
        // mask rows are skipped, and columns 3 and 4 give width and height.
        const QStringList lines = Poppler::images(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        for (const QString& line : lines) {
            const QStringList cols = line.simplified().split(QLatin1Char(' '));
            if (cols.size() > 4 && cols[2] == u"image"_s)
                sizes.append(cols[3] + u"x"_s + cols[4]);
        }
        return sizes;
    }
    void setPersonalizar(bool on)
    {
        // Reads the stored professional record, flips the customisation flag and writes it back
        // through insert.
        ProfissionalApi p = ProfissionalRepository().selectById();
        p.personalizarRelatorio = on;
        ProfissionalRepository().insert(p);
    }
    void storeLogo()
    {
        // A 90 × 30 solid image, so its size in the PDF tells it apart from the 256 × 256 app
        // icon.
        QImage logo(90, 30, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        const QString source = QDir(platform.folder()).filePath(u"escolhida.png"_s);
        ASSERT_TRUE(logo.save(source));
        await(ImagePickerApp::saveFile(source, QSize()));
    }
};

// The stored logo is used only when customisation is on and a logo exists. In both other cases the
// 256 × 256 app icon is drawn.
TEST_F(RelatorioAnaliseArquivo, TheThreeLogoCases)
{
    struct Case {
        const char* name;
        bool personalizar;
        bool logo;
        QString size;
    };
    const QList<Case> cases{
        {"customised with a logo", true, true, u"90x30"_s},
        {"customised without a logo", true, false, u"256x256"_s},
        {"not customised, a logo stored", false, true, u"256x256"_s},
    };
    for (const Case& c : cases) {
        // Each case starts with the logo deleted, so a logo stored by the previous case cannot
        // leak into it.
        await(ImagePickerApp::deleteFile());
        if (c.logo)
            storeLogo();
        setPersonalizar(c.personalizar);
        const QString path = await(RelatorioAnalise::gerar(analiseCompleta()));
        EXPECT_EQ(imageSizes(path), QStringList{c.size}) << c.name;
    }
}

// Both reports use the same field name, so the second gets " (2)" appended instead of overwriting
// the first.
TEST_F(RelatorioAnaliseArquivo, EachReportIsKeptUnderItsOwnNameInTheReportsFolder)
{
    const QString first = await(RelatorioAnalise::gerar(analiseCompleta()));
    AnaliseApi outra = analiseCompleta();
    outra.solicitante->nome = u"Bruno Reis"_s;
    const QString second = await(RelatorioAnalise::gerar(outra));
    // In the user's documents, where a person finds them, named after the
    // report and the field; the second never replaces the first.
    const QString reports = QDir(platform.folder()).filePath(u"Glebora"_s);
    EXPECT_EQ(QFileInfo(first).absolutePath(), reports);
    EXPECT_EQ(QFileInfo(first).fileName(), u"Relatório de Análise Química do Solo - Talhão 7.pdf"_s);
    EXPECT_EQ(QFileInfo(second).fileName(), u"Relatório de Análise Química do Solo - Talhão 7 (2).pdf"_s);
    EXPECT_TRUE(plainAnalise(Poppler::text(first)).contains(u"Ana Souza"_s));
    EXPECT_TRUE(plainAnalise(Poppler::text(second)).contains(u"Bruno Reis"_s));
    // Exactly two files confirms that neither report replaced the other.
    EXPECT_EQ(QDir(reports).entryList(QDir::Files).size(), 2);
}

namespace {
// Stores the task's result into *out when it finishes, so the test can poll for completion while
// the load runs. The pointer must stay valid until then.
QCoro::Task<> keep(QCoro::Task<QImage> task, std::optional<QImage>* out) { *out = co_await std::move(task); }
} // namespace

// A logo of 7000 × 3500 pixels is decoded on a worker at the size of the
// report's box (120 pt at 300 ppi), not whole, and the report carries it.
TEST_F(RelatorioAnaliseArquivo, ALargeLogoIsDecodedOnAWorkerAtTheSizeOfItsBox)
{
    setPersonalizar(true);
    const QString source = Poppler::store(logos, u"grande.png"_s, ImageFixtures::hugePng(7000, 3500));
    await(ImagePickerApp::saveFile(source, QSize()));
    // The box is 120 pt, which at 300 ppi is 120 / 72 × 300 = 500 px. A 7000 × 3500 logo fitted
    // into it keeps its 2:1 ratio and becomes 500 × 250.
    const QSizeF box(RelatorioAnalise::kLogoWidth, RelatorioAnalise::kLogoWidth);
    std::optional<QImage> logo;
    {
        // BusyPool holds every worker, so a result arriving before release would show the decode
        // ran on the calling thread.
        BusyPool pool;
        QCoro::Task<> loading = keep(ReportLogo::load(true, box), &logo);
        pumpEvents(50);
        EXPECT_FALSE(logo) << "decoded while every worker was busy: on the calling thread";
        // Releasing the workers lets the queued decode run. The wait allows up to 30000 ms.
        pool.release();
        ASSERT_TRUE(waitUntil([&] { return logo.has_value(); }, 30000));
    }
    EXPECT_EQ(logo->size(), QSize(500, 250));
    const QString path = await(RelatorioAnalise::gerar(analiseCompleta()));
    EXPECT_EQ(imageSizes(path), QStringList{u"500x250"_s});
}

// Bytes that are not an image fail to decode, and the report falls back to the 256 × 256 app icon
// rather than failing.
TEST_F(RelatorioAnaliseArquivo, ALogoFileThatIsNotAnImageGivesTheIcon)
{
    setPersonalizar(true);
    const QString source = QDir(platform.folder()).filePath(u"estragada.png"_s);
    QFile bad(source);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image at all");
    bad.close();
    await(ImagePickerApp::saveFile(source, QSize()));
    const QString path = await(RelatorioAnalise::gerar(analiseCompleta()));
    EXPECT_EQ(imageSizes(path), QStringList{u"256x256"_s});
}
