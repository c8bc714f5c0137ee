/*
 * Renders the liming recommendation and soil-evolution PDFs from the shared analysis and reads
 * them back through the Poppler helpers. The extracted text has whitespace collapsed, and tests
 * look for expected substrings and page counts. When a shots directory is set, each PDF is also
 * rasterised to PNG for inspection. Separate tests cover the scale marker geometry, the
 * signed-difference formatting and the names of the saved report files, which depend on the
 * fixture's platform folder and locale.
 */
#include "farm/profissional_api.h"
#include "liming/pdf_calagem.h"
#include "liming/relatorio_evolucao.h"
#include "liming/relatorio_functions.h"
#include "l10n/localizations.h"
#include "report/report_colors.h"
#include "report/report_logo.h"
#include "report/report_scale.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Takes a bare language code such as "pt" or "en" and returns the localized texts for that locale.
std::unique_ptr<AppLocalizations> textos(const char* language)
{
    return lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
}

// pdftotext's words with the runs of blanks made single and ligatures undone.
QString plain(const QString& text)
{
    // Collapsing every whitespace run to one space lets expected strings span table cells and line
    // breaks. The U+FB01 ligature is replaced with "fi" so words containing it still match.
    return QString(text).replace(QRegularExpression(u"\\s+"_s), u" "_s).replace(QChar(0xFB01), u"fi"_s);
}

CalcarioApi lime(const QString& tipo, const QString& baseCode, double cao, double mgo, double prnt)
{
    CalcarioApi c;
    c.tipo = tipo;
    c.baseCode = baseCode;
    c.cao = cao;
    c.mgo = mgo;
    c.prnt = prnt;
    return c;
}

// The field area is set to 20 while the analysed area stays 12.5, so the report shows both values.
// Totals use 12.5 ha: 1200 kg/ha × 12.5 = 15,000 kg and 800 × 12.5 = 10,000 kg.
PdfCalagem::Entrada entrada(const AppLocalizations& texts)
{
    PdfCalagem::Entrada e;
    e.analise = analiseCompleta();
    e.analise.campo->area = 20;
    e.calcitico = lime(u"Calcítico"_s, u"CALCARIO_CALCITICO"_s, 48, 3, 85);
    e.dolomitico = lime(u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s, 30, 18, 90);
    // The saturation method is used, so no base-balance note is expected by default.
    e.metodo = texts.tipoCalagemSaturacao();
    e.doseCalcitico = 1200;
    e.doseDolomitico = 800;
    return e;
}

// Formation and registry default to empty; the customised cases pass them to test the professional
// block.
ProfissionalApi perfil(bool personalizar, bool aviso, const QString& formacao = {}, const QString& registro = {})
{
    ProfissionalApi p;
    p.personalizarRelatorio = personalizar;
    p.exibirAviso = aviso;
    p.nome = u"Carla Dias"_s;
    p.formacao = formacao;
    p.registro = registro;
    return p;
}

struct Lido {
    QString texto;
    int paginas = 0;
};

// Stores the PDF and reads its page count from the "Pages:" line of the info output. If that line
// is missing, the count becomes 0 because the empty capture converts to 0.
Lido ler(const QTemporaryDir& dir, const QString& name, const QByteArray& pdf)
{
    const QString path = Poppler::store(dir, name, pdf);
    const QString info = Poppler::info(path);
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    // Images are rendered only when a shots directory is configured, at 80 dpi and named after the
    // PDF's base name.
    if (!shotsDir().isEmpty())
        Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, path,
                                     QDir(shotsDir()).filePath(QFileInfo(name).completeBaseName())});
    return {plain(Poppler::text(path)), m.captured(1).toInt()};
}

} // namespace

