/*
 * Checks the Acre pasture fertilization PDF by drawing it with a fixed analysis, logo and
 * timestamp, storing it in a temporary folder and reading each page's text back with
 * poppler-utils. The fixture's gerar draws the report, saves it and optionally renders PNG shots.
 * It then counts the pages from pdfinfo and returns the whitespace-folded text of each page plus
 * all pages joined. The tests assert on that text: the result and heading on the content pages,
 * the interpretation tables of the chosen phase on the last page, the professional block and
 * warning following the profile, and long recommendation texts pushing the tables page later.
 */
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "l10n/localizations.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Collapses every run of whitespace, including the line breaks and column padding of pdftotext
// -layout, into one space, and turns the U+FB01 fi ligature into two letters. Expected phrases
// then match however the page wrapped them or the font joined letters; for example, "Área\n
// analisada" becomes "Área analisada".
QString plainPastagem(const QString& text)
{
    return QString(text).replace(QRegularExpression(u"\\s+"_s), u" "_s).replace(QChar(0xFB01), u"fi"_s);
}

// Only the name is set; that name is what the tests look for next to the source doses.
AduboSimplesApi fontePastagem(const QString& nome)
{
    AduboSimplesApi a;
    a.nome = nome;
    return a;
}

// Renewal of grasses on a P-rem of 13 mg/dm³, soil P 4 and K 30.
AdubacaoPastagemAcreResultado renovacao()
{
    AdubacaoPastagemAcreResultado r;
    r.renovacao = true;
    r.usarPrem = true;
    r.premUtilizado = 13;
    r.pSolo = 4;
    r.kSolo = 30;
    r.doseP2O5 = 50;
    r.doseK2O = 20;
    r.doseN = 50;
    r.fonteN = fontePastagem(u"Ureia"_s);
    r.fonteP = fontePastagem(u"Superfosfato simples"_s);
    r.fonteK = fontePastagem(u"Cloreto de potássio"_s);
    // Source doses are set apart from the nutrient doses, and the report is expected to print them
    // as given, e.g. 108.7 shows as "Ureia 108,7 kg/ha" in Portuguese.
    r.doseFonteN = 108.7;
    r.doseFonteP = 277.78;
    r.doseFonteK = 33.33;
    r.aplicacaoN = u"Aplicar em cobertura."_s;
    r.aplicacaoP = u"Aplicar a lanço."_s;
    r.aplicacaoK = u"Aplicar no plantio."_s;
    r.observacaoN = u"Nota N."_s;
    r.observacaoP = u"Nota P."_s;
    r.observacaoK = u"Nota K."_s;
    return r;
}

// Text read back from one generated PDF, kept per page so tests can tell the content pages from
// the tables page.
struct LidoPastagem {
    QStringList paginas; // text of each page, spaces folded
    // All pages joined with single spaces, for checks that don't care on which page a phrase
    // lands.
    QString todo;
};

class PdfPastagemTest : public ::testing::Test {
protected:
    // Draws with the language passed, an 8×8 dark-green logo and a fixed date of 03/02/2025 09:30,
    // so the "Data:" line is stable. The name is both the PDF file name in dir and the shot
    // prefix; calls with the default name overwrite one file, which works because each result is
    // read before the next call.
    LidoPastagem gerar(const AdubacaoPastagemAcreResultado& r, const ProfissionalApi& perfil, const char* language = "pt_BR",
               const QString& nome = u"pastagem"_s)
    {
        const std::unique_ptr<AppLocalizations> texts = lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
        QImage logo(8, 8, QImage::Format_ARGB32);
        logo.fill(Qt::darkGreen);
        const QByteArray pdf = PdfAdubacaoPastagemAcre::desenhar(analiseCompleta(), r, perfil, logo, *texts,
                                                                 QDateTime(QDate(2025, 2, 3), QTime(9, 30)));
        const QString path = Poppler::store(dir, nome + u".pdf"_s, pdf);
        // PNG shots at 80 dpi are made only when a shots folder is configured; they play no part
        // in the assertions.
        if (!shotsDir().isEmpty())
            Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, path, QDir(shotsDir()).filePath(nome)});
        // The page count comes from pdfinfo's "Pages:" line; without a match, captured(1) is
        // empty, toInt gives 0 and no page is read.
        const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(Poppler::info(path));
        LidoPastagem lido;
        // pdftotext numbers pages from 1, so the loop runs from 1 up to the count inclusive.
        for (int p = 1; p <= m.captured(1).toInt(); ++p)
            lido.paginas.append(plainPastagem(Poppler::text(path, p)));
        lido.todo = lido.paginas.join(u" "_s);
        return lido;
    }

    // Lives as long as the fixture, so every PDF written during a test stays readable until the
    // test ends.
    QTemporaryDir dir;
};

} // namespace

