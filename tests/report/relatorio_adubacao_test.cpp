/*
 * Tests the correction and maintenance fertilization reports and the rules behind their numbers.
 * Helpers build fixed records, a phosphorus interpretation table and profiles. lerAdubacao stores
 * each PDF in a temporary folder and reads back, with poppler-utils, the whole text, the second
 * page's text and the page count. Most tests draw the reports directly and check their text in
 * Portuguese and English, covering export totals, mixes that cannot be calculated, missing sources
 * and table edge cases. The fixture test instead loads both reports as files through the fake
 * platform, temporary database and locale, checking file names and the stored tables.
 */
#include "catalogs/tipo_adubacao_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "farm/profissional_api.h"
#include "fertilization/adubacao_resultado.h"
#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/pdf_adubacao_manutencao.h"
#include "fertilization/tabela_nutriente.h"
#include "l10n/localizations.h"
#include "report/report_logo.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<AppLocalizations> textosAdubacao(const char* language)
{
    return lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
}

// Same folding as in the pasture test, so table rows read as single lines of space-separated
// cells.
QString plainAdubacao(const QString& text)
{
    return QString(text).replace(QRegularExpression(u"\\s+"_s), u" "_s).replace(QChar(0xFB01), u"fi"_s);
}

struct LidoAdubacao {
    QString texto;
    QString pagina2;
    int paginas = 0;
};

// The page count is read first so page 2 is extracted only when it exists; otherwise pagina2 is
// empty. texto covers all pages.
LidoAdubacao lerAdubacao(const QTemporaryDir& dir, const QString& name, const QByteArray& pdf)
{
    const QString path = Poppler::store(dir, name, pdf);
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(Poppler::info(path));
    if (!shotsDir().isEmpty())
        Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, path,
                                     QDir(shotsDir()).filePath(QFileInfo(name).completeBaseName())});
    const int paginas = m.captured(1).toInt();
    return {plainAdubacao(Poppler::text(path)), paginas > 1 ? plainAdubacao(Poppler::text(path, 2)) : QString(), paginas};
}

AduboSimplesApi fonteAdubacao(const QString& nome)
{
    AduboSimplesApi a;
    a.nome = nome;
    return a;
}

TipoAdubacaoApi tipo(qint64 id, const QString& baseCode)
{
    TipoAdubacaoApi t;
    t.id = id;
    t.baseCode = baseCode;
    return t;
}

// A phosphorus table under clay classes: four content classes, three
// availability classes (the second critical), a class with two cells only,
// and a cell that names no class.
NutrienteTabelaInterpretacaoApi tabelaFosforo()
{
    NutrienteTabelaInterpretacaoApi t;
    NutrienteApi p;
    p.abreviacao = u"P"_s;
    t.nutriente = p;
    const auto teor = [](std::optional<double> min, std::optional<double> max) {
        TeorSolo s;
        s.classe = u"ARGILA"_s;
        s.min = min;
        s.max = max;
        return s;
    };
    // Four clay classes, below 15, 15–35, 35–60 and above 60, which the Portuguese table prints as
    // "<15,00% 15,00-35,00% 35,00-60,00% >60,00%".
    t.teores = {teor(std::nullopt, 15), teor(15, 35), teor(35, 60), teor(60, std::nullopt)};
    const auto nivel = [](qint64 id, const QString& nome, bool critico) {
        NivelSolo n;
        n.id = id;
        n.nivel = nome;
        n.nivelCritico = critico;
        return n;
    };
    t.niveis = {nivel(1, u"Baixo"_s, false), nivel(2, u"Médio"_s, true), nivel(3, u"Alto"_s, false)};
    const auto cel = [](qint64 nivel, std::optional<double> de, std::optional<double> ate) {
        NutrienteSolo c;
        c.idNivelSolo = nivel;
        c.de = de;
        c.ate = ate;
        return c;
    };
    // Cells run in class order per level: level 1 has upper bounds only (shown "0 - 6,00"), level
    // 3 lower bounds only (shown "12,10 >") and just two cells, and level 9 matches no level, so
    // its 99 must not appear.
    t.valores = {cel(1, std::nullopt, 6), cel(1, std::nullopt, 4), cel(1, std::nullopt, 3), cel(1, std::nullopt, 2),
                 cel(2, 6.1, 12), cel(2, 4.1, 8), cel(2, 3.1, 6), cel(2, 2.1, 4),
                 cel(3, 12.1, std::nullopt), cel(3, 8.1, std::nullopt),
                 cel(9, 99, 99.5)};
    return t;
}