TEST(ReportScale, MarkerColourAndPlaceOnTheBand)
{
    const ReportScale::Options o = PdfCalagem::opcoesEscala();
    struct Caso {
        const char* nome;
        double hi, lo;
        std::optional<double> valor;
        QColor cor;
        double deslocamento;
    };
    const double bar = o.barWidth;
    // The expected offsets imply a band three times the width of [lo, hi], centred on it. For hi 4
    // and lo 3 it runs from 2 to 5, so 3 maps to bar/3, 4 to 2·bar/3, and 2.99 to (2.99−2)·bar/3.
    // Values outside the band clamp to 0 or bar, and a missing value or NaN is red at 0.
    const QList<Caso> casos{
        {"inside", 4, 3, 3.5, ReportColors::green, bar / 2},
        {"on the lower bound", 4, 3, 3, ReportColors::green, bar / 3},
        {"on the upper bound", 4, 3, 4, ReportColors::green, bar * 2 / 3},
        {"just below", 4, 3, 2.99, ReportColors::red, (2.99 - 2) * bar / 3},
        {"beyond the left end", 4, 3, -7, ReportColors::red, 0},
        {"beyond the right end", 25, 10, 99, ReportColors::red, bar},
        {"no value", 4, 3, std::nullopt, ReportColors::red, 0},
        {"not a number", 75, 65, std::nan(""), ReportColors::red, 0},
        {"lower bound 0", 30, 0, 0, ReportColors::green, bar / 3},
    };
    for (const Caso& c : casos) {
        const ReportScale::Geometry g = ReportScale::geometry(c.hi, c.lo, c.valor, o);
        ASSERT_TRUE(g.marker) << c.nome;
        EXPECT_EQ(*g.marker, c.cor) << c.nome;
        EXPECT_NEAR(g.offset, c.deslocamento, 1e-9) << c.nome;
    }
    // With a lower bound of 0 the first colour stop is white, and with a lower bound of 3 it is
    // red.
    EXPECT_EQ(ReportScale::geometry(30, 0, 5, o).stops.first(), ReportColors::white);
    EXPECT_EQ(ReportScale::geometry(4, 3, 5, o).stops.first(), ReportColors::red);
}

TEST(PdfCalagem, TextOfThePortugueseAndEnglishReports)
{
    struct Caso {
        const char* language;
        QStringList esperado;
    };
    const QList<Caso> casos{
        {"pt",
         {u"RECOMENDAÇÃO DE CALAGEM"_s, u"Série: #0007"_s, u"Data: 15/03/2024"_s, u"Propriedade: Fazenda Boa Vista"_s,
          u"Proprietário: João Lima"_s, u"Solicitante: Ana Souza"_s, u"Campo: Talhão 7"_s, u"Área campo: 20,00ha"_s,
          u"Área analisada: 12,50ha"_s, u"Método"_s, u"Tabela 1."_s, u"cmolc/dm3"_s, u"4,00 1,20 0,30 0,05 3,00"_s,
          u"Recomendação proposta"_s, u"Total (12,50 ha)"_s, u"Calcítico 85,00 1.200,00 kg/ha 15.000,00 kg"_s,
          u"Dolomítico 90,00 800,00 kg/ha 10.000,00 kg"_s, u"Ca/Mg (3,00 - 4,00) 3,33"_s, u"Mg/K (3,00 - 6,00)"_s,
          u"(Ca+Mg)/K (17,00 - 25,00)"_s, u"K/raiz(Ca+Mg) (0,13 - 0,20)"_s, u"CTC (10,00 - 25,00) 8,55"_s,
          u"V% (65,00% - 75,00%)"_s, u"Ca (50,00% - 65,00%)"_s, u"H+Al (0,00% - 30,00%)"_s, u"Na (0,00% - 7,00%)"_s,
          u"Aviso importante"_s, u"Consulte sempre um técnico ou eng. agrônomo"_s}},
        {"en",
         {u"LIMING RECOMMENDATION"_s, u"Series: #0007"_s, u"Date: 3/15/2024"_s, u"Field area: 20.00ha"_s,
          u"Calcitic 85.00 1,200.00 kg/ha 15,000.00 kg"_s, u"Total (12.50 ha)"_s, u"CTC (10.00 - 25.00) 8.55"_s,
          u"Important notice"_s}},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        const auto texts = textos(c.language);
        // Both languages render into the same temporary directory under different names, so both
        // files stay available for inspection.
        const Lido lido = ler(dir, u"relatorio_calagem_"_s + QString::fromLatin1(c.language) + u".pdf"_s,
                              PdfCalagem::desenhar(entrada(*texts), perfil(false, false), ReportLogo::appIcon(), *texts));
        EXPECT_EQ(lido.paginas, 2) << c.language;
        for (const QString& e : c.esperado)
            EXPECT_TRUE(lido.texto.contains(e)) << c.language << ": " << e.toStdString() << "\n"
                                                << lido.texto.toStdString();
        // The quantities note belongs to the base-balance method only, and the default input uses
        // saturation.
        EXPECT_FALSE(lido.texto.contains(u"Nota: Quantidades"_s)) << c.language;
        // With customisation off, the professional's name must not appear even though the profile
        // carries one.
        EXPECT_FALSE(lido.texto.contains(u"Carla Dias"_s)) << "not customised: no professional block";
    }
}

