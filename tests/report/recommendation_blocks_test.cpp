// The heading the recommendation reports share, with the logo in its corner.

#include "farm/profissional_api.h"
#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/pdf_adubacao_manutencao.h"
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "l10n/localizations.h"
#include "liming/pdf_calagem.h"
#include "report/recommendation_blocks.h"
#include "report/report_logo.h"

#include "analise_amostra.h"
#include "poppler.h"
#include "support/shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct PalavraNaPagina {
    QString texto;
    QRectF caixa; // in points, from the page's top-left
};

// The words of the first page with their boxes (pdftotext -bbox).
QList<PalavraNaPagina> palavrasDaPrimeiraPagina(const QString& pdf)
{
    const QString html = Poppler::run(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<PalavraNaPagina> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// An analysis whose names and areas are long enough to reach the logo.
AnaliseApi analiseLonga()
{
    AnaliseApi a = analiseCompleta();
    a.propriedade->nome = u"Fazenda Santa Rita do Passa Quatro e Anexos Reunidos"_s;
    a.propriedade->proprietario->nome = u"Maria Aparecida Fernandes de Albuquerque Cavalcanti"_s;
    a.solicitante->nome = u"Cooperativa Agroindustrial dos Produtores do Vale"_s;
    a.campo->nome = u"Talhão da Baixada Norte"_s;
    a.campo->area = 1234.5;
    a.area = 1234.5;
    return a;
}

ProfissionalApi perfilLongo()
{
    ProfissionalApi p;
    p.personalizarRelatorio = true;
    p.exibirAviso = true;
    p.nome = u"Eng. Agr. Francisco de Assis Vasconcelos Bittencourt"_s;
    p.formacao = u"Engenharia Agronômica"_s;
    p.registro = u"CREA-MG 123456/D"_s;
    return p;
}

AdubacaoApi adubacaoLonga(const QString& baseCode)
{
    AdubacaoApi a;
    a.id = 7;
    a.dataCriacao = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    TipoAdubacaoApi tipo;
    tipo.baseCode = baseCode;
    a.tipoAdubacao = tipo;
    a.analise = analiseLonga();
    return a;
}

} // namespace

// Whatever the language, the heading's texts wrap in the width left beside
// the 150 pt logo in the top-right corner: no word of the first page runs
// under it, and none is lost.
TEST(RecommendationBlocks, TheHeadingWrapsBesideTheLogo)
{
    const struct {
        const char* report;
        std::function<QByteArray(const AppLocalizations&)> draw;
    } reports[] = {
        {"liming",
         [](const AppLocalizations& texts) {
             PdfCalagem::Entrada e;
             e.analise = analiseLonga();
             e.metodo = texts.tipoCalagemSaturacao();
             e.doseCalcitico = 1200;
             return PdfCalagem::desenhar(e, perfilLongo(), ReportLogo::appIcon(), texts);
         }},
        {"correction",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoCorrecao::desenhar(adubacaoLonga(u"CORRECAO"_s), std::nullopt, std::nullopt,
                                                  perfilLongo(), ReportLogo::appIcon(), texts);
         }},
        {"maintenance",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoManutencao::desenhar(adubacaoLonga(u"MANUTENCAO"_s), perfilLongo(),
                                                    ReportLogo::appIcon(), texts);
         }},
        {"pasture",
         [](const AppLocalizations& texts) {
             return PdfAdubacaoPastagemAcre::desenhar(analiseLonga(), AdubacaoPastagemAcreResultado{}, perfilLongo(),
                                                      ReportLogo::appIcon(), texts,
                                                      QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
         }},
    };
    // A4, 2 cm margins: the logo's square in the top-right corner.
    const double margin = 56.69;
    const QRectF logo(595.28 - margin - RecommendationBlocks::kLogoSide, margin, RecommendationBlocks::kLogoSide,
                      RecommendationBlocks::kLogoSide);
    QTemporaryDir dir;
    for (const auto& r : reports) {
        for (const char* language : {"pt", "es", "en", "ru", "hi"}) {
            SCOPED_TRACE(std::string(r.report) + " in " + language);
            const auto texts = lookupAppLocalizations(QLocale(QString::fromLatin1(language)));
            const QString name = QString::fromLatin1(r.report) + u"_"_s + QString::fromLatin1(language);
            const QString path = Poppler::store(dir, name + u".pdf"_s, r.draw(*texts));
            if (!shotsDir().isEmpty())
                Poppler::run(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, path,
                                             QDir(shotsDir()).filePath(u"cabecalho_"_s + name)});
            const QList<PalavraNaPagina> words = palavrasDaPrimeiraPagina(path);
            ASSERT_FALSE(words.isEmpty());
            QString text;
            for (const PalavraNaPagina& w : words) {
                EXPECT_FALSE(w.caixa.intersects(logo)) << "\"" << w.texto.toStdString() << "\" under the logo";
                text += w.texto + u' ';
            }
            EXPECT_TRUE(text.contains(u"Bittencourt"_s));
            if (std::strcmp(r.report, "liming") == 0 || std::strcmp(r.report, "pasture") == 0)
                for (const QString& value : {u"Anexos"_s, u"Cavalcanti"_s, u"Vale"_s, u"Norte"_s}) {
                    EXPECT_TRUE(text.contains(value)) << value.toStdString();
                }
        }
    }
}
