/*
 * Draws the soil evolution report, which compares an analysis as it is with the analysis estimated
 * after the inputs, and saves it as a PDF. gerar loads the language catalogue, the profile and the
 * logo, then calls desenhar. desenhar adds the shared analysis heading and a table of the inputs
 * with a positive dose. It then adds a table of each variable now, estimated and their difference,
 * and paired scales for the ratios, CTC, V% and CTC shares on the general reference bands. Absent
 * or non-finite numbers print blank throughout, through numero and duasCasas.
 */
#include "liming/relatorio_evolucao.h"

#include "catalogs/parametro_solo.h"
#include "common/app_error.h"
#include "common/app_string.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "farm/relatorio_analise.h"
#include "l10n/localizations.h"
#include "report/report_blocks.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_document.h"
#include "report/report_logo.h"
#include "report/report_metadata.h"
#include "report/report_output.h"
#include "report/report_row.h"
#include "report/report_rule.h"
#include "report/report_scale.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kDivisor(0xBD, 0xBD, 0xBD);

std::optional<double> numero(std::optional<double> v) { return v && std::isfinite(*v) ? v : std::nullopt; }

QString duasCasas(std::optional<double> v, const QString& locale)
{
    return numero(v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
}

// A nutrient without a finite value counts as absent, so its cell prints blank.
std::optional<double> valor(const std::optional<Nutriente>& n) { return n ? numero(n->valor) : std::nullopt; }

QString unidade(const std::optional<Nutriente>& n) { return n ? AppString::cleanQuimica(n->unidade) : QString(); }

// Rules thinner than 1 pt are grey and the rest are black. The default 0.5 draws the light
// dividers; 1 draws the heavier lines around the inputs table.
ReportBlockPtr divisor(double thickness = 0.5) { return ReportRule::make(thickness, thickness >= 1 ? ReportColors::black : kDivisor, {}, 3); }

ReportBlockPtr celula(const QString& text, bool bold = false)
{
    return ReportText::make(text, ReportTextStyle::of(12, bold), Qt::AlignHCenter);
}

// Each call makes its own one-row table of centred 12 pt cells. Header and body rows are therefore
// added to the document one at a time.
std::shared_ptr<ReportTable> linhaDeTabela(const QList<QString>& cells, bool bold = false)
{
    auto table = ReportTable::make();
    QList<ReportBlockPtr> blocks;
    for (const QString& c : cells)
        blocks.append(celula(c, bold));
    table->addRow(ReportBlocks::band(blocks, QColor(), 2));
    return table;
}

// Takes no caption and default options, unlike the liming report's scales; comparativo puts the
// label above the pair.
ReportBlockPtr escala(double hi, double lo, std::optional<double> value, const QString& locale)
{
    return ReportScale::make(QString(), hi, lo, numero(value), locale, ReportScale::Options());
}

// One comparison: the label, "Atual" and "Estimado" over the two scales on one band.
ReportBlockPtr comparativo(const QString& label, double hi, double lo, std::optional<double> atual,
                           std::optional<double> estimado, const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    QList<ReportRow::Item> cabecalho;
    cabecalho.append(ReportRow::Item{celula(texts.relatorioEvolucaoAtual()), 1, {}});
    cabecalho.append(ReportRow::Item{celula(texts.relatorioEvolucaoEstimado()), 1, {}});
    QList<ReportRow::Item> escalas;
    escalas.append(ReportRow::Item{escala(hi, lo, atual, locale), 1, {}});
    escalas.append(ReportRow::Item{escala(hi, lo, estimado, locale), 1, {}});
    // Stacks space, the centred 14 pt label, the two headings, the two scales on one row and a
    // grey divider. The current and estimated markers thus sit side by side on the same band.
    QList<ReportBlockPtr> column;
    column.append(ReportSpace::make(12));
    column.append(ReportText::make(label, ReportTextStyle::of(14, true), Qt::AlignHCenter));
    column.append(ReportSpace::make(4));
    column.append(ReportRow::make(cabecalho));
    column.append(ReportRow::make(escalas));
    column.append(divisor());
    return ReportColumn::make(column);
}

// A missing band or bound yields 0. Without any band both ends are 0.
double limite(const std::optional<Teor>& band, bool upper)
{
    if (!band)
        return 0;
    const std::optional<double>& v = upper ? band->ate : band->de;
    return v && std::isfinite(*v) ? *v : 0;
}

} // namespace

QString RelatorioEvolucao::nomeArquivo(const AnaliseApi& atual)
{
    // An analysis without an id gives "evolucao_solo_.pdf".
    return u"evolucao_solo_"_s + (atual.id ? QString::number(*atual.id) : QString()) + u".pdf"_s;
}