TEST_F(PdfPastagemTest, FirstPageCarriesTheResultAndTheTablesPageItsPhase)
{
    // Renewal in Portuguese first, then a maintenance variant in English, both with the default
    // profile.
    const LidoPastagem lido = gerar(renovacao(), ProfissionalApi::padrao(), "pt_BR", u"pastagem_renovacao_pt"_s);
    // The content flows over as many pages as it needs; the tables page is the last.
    ASSERT_GE(lido.paginas.size(), 2);
    // Every page but the last counts as content, since the content may need more than one page
    // before the tables page.
    const QString p1 = QStringList(lido.paginas.mid(0, lido.paginas.size() - 1)).join(u" "_s);
    for (const QString& esperado :
         {u"RECOMENDAÇÃO DE ADUBAÇÃO"_s, u"Série: #0007"_s, u"Data: 03/02/2025"_s, u"Propriedade: Fazenda Boa Vista"_s,
          u"Proprietário: João Lima"_s, u"Solicitante: Ana Souza"_s, u"Campo: Talhão 7"_s,
          u"Área analisada: 12,50ha"_s, u"Adubação Pastagens - Para o estado do Acre"_s, u"Fase: Renovação"_s,
          u"Pasto: Pasto de gramíneas"_s, u"Critério: P-rem"_s, u"P-rem utilizado: 13 mg/dm³"_s,
          u"P (solo): 4 mg/dm³"_s, u"K (solo): 30 mg/dm³"_s, u"Ureia 108,7 kg/ha"_s,
          u"Superfosfato simples 277,78 kg/ha"_s, u"N: 50 kg/ha"_s, u"P2O5: 50 kg/ha"_s, u"K2O: 20 kg/ha"_s,
          u"Forma de aplicação: Aplicar a lanço."_s, u"Recomendação: Nota K."_s, u"Aviso importante"_s,
          u"Base: Circular Técnica 46 - Embrapa Acre (2014)"_s})
        EXPECT_TRUE(p1.contains(esperado)) << esperado.toStdString() << "\n" << p1.toStdString();
    // Plain digits in the nutrient labels; no professional block when not customised.
    EXPECT_FALSE(p1.contains(u"P₂O₅"_s));
    EXPECT_FALSE(p1.contains(u"Profissional"_s));
    const QString& p2 = lido.paginas.last();
    EXPECT_TRUE(p2.contains(u"Tabelas utilizadas no cálculo"_s));
    EXPECT_TRUE(p2.contains(u"Tabela 2. Doses de fósforo recomendadas para renovação"_s));
    EXPECT_TRUE(p2.contains(u"Tabela 3. Doses de potássio"_s));
    // One row of the renewal P table as extracted: the P-rem band 9,1-18,0, which holds the 13
    // used, then soil-P classes with their doses; 0-4,0 → 50 matches pSolo 4 and doseP2O5 50.
    EXPECT_TRUE(p2.contains(u"9,1-18,0 0-4,0 50 4,1-5,0 25 > 5,0 0"_s)) << p2.toStdString();
    EXPECT_FALSE(p2.contains(u"Tabela 4"_s));
    // The recommendation notes belong on the content pages, so their label must not reach the
    // tables page.
    EXPECT_FALSE(p2.contains(u"Recomendação: "_s));
    // Guards against an unset number being formatted as "nan" anywhere in the report.
    EXPECT_FALSE(lido.todo.contains(u"nan"_s));

    // Maintenance of a mixed pasture judged by clay content instead of P-rem, drawn in English to
    // see which texts follow the locale.
    AdubacaoPastagemAcreResultado manutencao = renovacao();
    manutencao.renovacao = false;
    manutencao.pastoConsorciado = true;
    manutencao.usarPrem = false;
    const LidoPastagem outra = gerar(manutencao, ProfissionalApi::padrao(), "en_US", u"pastagem_manutencao_en"_s);
    ASSERT_GE(outra.paginas.size(), 2);
    // The phase and the choices in the language in force, the fixed texts as they are.
    EXPECT_TRUE(outra.paginas[0].contains(u"Fase: Maintenance"_s)) << outra.paginas[0].toStdString();
    // With usarPrem false the criterion becomes clay content; the value is translated while the
    // label stays in Portuguese.
    EXPECT_TRUE(outra.paginas[0].contains(u"Critério: Clay content"_s));
    EXPECT_TRUE(outra.paginas.last().contains(u"Tabela 4. Doses de fósforo recomendadas para manutenção"_s));
    EXPECT_TRUE(outra.paginas.last().contains(u"Tabela 5."_s));
    // A row of the maintenance table, whose layout differs from the renewal table.
    EXPECT_TRUE(outra.paginas.last().contains(u"< 25 40 80 60"_s)) << outra.paginas.last().toStdString();
    // The other phase's table must not appear anywhere.
    EXPECT_FALSE(outra.todo.contains(u"Tabela 2"_s));
}