TEST(PdfCalagem, RowsNoteProfessionalAndWarningCases)
{
    const auto texts = textos("pt");
    struct Caso {
        const char* nome;
        std::function<void(PdfCalagem::Entrada&)> mudar;
        ProfissionalApi profissional;
        QStringList tem;
        QStringList naoTem;
    };
    // Each case edits a fresh input and picks a profile. tem lists strings that must appear in the
    // text and naoTem strings that must not.
    const QList<Caso> casos{
        {"dolomitic only",
         [](PdfCalagem::Entrada& e) { e.doseCalcitico = 0; },
         perfil(false, false),
         {u"Dolomítico 90,00 800,00 kg/ha"_s},
         {u"Calcítico 85,00"_s}},
        {"neither dose: the header alone",
         [](PdfCalagem::Entrada& e) {
             e.doseCalcitico = 0;
             // A zero dose and a negative dose both drop their rows, leaving only the table
             // header.
             e.doseDolomitico = -5;
         },
         perfil(false, false),
         {u"Calcário PRNT Dose Total (12,50 ha)"_s},
         {u"kg/ha"_s}},
        {"magnesian lime named by its type",
         [](PdfCalagem::Entrada& e) {
             // The calcitic slot now holds a magnesian lime, and its row is labelled by the lime's
             // tipo, not by the slot.
             e.calcitico = lime(u"Magnesiano"_s, u"CALCARIO_MAGNESIANO"_s, 38, 9, 80);
             e.doseDolomitico = 0;
         },
         perfil(false, false),
         {u"Magnesiano 80,00 1.200,00 kg/ha"_s},
         {u"Calcítico 80,00"_s}},
        {"base balance note",
         [&](PdfCalagem::Entrada& e) {
             e.metodo = texts->tipoCalagemEquilibrioBases();
             e.elevaCa = 60;
             // The shares are printed with two decimals inside the note, so 15.5 appears as 15,50.
             e.elevaMg = 15.5;
         },
         perfil(false, false),
         {u"cálcio para 60,00% e de magnésio para 15,50%"_s},
         {}},
        {"base balance note without shares",
         [&](PdfCalagem::Entrada& e) { e.metodo = texts->tipoCalagemEquilibrioBases(); },
         perfil(false, false),
         {u"cálcio para % e de magnésio para %"_s},
         {}},
        {"other method: no note whatever the shares",
         [](PdfCalagem::Entrada& e) {
             // Shares are given but the method is not base balance, so the note stays out.
             e.elevaCa = 60;
             e.elevaMg = 15;
         },
         perfil(false, false),
         {},
         {u"Nota: Quantidades"_s}},
        {"customised without warning",
         {},
         perfil(true, false, u"Eng. agrônoma"_s, u"CREA 1234"_s),
         {u"Profissional Carla Dias"_s, u"Eng. agrônoma | CREA 1234"_s},
         {u"Aviso importante"_s}},
        {"customised with warning, degree only",
         {},
         perfil(true, true, u"Eng. agrônoma"_s, u"  "_s),
         {u"Eng. agrônoma"_s, u"Aviso importante"_s},
         {u"|"_s}},
        {"five-digit id, absent registry values",
         [](PdfCalagem::Entrada& e) {
             // A five-digit id prints in full, whereas id 7 is padded to #0007. With no area the
             // Total line reads 0,00 kg, and missing values leave their labels followed by
             // nothing.
             e.analise.id = 12345;
             e.analise.area.reset();
             e.analise.campo.reset();
             e.analise.data = QDateTime();
         },
         perfil(false, true),
         {u"Série: #12345"_s, u"Área analisada: ha"_s, u"Área campo: ha"_s, u"Total ( ha)"_s,
          u"1.200,00 kg/ha 0,00 kg"_s},
         {}},
        {"no Na and no Mg still written",
         [](PdfCalagem::Entrada& e) {
             // Missing Na and Mg print an en dash in the ratio and share rows instead of nan or
             // inf.
             e.analise.sodio.reset();
             e.analise.magnesio.reset();
         },
         perfil(false, false),
         {u"Mg (10,00% - 20,00%) –"_s, u"Ca/Mg (3,00 - 4,00) –"_s, u"Na (0,00% - 7,00%) –"_s},
         {u"nan"_s, u"inf"_s}},
        {"CTC 0 still written",
         [](PdfCalagem::Entrada& e) {
             // Setting every base to zero gives a CTC of 0,00. V% then prints a dash rather than a
             // numeric result of dividing by that CTC.
             for (std::optional<Nutriente>* n : {&e.analise.calcio, &e.analise.magnesio, &e.analise.potassio,
                                                  &e.analise.sodio, &e.analise.hidroAlumi})
                 (*n)->valor = 0;
         },
         perfil(false, false),
         {u"CTC (10,00 - 25,00) 0,00"_s, u"V% (65,00% - 75,00%) –"_s},
         {u"nan"_s, u"inf"_s}},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        PdfCalagem::Entrada e = entrada(*texts);
        // mudar may be an empty std::function, and calling an empty one would throw, so it is
        // checked first.
        if (c.mudar)
            c.mudar(e);
        // Every case writes to the same file name, so each render replaces the previous one.
        const Lido lido = ler(dir, u"caso.pdf"_s, PdfCalagem::desenhar(e, c.profissional, ReportLogo::appIcon(), *texts));
        EXPECT_EQ(lido.paginas, 2) << c.nome;
        for (const QString& s : c.tem)
            EXPECT_TRUE(lido.texto.contains(s)) << c.nome << ": " << s.toStdString() << "\n" << lido.texto.toStdString();
        for (const QString& s : c.naoTem)
            EXPECT_FALSE(lido.texto.contains(s)) << c.nome << ": " << s.toStdString();
    }
}