AdubacaoApi correcao()
{
    AdubacaoApi a;
    a.id = 7;
    a.dataCriacao = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    a.tipoAdubacao = tipo(1, u"CORRECAO"_s);
    AnaliseApi analise = analiseCompleta();
    // Potassium 78 mg/dm3, expected in the analysis row as "12,00 78,00 8,45".
    analise.potassio = Nutriente(EnNutriente::potassio, 78, Nutriente::kMgDm3);
    a.analise = analise;
    a.aduboFonteP = fonteAdubacao(u"Superfosfato simples"_s);
    a.qtdAduboFonteP = 250;
    a.aduboFonteK = fonteAdubacao(u"Cloreto de potássio"_s);
    // A fractional dose checks two-decimal formatting: "120,50" in Portuguese.
    a.qtdAduboFonteK = 120.5;
    return a;
}

AdubacaoApi manutencao()
{
    AdubacaoApi a;
    // A five-digit id shows the series is padded to four digits but not cut: #12345 here, #0007
    // for id 7.
    a.id = 12345;
    a.tipoAdubacao = tipo(2, u"MANUTENCAO"_s);
    CulturaExportacaoApi exp;
    CulturaApi soja;
    soja.nome = u"Soja"_s;
    exp.cultura = soja;
    // At 3000 kg/ha, 16 kg/t gives 48 kg/ha and 4 g/kg gives 12 kg/ha; the unset potassium value
    // shows as a dash.
    exp.vN = 16;
    exp.uN = u"kg/t"_s;
    exp.vP = 4;
    exp.uP = u"g/kg"_s;
    exp.vK = std::nullopt;
    exp.uK = u"mg/kg"_s;
    a.culturaExportacao = exp;
    a.producaoEstimada = 3000;
    a.aduboFonteN = fonteAdubacao(u"Ureia"_s);
    a.qtdAduboFonteN = 100;
    a.aduboFonteP = fonteAdubacao(u"MAP"_s);
    a.qtdAduboFonteP = 80;
    a.aduboFonteK = fonteAdubacao(u"KCl"_s);
    a.qtdAduboFonteK = 50;
    return a;
}

// Turns off exibirAviso and leaves every other field at its default.
ProfissionalApi semPersonalizar()
{
    ProfissionalApi p;
    p.exibirAviso = false;
    return p;
}

} // namespace

TEST(RelatorioAdubacao, ExportTotalsAndTheNotCalculableRule)
{
    struct Caso {
        std::optional<double> valor;
        QString unidade;
        std::optional<double> total;
        QString unidadeTotal;
    };
    // Totals at 3000 kg/ha: every value is multiplied by 3, e.g. 16 kg/t → 48 kg/ha and 5 mg/kg →
    // 15 g/ha (15000 mg). The unit's mass part carries over, with g/kg and mg/kg moving up to
    // kg/ha and g/ha; a missing value gives no total but still a unit.
    const QList<Caso> casos{
        {16, u"kg/t"_s, 48, u"kg/ha"_s}, {4, u"g/kg"_s, 12, u"kg/ha"_s}, {30, u"g/t"_s, 90, u"g/ha"_s},
        {5, u"mg/kg"_s, 15, u"g/ha"_s},  {2, u"lb/bu"_s, 6, u"lb/ha"_s}, {2, u"kg"_s, 6, u"kg/ha"_s},
        {std::nullopt, u"kg/t"_s, std::nullopt, u"kg/ha"_s},
    };
    for (const Caso& c : casos) {
        const auto t = AdubacaoResultado::totalExportado(c.valor, c.unidade, 3000);
        EXPECT_EQ(t.valor.has_value(), c.total.has_value()) << c.unidade.toStdString();
        if (c.total)
            EXPECT_DOUBLE_EQ(*t.valor, *c.total) << c.unidade.toStdString();
        EXPECT_EQ(t.unidade, c.unidadeTotal);
    }
    AdubacaoApi a = manutencao();
    EXPECT_FALSE(AdubacaoResultado::naoCalculavel(a));
    // A negative source quantity makes the mix not calculable.
    a.qtdAduboFonteN = -1;
    EXPECT_TRUE(AdubacaoResultado::naoCalculavel(a));
    EXPECT_FALSE(AdubacaoResultado::naoCalculavelCorrecao(a)); // a correction has no N dose
    a.qtdAduboFonteN = 0;
    // With N reset, a negative K quantity alone trips the correction rule.
    a.qtdAduboFonteK = -0.5;
    EXPECT_TRUE(AdubacaoResultado::naoCalculavelCorrecao(a));
}