QString RelatorioEvolucao::diferenca(std::optional<double> atual, std::optional<double> estimado, const QString& locale)
{
    if (!numero(atual) || !numero(estimado))
        return {};
    const double d = *estimado - *atual;
    // Both inputs are finite, but their difference can still overflow, for example with opposite
    // values near the largest double.
    if (!std::isfinite(d))
        return {};
    const QString text = DoubleFormat::toFormatWithFixedTwoDecimals(d, locale);
    // Only a rise that shows as one gets its sign; a zero prints bare.
    return std::round(d * 100) > 0 ? u"+"_s + text : text;
}

QByteArray RelatorioEvolucao::desenhar(const Entrada& e, const QImage& logo, const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    const AnaliseApi& a = e.atual;
    const AnaliseApi& x = e.estimada;
    // Uses the analysis report's page theme, so both reports share one page layout.
    ReportDocument doc(RelatorioAnalise::myPageTheme());
    doc.setTitle(texts.relatorioEvolucaoTitulo());
    doc.setAuthor(QString::fromLatin1(ReportMetadata::kAuthor));

    doc.add(ReportSpace::make(10));
    // The heading is built from the current analysis only.
    doc.add(RelatorioAnalise::cabecalho(texts.relatorioEvolucaoTitulo(), a, logo, texts));
    doc.add(divisor());
    doc.add(ReportBlocks::paragraph(texts.relatorioEvolucaoTabela1Descricao(), 12), true);
    doc.add(divisor(1), true);

    // Table 1: the inputs with a positive dose.
    doc.add(linhaDeTabela({texts.relatorioEvolucaoInsumo(), texts.relatorioEvolucaoComposicao(), texts.dosagem()}, true),
            true);
    doc.add(divisor(1), true);
    const auto insumo = [&](const QString& nome, const QString& composicao, std::optional<double> dose) {
        // Absent, non-finite, zero or negative doses add no row; with no positive dose the table
        // holds only its header.
        if (!numero(dose) || !(*dose > 0))
            return;
        doc.add(linhaDeTabela({nome + u" (kg/ha)"_s, composicao,
                               DoubleFormat::toFormatWithZeroDecimal(*dose, locale) + u" kg/ha"_s}));
    };
    const auto nomeCalcario = [](const std::optional<CalcarioApi>& c, const QString& fallback) {
        // A lime with a blank tipo falls back to the slot's generic name.
        return c && !c->tipo.trimmed().isEmpty() ? c->tipo : fallback;
    };
    insumo(nomeCalcario(e.calcarioCalcitico, texts.relatorioEvolucaoCalcarioCalcitico()),
           e.calcarioCalcitico ? e.calcarioCalcitico->toString() : QString(), e.doseCalcitico);
    insumo(nomeCalcario(e.calcarioDolomitico, texts.relatorioEvolucaoCalcarioDolomitico()),
           e.calcarioDolomitico ? e.calcarioDolomitico->toString() : QString(), e.doseDolomitico);
    // The potassium source is named by its nome, or by the generic label when that is blank. Its
    // composition is its description passed through AppString::cleanQuimica.
    insumo(e.fontePotassio && !e.fontePotassio->nome.trimmed().isEmpty() ? e.fontePotassio->nome
                                                                         : texts.relatorioEvolucaoFontePotassio(),
           e.fontePotassio ? AppString::cleanQuimica(e.fontePotassio->descricao()).trimmed() : QString(),
           e.dosePotassio);
    doc.add(divisor(1));

    // Table 2: the variables now and after.
    doc.add(ReportSpace::make(20));
    doc.add(ReportBlocks::paragraph(texts.relatorioEvolucaoTabela2Descricao(), 12), true);
    doc.add(divisor(), true);
    doc.add(linhaDeTabela({texts.relatorioEvolucaoVariavel(), texts.relatorioEvolucaoAtual(),
                           texts.relatorioEvolucaoEstimado(), texts.diferenca()},
                          true),
            true);
    doc.add(divisor(), true);
    const auto previsao = [&](const QString& label, const QString& unit, std::optional<double> atual,
                              std::optional<double> estimado) {
        // A variable without a unit, like pH, prints without the parentheses.
        const QString nome = unit.isEmpty() ? label : label + u" ("_s + unit + u")"_s;
        doc.add(linhaDeTabela({nome, duasCasas(atual, locale), duasCasas(estimado, locale),
                               diferenca(atual, estimado, locale)}));
    };
    previsao(u"Ca"_s, unidade(a.calcio), valor(a.calcio), valor(x.calcio));
    previsao(u"Mg"_s, unidade(a.magnesio), valor(a.magnesio), valor(x.magnesio));
    previsao(u"K"_s, unidade(a.potassio), valor(a.potassio), valor(x.potassio));
    previsao(u"Na"_s, unidade(a.sodio), valor(a.sodio), valor(x.sodio));
    previsao(u"H+Al"_s, unidade(a.hidroAlumi), valor(a.hidroAlumi), valor(x.hidroAlumi));
    previsao(u"pH"_s, QString(), a.pH, x.pH);
    // P, MO and clay have no estimate, so their estimated and difference cells stay blank.
    previsao(u"P"_s, unidade(a.fosforo), valor(a.fosforo), std::nullopt);
    previsao(texts.relatorioEvolucaoNutrienteMo(), u"%"_s, a.mo, std::nullopt);
    previsao(texts.relatorioEvolucaoNutrienteArgila(), u"%"_s, a.getTeorArgila(), std::nullopt);
    doc.add(divisor());

    // The comparisons, on the general reference bands.
    const ParametroSolo geral = ParametroSolo().getParametro(std::nullopt);
    const Parametros bands = geral.parametros.value_or(Parametros());
    const auto relacao = [&](const QString& nome, std::optional<double> atual, std::optional<double> estimado) {
        const std::optional<RelacoesNutriente> r = bands.relacao(nome);
        // A ratio whose band lacks a finite end on either side draws on 0 to 1 rather than being
        // skipped.
        const bool ok = r && r->de && std::isfinite(*r->de) && r->ate && std::isfinite(*r->ate);
        doc.add(comparativo(nome, ok ? *r->ate : 1, ok ? *r->de : 0, atual, estimado, texts));
    };
    doc.add(RelatorioAnalise::secao(texts.relatorioSecaoRelacoesNutrientes()), true);
    relacao(u"Ca/Mg"_s, a.getRelCaMg(), x.getRelCaMg());
    relacao(u"Ca/K"_s, a.getRelCaK(), x.getRelCaK());
    relacao(u"Mg/K"_s, a.getRelMgK(), x.getRelMgK());
    relacao(u"(Ca+Mg)/K"_s, a.getRelCaMgK(), x.getRelCaMgK());
    // This comparison uses the kKRaizAte and kKRaizDe limits rather than a band looked up by name.
    doc.add(comparativo(texts.evolucaoLabelKRaizCaMg(), kKRaizAte, kKRaizDe, a.getRelKRMgCa(), x.getRelKRMgCa(), texts));

    const std::optional<CtcTotal> ctc = bands.ctcTotal;
    const std::optional<ParticipacaoCtc> share = bands.participacaoCtc;
    const auto faixa = [&](const QString& label, const std::optional<Teor>& band, std::optional<double> atual,
                           std::optional<double> estimado) {
        // limite(band, true) is the upper end, passed first because comparativo takes hi before
        // lo.
        doc.add(comparativo(label, limite(band, true), limite(band, false), atual, estimado, texts));
    };
    doc.add(RelatorioAnalise::secao(texts.relatorioSecaoCtcTotal()), true);
    faixa(texts.evolucaoLabelCtc(), ctc ? ctc->ctc : std::nullopt, a.getCTC(), x.getCTC());
    faixa(u"V%"_s, ctc ? ctc->vPercentual : std::nullopt, a.getV(), x.getV());
    doc.add(RelatorioAnalise::secao(texts.relatorioSecaoParticipacaoCtc()), true);
    faixa(u"Ca"_s, share ? share->ca : std::nullopt, a.pCa(), x.pCa());
    faixa(u"Mg"_s, share ? share->mg : std::nullopt, a.pMg(), x.pMg());
    faixa(u"K"_s, share ? share->k : std::nullopt, a.pK(), x.pK());
    faixa(u"H+Al"_s, share ? share->hAl : std::nullopt, a.pHAl(), x.pHAl());
    faixa(u"Na"_s, share ? share->na : std::nullopt, a.pNa(), x.pNa());
    doc.add(ReportSpace::make(10));
    doc.add(ReportBlocks::paragraph(texts.relatorioNotaInterpretacao(), 10, true));
    doc.add(ReportSpace::make(50));
    return doc.toPdf();
}

QCoro::Task<QString> RelatorioEvolucao::gerar(Entrada entrada)
{
    // The catalogue pointer is held for the whole coroutine, so the texts outlive a change of
    // language during the logo load.
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    // The logo box is square, with the analysis report's logo width as each side.
    const QSizeF caixaLogo(RelatorioAnalise::kLogoWidth, RelatorioAnalise::kLogoWidth);
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    const QByteArray pdf = desenhar(entrada, logo, *texts);
    const QString campo = entrada.atual.campo ? entrada.atual.campo->nome : QString();
    // The file name uses the analysis id and the field's name, which is empty when the analysis
    // has no field.
    co_return co_await ReportOutput::save(ReportOutput::nome(nomeArquivo(entrada.atual), campo), pdf);
}