TEST_F(PdfPastagemTest, MissingSourceAndProfileCases)
{
    // With the N source removed and its doses zeroed, the report is expected to keep a placeholder
    // line, "Fonte N 0 kg/ha", instead of dropping it.
    AdubacaoPastagemAcreResultado semN = renovacao();
    semN.fonteN.reset();
    semN.doseN = 0;
    semN.doseFonteN = 0;
    ProfissionalApi semNome = ProfissionalApi::padrao();
    semNome.personalizarRelatorio = true;
    semNome.exibirAviso = false;
    // A customised profile whose name is only spaces must still produce no professional block;
    // exibirAviso false removes the warning.
    semNome.nome = u"   "_s;
    const LidoPastagem lido = gerar(semN, semNome);
    EXPECT_TRUE(lido.todo.contains(u"Fonte N 0 kg/ha"_s)) << lido.todo.toStdString();
    EXPECT_FALSE(lido.todo.contains(u"Profissional"_s));
    EXPECT_FALSE(lido.todo.contains(u"Aviso importante"_s));

    // Copied so exibirAviso stays false; only the name and training change.
    ProfissionalApi comNome = semNome;
    comNome.nome = u"Maria Prado"_s;
    comNome.formacao = u"Eng. agrônoma"_s;
    const LidoPastagem assinado = gerar(renovacao(), comNome);
    EXPECT_TRUE(assinado.todo.contains(u"Profissional Maria Prado"_s)) << assinado.todo.toStdString();
    // The training is set but must not be printed; only the name follows the "Profissional" label.
    EXPECT_FALSE(assinado.todo.contains(u"Eng. agrônoma"_s));
}

TEST_F(PdfPastagemTest, LongRecommendationFlowsBeforeTheTablesPage)
{
    AdubacaoPastagemAcreResultado longo = renovacao();
    QString texto;
    // Forty repetitions make the texts long enough to need extra content pages; "FIM" marks where
    // the note ends.
    for (int i = 0; i < 40; ++i)
        texto += u"Parcelar a aplicação conforme a resposta do pasto e o regime de chuvas. "_s;
    longo.aplicacaoP = texto;
    longo.observacaoK = texto + u"FIM"_s;
    // The report with the short texts gives the page count the long one must exceed.
    const LidoPastagem curto = gerar(renovacao(), ProfissionalApi::padrao());
    const LidoPastagem lido = gerar(longo, ProfissionalApi::padrao(), "pt_BR", u"pastagem_longa"_s);
    ASSERT_GT(lido.paginas.size(), curto.paginas.size());
    const qsizetype ultima = lido.paginas.size() - 1;
    // The recommendation flows over the content pages; the source line closes
    // them, just before the tables page, which holds the tables alone.
    EXPECT_TRUE(QStringList(lido.paginas.mid(1, ultima - 1)).join(u" "_s).contains(u"FIM"_s));
    // The source line must sit on the last content page, right before the tables page.
    EXPECT_TRUE(lido.paginas[ultima - 1].contains(u"Base: Circular Técnica 46"_s));
    // No content page may hold a table, so the tables page holds them alone.
    for (qsizetype i = 0; i < ultima; ++i)
        EXPECT_FALSE(lido.paginas[i].contains(u"Tabela 2"_s)) << i;
    EXPECT_TRUE(lido.paginas[ultima].contains(u"Tabela 2"_s));
    EXPECT_FALSE(lido.paginas[ultima].contains(u"FIM"_s));
}