TEST(RelatorioAdubacao, CorrectionReportInPortugueseAndEnglish)
{
    struct Caso {
        const char* language;
        QStringList pagina1;
        QStringList pagina2;
    };
    // Page-1 phrases are searched in the whole text and page-2 phrases in page 2 alone; English
    // uses dot decimals and month/day dates, so 2 May 2024 shows as 5/2/2024.
    const QList<Caso> casos{
        {"pt",
         {u"RECOMENDAÇÃO DE ADUBAÇÃO"_s, u"Série: #0007"_s, u"Data: 02/05/2024"_s, u"Tipo de adubação"_s,
          u"Análise de solo e tabelas de interpretação"_s, u"P (mg/dm3) K (mg/dm3) CTC (cmolc/dm3) Tipo solo"_s,
          u"12,00 78,00 8,45 15% a 25% de argila"_s, u"Superfosfato simples: 250,00 kg/ha"_s,
          u"Cloreto de potássio: 120,50 kg/ha"_s, u"Aviso importante"_s},
         {u"Tabela 2."_s, u"disponibilidade"_s, u"Classe de teor de argila"_s,
          u"<15,00% 15,00-35,00% 35,00-60,00% >60,00%"_s, u"mg/dm3 de P"_s, u"Baixo 0 - 6,00 0 - 4,00 0 - 3,00 0 - 2,00"_s,
          u"Médio 6,10 - 12,00"_s, u"Alto 12,10 > 8,10 >"_s}},
        {"en",
         {u"FERTILIZATION RECOMMENDATION"_s, u"Series: #0007"_s, u"Date: 5/2/2024"_s, u"CTC (cmolc/dm3)"_s,
          u"Superfosfato simples: 250.00 kg/ha"_s},
         {u"15.00-35.00%"_s, u">60.00%"_s}},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        const auto texts = textosAdubacao(c.language);
        const LidoAdubacao lido = lerAdubacao(dir, u"relatorio_correcao_"_s + QString::fromLatin1(c.language) + u".pdf"_s,
                              PdfAdubacaoCorrecao::desenhar(correcao(), tabelaFosforo(), std::nullopt, semPersonalizar(),
                                                            ReportLogo::appIcon(), *texts));
        // The recommendation on page one, the interpretation tables on page two.
        EXPECT_EQ(lido.paginas, 2) << c.language;
        for (const QString& e : c.pagina1)
            EXPECT_TRUE(lido.texto.contains(e)) << c.language << ": " << e.toStdString() << "\n" << lido.texto.toStdString();
        for (const QString& e : c.pagina2)
            EXPECT_TRUE(lido.pagina2.contains(e)) << c.language << ": " << e.toStdString() << "\n"
                                                  << lido.pagina2.toStdString();
        // The level-9 cell's 99 must not appear in either decimal style.
        EXPECT_FALSE(lido.pagina2.contains(u"99,"_s) || lido.pagina2.contains(u"99."_s)) << "a cell of no class";
        // Only a P table is passed, so no K table may be drawn.
        EXPECT_FALSE(lido.pagina2.contains(u"Tabela 3"_s) || lido.pagina2.contains(u"Table 3"_s)) << "no K table";
    }
}

