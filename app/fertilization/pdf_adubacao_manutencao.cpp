/*
 * Builds the one-page maintenance fertilization report and saves it to a file. load fetches the
 * texts, professional record and logo, then calls desenhar. desenhar relies on
 * RelatorioAdubacaoFrame for the document, heading, source lines and warning. Its own content is
 * the crop's export table for the estimated production, the crop and productivity lines, the
 * fertilizer type, the three N, P and K source doses and a note. The small gap constants and
 * kLinha are sized together; enlarging any of them or a text size can push the warning off the
 * page.
 */
#include "fertilization/pdf_adubacao_manutencao.h"

#include "catalogs/catalog_label_helper.h"
#include "common/app_error.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "fertilization/adubacao_resultado.h"
#include "fertilization/relatorio_adubacao_frame.h"
#include "l10n/localizations.h"
#include "report/recommendation_blocks.h"
#include "report/report_colors.h"
#include "report/report_document.h"
#include "report/report_logo.h"
#include "report/report_output.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecommendationBlocks;

namespace {

// Absent, NaN or infinite values give an empty string; other values get exactly two decimals in
// the report's locale.
QString duasCasas(std::optional<double> v, const QString& locale)
{
    return v && std::isfinite(*v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
}

// The report sets its lines at 1.2 of the text size: with the report font's own
// spacing its content and the warning do not fit on its one page.
constexpr double kLinha = 1.2;

// Label and value are two runs in one text block. The label is plain 12 at kLinha, and the value
// is bold 12.
ReportBlockPtr rotuloValor(const QString& rotulo, const QString& valor)
{
    QList<ReportText::Run> runs;
    runs.append(ReportText::Run{rotulo, ReportTextStyle::of(12).withLineHeight(kLinha)});
    runs.append(ReportText::Run{valor, ReportTextStyle::of(12, true)});
    return ReportText::make(runs);
}

} // namespace

QByteArray PdfAdubacaoManutencao::desenhar(const AdubacaoApi& a, const ProfissionalApi& profissional, const QImage& logo,
                                           const AppLocalizations& texts)
{
    // The report is one page: its content and the warning at the foot. With the
    // report font's line spacing the specified gaps leave no room for the
    // warning, so the gaps are tighter and the lines set at kLinha.
    constexpr double kAposCabecalho = 8;
    // Gaps passed to ReportSpace::make, all tighter than the 5 to 20 used by the correction
    // report.
    constexpr double kPequeno = 3;
    constexpr double kAntesCultura = 4;
    constexpr double kAntesRecomendacao = 6;
    constexpr double kEntreFontes = 3;
    const QString locale = texts.localeName();
    ReportDocument doc = RelatorioAdubacaoFrame::documento(texts);
    RelatorioAdubacaoFrame::cabecalho(doc, a, profissional, logo, texts, kAposCabecalho);

    const std::optional<CulturaExportacaoApi>& exp = a.culturaExportacao;
    // Empty when there is no export entry or the entry has no crop; the paragraph and the crop
    // line then print without a name.
    const QString cultura = exp && exp->cultura ? exp->cultura->nome : QString();

    doc.add(itemResult(texts.relatorioDados()), true);
    doc.add(ReportSpace::make(kPequeno));
    // The estimated production goes through duasCasas, so an absent one leaves a blank in the
    // sentence.
    doc.add(ReportText::make(texts.relatorioAdubacaoManutTabela1Descricao(duasCasas(a.producaoEstimada, locale), cultura),
                             ReportTextStyle::of(12).withLineHeight(kLinha)),
            true);
    doc.add(ReportSpace::make(kPequeno));
    auto tabela = ReportTable::make();
    QList<ReportBlockPtr> cabecalho;
    cabecalho.append(itemHeaderTabela(texts.adubacaoResultadoNutriente()));
    cabecalho.append(itemHeaderTabela(texts.adubacaoResultadoExportado()));
    cabecalho.append(itemHeaderTabela(u"Total"_s));
    tabela->addHeader(headerRow(cabecalho));
    // Adds one table row per nutrient. The exported value shows with its unit, or blank if absent
    // or not finite. The total comes from totalExportado(valor, unidade, producaoEstimada); when
    // it has no value the cell shows DoubleFormat::kNoValue, not blank.
    const auto linha = [&](const QString& nome, std::optional<double> valor, const QString& unidade) {
        const AdubacaoResultado::TotalExportado total =
            AdubacaoResultado::totalExportado(valor, unidade, a.producaoEstimada);
        QList<ReportBlockPtr> cells;
        cells.append(itemBodyTabela(nome));
        cells.append(itemBodyTabela(valor && std::isfinite(*valor)
                                        ? DoubleFormat::toFormatWithFixedTwoDecimals(*valor, locale) + u" "_s + unidade
                                        : QString()));
        cells.append(itemBodyTabela(total.valor ? DoubleFormat::toFormatWithFixedTwoDecimals(*total.valor, locale) +
                                                      u" "_s + total.unidade
                                                : DoubleFormat::kNoValue));
        tabela->addRow(bodyRow(cells));
    };
    // Without an export entry all three rows get no value and an empty unit, so each exported cell
    // is blank and each total depends on what totalExportado returns for that.
    linha(texts.adubacaoResultadoNitrogenio(), exp ? exp->vN : std::nullopt, exp ? exp->uN : QString());
    linha(texts.adubacaoResultadoFosforo(), exp ? exp->vP : std::nullopt, exp ? exp->uP : QString());
    linha(texts.adubacaoResultadoPotassio(), exp ? exp->vK : std::nullopt, exp ? exp->uK : QString());
    doc.add(tabela);

    doc.add(ReportSpace::make(kAntesCultura));
    doc.add(rotuloValor(texts.cultura() + u": "_s, cultura));
    doc.add(ReportSpace::make(kPequeno));
    doc.add(rotuloValor(texts.relatorioAdubacaoProdutividadeEstimada(), duasCasas(a.producaoEstimada, locale)));
    doc.add(ReportSpace::make(kAntesRecomendacao));
    doc.add(itemResult(texts.relatorioRecomendacaoProposta()), true);
    doc.add(ReportSpace::make(kPequeno));
    doc.add(ReportText::make(texts.relatorioAdubacaoManutRecomendacaoTexto(), ReportTextStyle::of(12).withLineHeight(kLinha)),
            true);
    doc.add(ReportSpace::make(kPequeno));
    doc.add(rotuloValor(texts.relatorioTipoAduboLabel(), CatalogLabelHelper::tipoAduboLabel(texts, a.tipoAdubo)));
    doc.add(ReportSpace::make(kEntreFontes));
    // Uses the general check, unlike the correction report's naoCalculavelCorrecao; the same flag
    // goes to all three source lines.
    const bool naoCalculavel = AdubacaoResultado::naoCalculavel(a);
    if (naoCalculavel) {
        doc.add(ReportText::make(texts.adubacaoResultadoMisturaNaoCalculavel(),
                                 ReportTextStyle::of(14, true).withLineHeight(kLinha)));
        doc.add(ReportSpace::make(kEntreFontes));
    }
    // The "¹" mark is appended even when there is no N source, so the first line always carries
    // it.
    doc.add(RelatorioAdubacaoFrame::linhaFonte((a.aduboFonteN ? a.aduboFonteN->nome : QString()) + u"¹"_s,
                                               a.qtdAduboFonteN, naoCalculavel, locale, kLinha));
    doc.add(ReportSpace::make(kEntreFontes));
    doc.add(RelatorioAdubacaoFrame::linhaFonte(a.aduboFonteP ? a.aduboFonteP->nome : QString(), a.qtdAduboFonteP,
                                               naoCalculavel, locale, kLinha));
    doc.add(ReportSpace::make(kEntreFontes));
    doc.add(RelatorioAdubacaoFrame::linhaFonte(a.aduboFonteK ? a.aduboFonteK->nome : QString(), a.qtdAduboFonteK,
                                               naoCalculavel, locale, kLinha));
    doc.add(ReportSpace::make(kPequeno));
    doc.add(ReportText::make(texts.relatorioAdubacaoManutNotaSoja(),
                             ReportTextStyle::of(12, false, QColor(0x61, 0x61, 0x61)).withLineHeight(kLinha)));
    // A thin rule separates the note from the warning below it.
    doc.add(ReportRule::make(0.5, QColor(0xBD, 0xBD, 0xBD), {}, 2));

    // Smaller text and gaps than the correction report's warning, with kLinha line height, so the
    // warning still fits on the single page.
    WarningStyle aviso;
    aviso.boxWidth = 400;
    aviso.textSize = 10;
    aviso.gapAfterHeading = 4;
    aviso.gapBeforeLast = 3;
    aviso.lineHeight = kLinha;
    RelatorioAdubacaoFrame::aviso(doc, profissional, aviso, texts);
    return doc.toPdf();
}

// Same flow as the correction report's load but with no interpretation tables. Both name the file
// from relatorioAdubacaoArquivoPdf and the field's name.
QCoro::Task<QString> PdfAdubacaoManutencao::load(AdubacaoApi adubacao)
{
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    // Throws before any database read when no localization catalogue is available yet.
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    const QSizeF caixaLogo(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide);
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    const QByteArray pdf = desenhar(adubacao, profissional, logo, *texts);
    // Empty when there is no analysis or no field on it.
    const QString campo = adubacao.analise && adubacao.analise->campo ? adubacao.analise->campo->nome : QString();
    co_return co_await ReportOutput::save(ReportOutput::nome(texts->relatorioAdubacaoArquivoPdf(), campo), pdf);
}