namespace {

RelatorioEvolucao::Entrada evolucao()
{
    RelatorioEvolucao::Entrada e;
    e.atual = analiseCompleta();
    e.calcarioCalcitico = lime(u"Calcário Filler"_s, u"CALCARIO_CALCITICO"_s, 48, 3, 85);
    e.doseCalcitico = 2000;
    // The estimate is computed from the current analysis and 2000 kg/ha of the calcitic lime, so
    // the current and estimated columns differ.
    e.estimada = RelatorioFunctions::gerarCalcularAnaliseFinal(e.atual, e.calcarioCalcitico, e.doseCalcitico);
    return e;
}

} // namespace

TEST(RelatorioEvolucao, DifferencesSignedOnlyWhenTheyRise)
{
    struct Caso {
        std::optional<double> atual, estimado;
        QString esperado;
    };
    const QList<Caso> casos{
        {4, 5.25, u"+1,25"_s}, {4, 4, u"0,00"_s}, {4, 3.6, u"-0,40"_s}, {4, 4.001, u"0,00"_s},
        {std::nullopt, 5, QString()}, {4, std::nullopt, QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RelatorioEvolucao::diferenca(c.atual, c.estimado, u"pt"_s), c.esperado);
}

TEST(RelatorioEvolucao, TextOfThePortugueseAndEnglishReports)
{
    QTemporaryDir dir;
    struct Caso {
        const char* language;
        QStringList esperado;
    };
    const QList<Caso> casos{
        {"pt",
         {u"Evolução dos Parâmetros Químicos do Solo"_s, u"Cidade: Uberaba"_s, u"Insumo Composição Dosagem"_s,
          u"Calcário Filler (kg/ha) 48% de CaO e 3% de MgO 2.000 kg/ha"_s, u"Variável Atual Estimado Diferença"_s,
          u"Ca (cmolc/dm3) 4,00 5,71 +1,71"_s, u"Na (cmolc/dm3) 0,05 0,05 0,00"_s, u"P (mg/dm3) 12,00"_s,
          u"MO (%) 2,50 Argila (%) 20,00"_s, u"Relações entre os nutrientes no solo"_s, u"K/raiz(Ca+Mg)"_s,
          u"Atual Estimado"_s, u"Participação relativa dos nutrientes na CTC do solo"_s, u"Nota: A interpretação"_s}},
        {"en",
         {u"Evolution of Soil Chemical Parameters"_s, u"Input Composition Dosage"_s, u"2,000 kg/ha"_s,
          u"Ca (cmolc/dm3) 4.00 5.71 +1.71"_s, u"K/√(Ca+Mg)"_s, u"Current Estimated"_s}},
    };
    for (const Caso& c : casos) {
        const auto texts = textos(c.language);
        const Lido lido = ler(dir, u"relatorio_evolucao_"_s + QString::fromLatin1(c.language) + u".pdf"_s,
                              RelatorioEvolucao::desenhar(evolucao(), ReportLogo::appIcon(), *texts));
        // The evolution report flows over at least two pages, so only a lower bound is checked.
        EXPECT_GE(lido.paginas, 2) << "flows onto further pages";
        for (const QString& e : c.esperado)
            EXPECT_TRUE(lido.texto.contains(e)) << c.language << ": " << e.toStdString() << "\n"
                                                << lido.texto.toStdString();
        // One input row: the dolomitic lime and the source have no dose.
        EXPECT_FALSE(lido.texto.contains(u"Dolomítico (kg/ha)"_s));
        EXPECT_FALSE(lido.texto.contains(u"(K) (kg/ha)"_s));
    }
}

TEST(RelatorioEvolucao, ALargeDoseShowsThePhWhereLimeStopsDissolving)
{
    // 19,054 kg/ha of a lime with PRNT 80 on pH 5.2, clay 25 %, organic
    // matter 5 %: the formula's rise of 6.77 would read 11,97.
    const auto texts = textos("pt");
    RelatorioEvolucao::Entrada e = evolucao();
    e.atual.pH = 5.2;
    e.atual.teorArgila = 25;
    e.atual.mo = 5;
    e.calcarioCalcitico->prnt = 80;
    // This dose is 6.8 × 2241.7 × 100 / 80 ≈ 19,054.45 kg/ha.
    e.doseCalcitico = 6.8 * 2241.7 * 100 / 80;
    // The estimate must be recomputed after changing pH, clay, organic matter, PRNT and dose,
    // because evolucao() computed it from the original values.
    e.estimada = RelatorioFunctions::gerarCalcularAnaliseFinal(e.atual, e.calcarioCalcitico, e.doseCalcitico);
    QTemporaryDir dir;
    const Lido lido = ler(dir, u"ph_maximo.pdf"_s, RelatorioEvolucao::desenhar(e, ReportLogo::appIcon(), *texts));
    // The estimated pH is capped at 8,30, so the difference reads +3,10 instead of the uncapped
    // value.
    EXPECT_TRUE(lido.texto.contains(u"pH 5,20 8,30 +3,10"_s)) << lido.texto.toStdString();
    EXPECT_FALSE(lido.texto.contains(u"11,97"_s));
}

TEST(RelatorioEvolucao, NameFallbacksAndAbsentValues)
{
    const auto texts = textos("pt");
    RelatorioEvolucao::Entrada e = evolucao();
    // With tipo cleared, the calcitic row falls back to "Calcário Calcítico". The dolomitic lime
    // below has an empty tipo and falls back to "Calcário Dolomítico".
    e.calcarioCalcitico->tipo.clear();
    e.calcarioDolomitico = lime(QString(), QString(), 30, 18, 90);
    e.doseDolomitico = 500;
    AduboSimplesApi fonte;
    fonte.teorK = 60;
    e.fontePotassio = fonte;
    e.dosePotassio = 100;
    e.atual.calcio->valor.reset();
    // The extra dolomitic lime and potassium source are passed in Adicionais, so the estimate
    // includes them as well.
    e.estimada = RelatorioFunctions::gerarCalcularAnaliseFinal(
        e.atual, e.calcarioCalcitico, e.doseCalcitico,
        RelatorioFunctions::Adicionais{e.calcarioDolomitico, e.doseDolomitico, e.fontePotassio, e.dosePotassio});
    QTemporaryDir dir;
    const Lido lido = ler(dir, u"nomes.pdf"_s, RelatorioEvolucao::desenhar(e, ReportLogo::appIcon(), *texts));
    for (const QString& s : {u"Calcário Calcítico (kg/ha)"_s, u"Calcário Dolomítico (kg/ha) 30% de CaO e 18% de MgO 500 kg/ha"_s,
                             u"Fonte de Potássio (K) (kg/ha) 60% de K2O 100 kg/ha"_s,
                             // No current Ca: only the estimated cell.
                             u"Ca (cmolc/dm3) "_s})
        EXPECT_TRUE(lido.texto.contains(s)) << s.toStdString() << "\n" << lido.texto.toStdString();
    // Captures the first token after the Ca label and before Mg. With no current Ca only the
    // estimated value should sit there, and it must not carry a "+" sign as a difference would.
    const QRegularExpression caLinha(u"Ca \\(cmolc/dm3\\) (\\S+) Mg"_s);
    const QRegularExpressionMatch m = caLinha.match(lido.texto);
    ASSERT_TRUE(m.hasMatch()) << lido.texto.toStdString();
    EXPECT_FALSE(m.captured(1).startsWith(u'+'));
    EXPECT_FALSE(lido.texto.contains(u"nan"_s));
}

// Each test gets a fake platform that supplies the output folder, a temporary database opened in
// SetUp, and a Portuguese test locale.
class LimingReportFiles : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    FakePlatform platform;
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

TEST_F(LimingReportFiles, WrittenUnderTheirNamesAndTheFieldsNeverOverEachOther)
{
    const auto texts = textos("pt");
    const QString calagem = await(PdfCalagem::load(entrada(*texts)));
    EXPECT_EQ(QFileInfo(calagem).fileName(), u"recomendacao_calagem - Talhão 7.pdf"_s);
    // The file goes into a fixed subfolder of the fake platform's folder, named after the field.
    EXPECT_EQ(QFileInfo(calagem).absolutePath(), QDir(platform.folder()).filePath(u"Glebora"_s));
    const QString segunda = await(PdfCalagem::load(entrada(*texts)));
    // A second save with the same name gets " (2)" appended rather than overwriting, and the first
    // file is still there.
    EXPECT_EQ(QFileInfo(segunda).fileName(), u"recomendacao_calagem - Talhão 7 (2).pdf"_s);
    EXPECT_TRUE(QFile::exists(calagem));
    const QString evolucaoFile = await(RelatorioEvolucao::gerar(evolucao()));
    EXPECT_EQ(QFileInfo(evolucaoFile).fileName(), u"evolucao_solo_7 - Talhão 7.pdf"_s);
    // texts stays Portuguese, yet the file name follows the locale switched here, so the name
    // prefix depends on the active locale rather than on the texts passed in.
    locale.set(u"en"_s);
    EXPECT_EQ(QFileInfo(await(PdfCalagem::load(entrada(*texts)))).fileName(),
              u"liming_recommendation - Talhão 7.pdf"_s);
}
