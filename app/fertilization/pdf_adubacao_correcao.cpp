/*
 * Builds the fertilization correction report as PDF bytes and saves it to a file. load gathers the
 * localized texts, the professional record and the logo. When the crop interpretation table has an
 * id, it also fetches two nutrient interpretation rows, then hands everything to desenhar.
 * desenhar takes the document, heading, source lines and warning from RelatorioAdubacaoFrame, so
 * it adds only this report's own content: a one-row analysis table, the proposed doses and a
 * second page of interpretation tables.
 */
#include "fertilization/pdf_adubacao_correcao.h"

#include "catalogs/nutriente_tabela_interpretacao_repository.h"
#include "common/app_error.h"
#include "common/app_string.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "fertilization/adubacao_resultado.h"
#include "fertilization/relatorio_adubacao_frame.h"
#include "fertilization/tabela_nutriente.h"
#include "l10n/localizations.h"
#include "report/recommendation_blocks.h"
#include "report/report_document.h"
#include "report/report_logo.h"
#include "report/report_output.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecommendationBlocks;

namespace {

// Absent, NaN or infinite values give an empty string, so the cell stays blank instead of printing
// "nan"; other values get exactly two decimals in the report's locale.
QString duasCasas(std::optional<double> v, const QString& locale)
{
    return v && std::isfinite(*v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
}

// Plain, non-bold text; callers pass no size, so each paragraph here uses the default 12.
ReportBlockPtr texto(const QString& text, double size = 12)
{
    return ReportText::make(text, ReportTextStyle::of(size));
}

} // namespace

// Works only from its arguments, with no database or file access. A missing analysis, source or
// interpretation table never fails; it leaves a blank cell or drops that section.
QByteArray PdfAdubacaoCorrecao::desenhar(const AdubacaoApi& a, const std::optional<NutrienteTabelaInterpretacaoApi>& fosforo,
                                         const std::optional<NutrienteTabelaInterpretacaoApi>& potassio,
                                         const ProfissionalApi& profissional, const QImage& logo,
                                         const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    ReportDocument doc = RelatorioAdubacaoFrame::documento(texts);
    RelatorioAdubacaoFrame::cabecalho(doc, a, profissional, logo, texts);

    // Table 1: P, K, CTC and the soil type of the analysis.
    const std::optional<AnaliseApi>& analise = a.analise;
    // Without an analysis both nutrients are nullopt, so the P and K header cells lose their unit
    // and their values print blank.
    const std::optional<Nutriente> p = analise ? analise->fosforo : std::nullopt;
    const std::optional<Nutriente> k = analise ? analise->potassio : std::nullopt;
    QString tipoSolo;
    // A blank soil type is skipped and stays empty. Otherwise only the text after the last hyphen
    // is kept: "Tipo 2 - Argiloso" becomes "Argiloso". A value with no hyphen is kept whole.
    if (analise && !analise->tipoSolo.trimmed().isEmpty())
        tipoSolo = analise->tipoSolo.section(u'-', -1).trimmed();
    doc.add(ReportSpace::make(16));
    doc.add(itemResult(texts.relatorioAdubacaoAnaliseTabelas()), true);
    doc.add(ReportSpace::make(10));
    doc.add(texto(texts.relatorioAdubacaoCorrecaoTabela1Descricao()), true);
    doc.add(ReportSpace::make(5));
    auto tabela = ReportTable::make();
    QList<ReportBlockPtr> cabecalho;
    cabecalho.append(itemHeaderTabela(u"P"_s, p ? AppString::cleanQuimica(p->unidade) : QString()));
    cabecalho.append(itemHeaderTabela(u"K"_s, k ? AppString::cleanQuimica(k->unidade) : QString()));
    cabecalho.append(itemHeaderTabela(u"CTC"_s, u"cmolc/dm3"_s));
    cabecalho.append(itemHeaderTabela(texts.relatorioTipoSolo()));
    // The header and the single body row each hold four cells in the same order (P, K, CTC, soil
    // type); keep the two lists aligned when adding a column.
    tabela->addHeader(headerRow(cabecalho));
    QList<ReportBlockPtr> valores;
    valores.append(itemBodyTabela(p ? duasCasas(p->valor, locale) : QString()));
    valores.append(itemBodyTabela(k ? duasCasas(k->valor, locale) : QString()));
    valores.append(itemBodyTabela(analise ? duasCasas(analise->getCTC(), locale) : QString()));
    valores.append(itemBodyTabela(tipoSolo));
    tabela->addRow(bodyRow(valores));
    doc.add(tabela);

    // The proposed doses.
    const bool naoCalculavel = AdubacaoResultado::naoCalculavelCorrecao(a);
    doc.add(ReportSpace::make(20));
    doc.add(itemResult(texts.relatorioRecomendacaoProposta()), true);
    doc.add(ReportSpace::make(5));
    doc.add(texto(texts.relatorioAdubacaoCorrecaoRecomendacaoTexto()), true);
    doc.add(ReportSpace::make(5));
    // The bold 14 notice comes before the dose lines, so a reader sees it before reading the
    // amounts.
    if (naoCalculavel) {
        doc.add(ReportText::make(texts.adubacaoResultadoMisturaNaoCalculavel(), ReportTextStyle::of(14, true)));
        doc.add(ReportSpace::make(5));
    }
    // A missing source gives an empty name, but the line is still drawn with its quantity.
    doc.add(RelatorioAdubacaoFrame::linhaFonte(a.aduboFonteP ? a.aduboFonteP->nome : QString(), a.qtdAduboFonteP,
                                               naoCalculavel, locale));
    doc.add(ReportSpace::make(5));
    doc.add(RelatorioAdubacaoFrame::linhaFonte(a.aduboFonteK ? a.aduboFonteK->nome : QString(), a.qtdAduboFonteK,
                                               naoCalculavel, locale));
    WarningStyle aviso;
    aviso.boxWidth = 400;
    aviso.textSize = 11;
    aviso.gapAfterHeading = 10;
    aviso.gapBeforeLast = 10;
    RelatorioAdubacaoFrame::aviso(doc, profissional, aviso, texts);

    // Page 2: the interpretation tables that were found.
    doc.newPage();
    // Each table is drawn only if it was loaded. With no crop table id, load passes neither.
    if (fosforo) {
        doc.add(ReportSpace::make(20));
        doc.add(texto(texts.relatorioAdubacaoCorrecaoTabela2Descricao()), true);
        doc.add(TabelaNutriente::make(*fosforo, texts));
    }
    if (potassio) {
        doc.add(ReportSpace::make(25));
        doc.add(texto(texts.relatorioAdubacaoCorrecaoTabela3Descricao()), true);
        doc.add(TabelaNutriente::make(*potassio, texts));
    }
    return doc.toPdf();
}

// Runs as a coroutine: it suspends for the logo and again for the save, and resolves to the path
// returned by ReportOutput::save.
QCoro::Task<QString> PdfAdubacaoCorrecao::load(AdubacaoApi adubacao)
{
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    // Throws before any database read or logo load when no localization catalogue exists yet.
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    const QSizeF caixaLogo(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide);
    // The professional's personalizarRelatorio flag and a square box kLogoSide wide are what
    // ReportLogo::load receives.
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    const std::optional<qint64> idTabela =
        adubacao.culturaTabelaInterpretacao ? adubacao.culturaTabelaInterpretacao->id : std::nullopt;
    std::optional<NutrienteTabelaInterpretacaoApi> fosforo;
    std::optional<NutrienteTabelaInterpretacaoApi> potassio;
    if (idTabela) {
        // Two independent repository queries against the same crop table id; the row selected with
        // 2 is kept as fosforo and the row selected with 3 as potassio.
        fosforo = NutrienteTabelaInterpretacaoRepository().selectOne(std::nullopt, idTabela, 2);
        potassio = NutrienteTabelaInterpretacaoRepository().selectOne(std::nullopt, idTabela, 3);
    }
    const QByteArray pdf = desenhar(adubacao, fosforo, potassio, profissional, logo, *texts);
    // The field name is empty when there is no analysis or the analysis has no field;
    // ReportOutput::nome still builds the file name from it.
    const QString campo = adubacao.analise && adubacao.analise->campo ? adubacao.analise->campo->nome : QString();
    co_return co_await ReportOutput::save(ReportOutput::nome(texts->relatorioAdubacaoArquivoPdf(), campo), pdf);
}