TEST(RelatorioAdubacao, CorrectionEdgeCases)
{
    const auto texts = textosAdubacao("pt");
    QTemporaryDir dir;
    // Not calculable: the names and the message, no dose.
    AdubacaoApi a = correcao();
    // A negative K quantity makes the mix not calculable; the P source is removed as well.
    a.qtdAduboFonteK = -1;
    a.aduboFonteP.reset();
    LidoAdubacao lido = lerAdubacao(dir, u"c1.pdf"_s,
                    PdfAdubacaoCorrecao::desenhar(a, std::nullopt, std::nullopt, semPersonalizar(), ReportLogo::appIcon(), *texts));
    EXPECT_TRUE(lido.texto.contains(u"Mistura de adubos não calculável"_s)) << lido.texto.toStdString();
    EXPECT_TRUE(lido.texto.contains(u"Cloreto de potássio"_s));
    EXPECT_FALSE(lido.texto.contains(u"kg/ha"_s)) << lido.texto.toStdString();
    EXPECT_EQ(lido.paginas, 2) << "the second page is always there";
    // Trimming removes the layout blanks, so an empty second page reads as empty text.
    EXPECT_TRUE(lido.pagina2.trimmed().isEmpty()) << lido.pagina2.toStdString();

    // Without a P source: an empty name before ": "; a table without content classes.
    a = correcao();
    a.aduboFonteP.reset();
    NutrienteTabelaInterpretacaoApi semTeores = tabelaFosforo();
    semTeores.teores.clear();
    lido = lerAdubacao(dir, u"c2.pdf"_s,
               PdfAdubacaoCorrecao::desenhar(a, std::nullopt, semTeores, semPersonalizar(), ReportLogo::appIcon(), *texts));
    EXPECT_TRUE(lido.texto.contains(u"Recomendação proposta"_s));
    EXPECT_TRUE(lido.texto.contains(u": 250,00 kg/ha"_s)) << lido.texto.toStdString();
    EXPECT_TRUE(lido.pagina2.contains(u"Tabela 3."_s)) << lido.pagina2.toStdString();
    EXPECT_FALSE(lido.pagina2.contains(u"Tabela 2."_s));
    // With no content classes the header keeps its labels but has no clay columns.
    EXPECT_TRUE(lido.pagina2.contains(u"Classe de Classe disponibilidade mg/dm3 de P"_s)) << lido.pagina2.toStdString();
    // A default TeorSolo, with no class or bounds, formats as an empty string.
    EXPECT_EQ(TabelaNutriente::teor(TeorSolo{}, u"pt"_s), QString());
}

TEST(RelatorioAdubacao, MaintenanceReport)
{
    struct Caso {
        const char* nome;
        const char* language;
        // Optional change to the record before drawing; empty for the plain cases.
        std::function<void(AdubacaoApi&)> mudar;
        QStringList tem;
        QStringList naoTem;
    };
    const QList<Caso> casos{
        {"pt", "pt", {},
         {u"Série: #12345"_s, u"Dados"_s, u"produtividade estimada de 3.000,00 kg/ha de Soja."_s,
          u"Nutriente Exportado Total"_s, u"Nitrogênio 16,00 kg/t 48,00 kg/ha"_s, u"Fósforo 4,00 g/kg 12,00 kg/ha"_s,
          u"Potássio –"_s, u"Cultura: Soja"_s, u"Produtividade estimada: 3.000,00"_s, u"Ureia¹: 100,00 kg/ha"_s,
          u"MAP: 80,00 kg/ha"_s, u"KCl: 50,00 kg/ha"_s, u"¹ É importante observar"_s, u"Aviso importante"_s},
         {u"Mistura de adubos não calculável"_s}},
        {"en", "en", {}, {u"Nitrogen 16.00 kg/t 48.00 kg/ha"_s, u"Ureia¹: 100.00 kg/ha"_s}, {}},
        {"not calculable, no N source", "pt",
         [](AdubacaoApi& a) {
             // A negative P quantity makes the mix not calculable and removing the N source drops
             // Ureia; the footnote then lists MAP and KCl, and no dose is printed.
             a.qtdAduboFonteP = -1;
             a.aduboFonteN.reset();
         },
         {u"Mistura de adubos não calculável"_s, u"¹ MAP KCl"_s},
         {u"-1,00"_s, u"kg/ha MAP"_s}},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        const auto texts = textosAdubacao(c.language);
        AdubacaoApi a = manutencao();
        if (c.mudar)
            c.mudar(a);
        // The default profile (warning, no professional block) and a customised
        // one (the professional block and the warning).
        ProfissionalApi padrao;
        padrao.exibirAviso = true;
        ProfissionalApi personalizado = padrao;
        personalizado.personalizarRelatorio = true;
        personalizado.nome = u"Maria Agrônoma de Souza"_s;
        personalizado.formacao = u"Engenheira Agrônoma"_s;
        personalizado.registro = u"CREA 123456/D"_s;
        // Each case is drawn with both profiles; the suffix keeps their PDFs and shots apart.
        for (const ProfissionalApi& p : {padrao, personalizado}) {
            const QString sufixo = p.personalizarRelatorio ? u"_personalizado"_s : QString();
            const LidoAdubacao lido =
                lerAdubacao(dir, u"relatorio_manutencao_"_s + QString::fromLatin1(c.language) + sufixo + u".pdf"_s,
                    PdfAdubacaoManutencao::desenhar(a, p, ReportLogo::appIcon(), *texts));
            // One page: the content and the warning at its foot.
            EXPECT_EQ(lido.paginas, 1) << c.nome << sufixo.toStdString();
            // The localized advice text must appear in every variant.
            EXPECT_TRUE(lido.texto.contains(texts->relatorioConsulteTecnico())) << c.nome;
            for (const QString& s : c.tem)
                EXPECT_TRUE(lido.texto.contains(s)) << c.nome << ": " << s.toStdString() << "\n"
                                                    << lido.texto.toStdString();
            for (const QString& s : c.naoTem)
                EXPECT_FALSE(lido.texto.contains(s)) << c.nome << ": " << s.toStdString();
        }
    }
}

// Provides the fake platform, a temporary database opened in SetUp and a Portuguese locale for
// loading the reports as files.
class RelatorioAdubacaoArquivo : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    FakePlatform platform;
    TempDatabase temp;
    TestLocale locale{u"pt"_s};
};

TEST_F(RelatorioAdubacaoArquivo, BothReportsKeepTheirOwnFilesAndReadTheStoredTables)
{
    AdubacaoApi a = correcao();
    // Interpretation table set 1 from the temporary database; page 2 must then show both Tabela 2
    // and Tabela 3.
    a.culturaTabelaInterpretacao = CulturaTabelaInterpretacaoRepository().selectById(1);
    ASSERT_TRUE(a.culturaTabelaInterpretacao);
    // load runs asynchronously; await waits for it and gives the path of the written file.
    const QString c = await(PdfAdubacaoCorrecao::load(a));
    // The file name joins a fixed prefix with the field's name.
    EXPECT_EQ(QFileInfo(c).fileName(), u"recomendacao_adubacao - Talhão 7.pdf"_s);
    const QString page2 = plainAdubacao(Poppler::text(c, 2));
    EXPECT_TRUE(page2.contains(u"Tabela 2."_s)) << page2.toStdString();
    EXPECT_TRUE(page2.contains(u"Tabela 3."_s)) << page2.toStdString();
    AdubacaoApi manut = manutencao();
    // The same analysis means the same field, so the two file names clash.
    manut.analise = a.analise;
    const QString m = await(PdfAdubacaoManutencao::load(manut));
    // The same field and kind: a name of its own, the correction report kept.
    EXPECT_EQ(QFileInfo(m).fileName(), u"recomendacao_adubacao - Talhão 7 (2).pdf"_s);
    // Reading the first file again confirms the second report did not overwrite it.
    EXPECT_TRUE(plainAdubacao(Poppler::text(c, 2)).contains(u"Tabela 2."_s));
    EXPECT_TRUE(plainAdubacao(Poppler::text(m)).contains(u"Soja"_s));
}
