/*
 * Builds the soil-analysis PDF. gerar reads the language catalogue and the professional profile,
 * loads the logo, calls desenhar and saves the bytes under a name made from the title and the
 * field. desenhar lays out a header with the logo, two value tables and rows of scale bars. Each
 * band comes from the soil parameters chosen by the analysis's clay content. The helpers in the
 * anonymous namespace format values, fall back when a band or value is missing, and set two scales
 * side by side.
 */
#include "farm/relatorio_analise.h"
#include "farm/profissional_api.h"
#include "farm/relacao_k_raiz.h"

#include "catalogs/parametro_solo.h"
#include "common/app_error.h"
#include "common/app_string.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "farm/profissional_repository.h"
#include "l10n/localizations.h"
#include "report/report_blocks.h"
#include "report/report_box.h"
#include "report/report_canvas.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_document.h"
#include "report/report_fonts.h"
#include "report/report_gradient.h"
#include "report/report_image.h"
#include "report/report_logo.h"
#include "report/report_metadata.h"
#include "report/report_output.h"
#include "report/report_row.h"
#include "report/report_scale.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"
#include "report/report_wrap.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A band bound, or the fallback when the band or the bound is missing.
double limite(const std::optional<Teor>& band, bool upper, double fallback)
{
    // A missing band, a missing bound or a non-finite bound all give the fallback. This is decided
    // per bound, so a band with only de keeps de and takes the fallback for ate.
    if (!band)
        return fallback;
    const std::optional<double>& v = upper ? band->ate : band->de;
    return v && std::isfinite(*v) ? *v : fallback;
}

std::optional<double> numero(std::optional<double> v)
{
    // NaN and infinity become no value, so the caption prints the no-value text instead.
    return v && std::isfinite(*v) ? v : std::nullopt;
}

// Blank or whitespace-only text prints as a dash; any other text is returned untrimmed.
QString ouTraco(const QString& text) { return text.trimmed().isEmpty() ? u"-"_s : text; }

ReportBlockPtr linhaDeEscalas(ReportBlockPtr left, ReportBlockPtr right)
{
    QList<ReportRow::Item> items;
    // Both items get weight 1 and no fixed width, so the left and right scales are given the same
    // share.
    items.append(ReportRow::Item{std::move(left), 1, std::nullopt});
    items.append(ReportRow::Item{std::move(right), 1, std::nullopt});
    return ReportRow::make(items);
}

QString unidadeLimpa(const std::optional<Nutriente>& n)
{
    // With no nutrient the unit is empty; otherwise it is passed through AppString::cleanQuimica.
    return n ? AppString::cleanQuimica(n->unidade) : QString();
}

QString valorDuasCasas(std::optional<double> v, const QString& locale)
{
    // No value, or a non-finite one, gives empty text, so the cell is blank rather than showing
    // NaN.
    return v && std::isfinite(*v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
}

QString valorNutriente(const std::optional<Nutriente>& n, const QString& locale)
{
    return n ? valorDuasCasas(n->valor, locale) : QString();
}

std::shared_ptr<ReportTable> tabela(const QList<QPair<QString, QString>>& header, const QList<QString>& values)
{
    // One green header band over one white value band. Header cells and values pair up by
    // position, so both lists have to come in the same order.
    auto table = ReportTable::make();
    QList<ReportBlockPtr> headerCells;
    for (const auto& [name, unit] : header)
        headerCells.append(ReportBlocks::headerCell(name, unit, ReportBlocks::UnitPlacement::below));
    table->addHeader(ReportBlocks::band(headerCells, ReportColors::green));
    QList<ReportBlockPtr> valueCells;
    for (const QString& v : values)
        valueCells.append(ReportBlocks::bodyCell(v));
    table->addRow(ReportBlocks::band(valueCells, ReportColors::white));
    return table;
}

} // namespace

ReportPageFormat RelatorioAnalise::myPageTheme()
{
    return ReportPageFormat::a4(QMarginsF(42.52, 28.35, 42.52, 28.35));
}

QColor RelatorioAnalise::corNoGradiente(const QList<QColor>& stops, double max, double min, double value)
{
    // A pass-through; max comes before min, as ReportGradient::colorAt takes them.
    return ReportGradient::colorAt(stops, max, min, value);
}

RelatorioAnalise::Escala RelatorioAnalise::escala(double hi, double lo, std::optional<double> value)
{
    // Uses the default ReportScale::Options, the same ones escalaWidget draws with, so these
    // numbers match the drawn scale.
    const ReportScale::Geometry g = ReportScale::geometry(hi, lo, value, ReportScale::Options());
    Escala e;
    e.min = g.min;
    e.max = g.max;
    e.stops = g.stops;
    e.corMarcador = g.marker;
    e.deslocamento = g.offset;
    e.textoPreto = g.blackText;
    return e;
}

ReportBlockPtr RelatorioAnalise::escalaWidget(const QString& label, double hi, double lo, std::optional<double> value,
                                              const QString& unidade, const QString& localeName)
{
    const std::optional<double> v = numero(value);
    const auto dois = [&](double x) { return DoubleFormat::toFormatWithFixedTwoDecimals(x, localeName); };
    // Example with a decimal-point locale: label V%, band 50 to 70, value 62.3 and unit % give "V%
    // (50.00% - 70.00%)   62.30%".
    const QString caption = label + u" ("_s + dois(lo) + unidade + u" - "_s + dois(hi) + unidade + u")   "_s +
                            (v ? dois(*v) + unidade : DoubleFormat::kNoValue);
    return ReportScale::make(caption, hi, lo, value, localeName, ReportScale::Options());
}

// The stored logo is no larger than the largest box a report draws it in.
static_assert(RelatorioAnalise::kLogoWidth <= ReportLogo::kLargestSide);

ReportBlockPtr RelatorioAnalise::cabecalho(const QString& titulo, const AnaliseApi& a, const QImage& logo,
                                           const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    // The owner is reached through the property; with no property or no owner, city and owner name
    // print as dashes.
    const std::optional<ProprietarioApi> dono = a.propriedade ? a.propriedade->proprietario : std::nullopt;
    QList<ReportBlockPtr> header;
    header.append(ReportText::make(titulo + u"   "_s, ReportTextStyle::of(16, true)));
    const auto linha = [&](const QString& text) {
        header.append(ReportText::make(text, ReportTextStyle::of(11)));
    };
    linha(texts.relatorioLinhaCidade(ouTraco(dono ? dono->cidade : QString())));
    linha(texts.relatorioLinhaSolicitante(ouTraco(a.solicitante ? a.solicitante->nome : QString())));
    linha(texts.relatorioLinhaProprietario(ouTraco(dono ? dono->nome : QString())));
    linha(texts.relatorioLinhaPropriedade(ouTraco(a.propriedade ? a.propriedade->nome : QString())));
    linha(texts.relatorioLinhaCampo(ouTraco(a.campo ? a.campo->nome : QString())));
    linha(texts.relatorioLinhaAreaAnalise(ouTraco(valorDuasCasas(a.area, locale))));
    linha(texts.relatorioLinhaDataColeta(
        ouTraco(a.data.isValid() ? DateTimeFormat::toFormatddMMyyyy(a.data, locale) : QString())));
    const double logoWidth = kLogoWidth;
    // Only the height comes from fitting the logo into the kLogoWidth square; the width stays
    // kLogoWidth.
    const double logoHeight = ReportImage::fittedIn(logo.size(), QSizeF(kLogoWidth, kLogoWidth)).height();
    QList<ReportRow::Item> top;
    // The text column takes the free width (weight 1); a 20-wide empty item separates it from the
    // fixed-width logo.
    top.append(ReportRow::Item{ReportWrap::make(header, 20, 8), 1, std::nullopt});
    top.append(ReportRow::Item{nullptr, 0, 20.0});
    top.append(ReportRow::Item{ReportImage::make(logo, logoWidth, logoHeight), 0, logoWidth});
    // Vertically centred, so the logo and the block of text lines up on their middles.
    return ReportRow::make(top, 0, Qt::AlignVCenter);
}

ReportBlockPtr RelatorioAnalise::secao(const QString& title)
{
    // Every section bar gets 20 of space above it, so callers do not add that gap themselves.
    return ReportColumn::make(
        QList<ReportBlockPtr>{ReportSpace::make(20), ReportBlocks::sectionBar(title, ReportColors::darkGrey,
                                                                              QMarginsF(8, 3, 8, 3))});
}

QByteArray RelatorioAnalise::desenhar(const AnaliseApi& a, const QImage& logo, const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    ReportDocument doc(myPageTheme());
    doc.setTitle(texts.relatorioAnaliseTitulo());
    doc.setAuthor(QString::fromLatin1(ReportMetadata::kAuthor));

    // The bands depend on clay content. With no parametros the empty Parametros leaves every band
    // below missing, so every scale takes its fallback.
    const ParametroSolo parametro = ParametroSolo().getParametro(a.getTeorArgila());
    const Parametros bands = parametro.parametros.value_or(Parametros());
    const std::optional<CtcTotal> ctc = bands.ctcTotal;
    const std::optional<ParticipacaoCtc> share = bands.participacaoCtc;

    doc.add(ReportSpace::make(10));
    doc.add(cabecalho(texts.relatorioAnaliseTitulo(), a, logo, texts));
    doc.add(ReportRule::make(1, ReportColors::black, std::nullopt, 5));

    // Table 1: Ca, Mg, K, Na, H + Al.
    doc.add(ReportBlocks::paragraph(texts.relatorioAnaliseTabela1Descricao(), 12), true);
    doc.add(ReportSpace::make(5));
    // The header pairs and the values line up by position: Ca, Mg, K, Na, H + Al in both lists.
    doc.add(tabela({{u"Ca"_s, unidadeLimpa(a.calcio)},
                    {u"Mg"_s, unidadeLimpa(a.magnesio)},
                    {u"K"_s, unidadeLimpa(a.potassio)},
                    {u"Na"_s, unidadeLimpa(a.sodio)},
                    {u"H + Al"_s, unidadeLimpa(a.hidroAlumi)}},
                   {valorNutriente(a.calcio, locale), valorNutriente(a.magnesio, locale),
                    valorNutriente(a.potassio, locale), valorNutriente(a.sodio, locale),
                    valorNutriente(a.hidroAlumi, locale)}));

    // Table 2: P, pH, organic matter, clay class.
    const std::optional<EnTipoSolo> tipo = a.enTipoSolo();
    doc.add(ReportSpace::make(15));
    doc.add(ReportBlocks::paragraph(texts.relatorioAnaliseTabela2Descricao(), 12), true);
    doc.add(ReportSpace::make(5));
    // pH and clay have no unit and organic matter is always in percent. The clay cell shows the
    // soil-type description, blank when there is none.
    doc.add(tabela({{u"P"_s, unidadeLimpa(a.fosforo)}, {u"pH"_s, QString()}, {u"MO"_s, u"%"_s}, {u"Argila"_s, QString()}},
                   {valorNutriente(a.fosforo, locale), valorDuasCasas(a.pH, locale), valorDuasCasas(a.mo, locale),
                    tipo ? EnTipoSoloOps::descricao(*tipo) : QString()}));

    // The scales.
    const auto relacao = [&](const QString& label, const QString& bandName, std::optional<double> value) {
        const std::optional<RelacoesNutriente> r = bands.relacao(bandName);
        // The band is used only when both bounds are present and finite; otherwise the scale runs
        // from 0 to 1. Example: de 1 with ate missing gives lo 0 and hi 1, not lo 1.
        const double lo = r && r->de && std::isfinite(*r->de) && r->ate && std::isfinite(*r->ate) ? *r->de : 0;
        const double hi = r && r->de && std::isfinite(*r->de) && r->ate && std::isfinite(*r->ate) ? *r->ate : 1;
        return escalaWidget(label, hi, lo, value, QString(), locale);
    };
    const auto faixa = [&](const QString& label, const std::optional<Teor>& band, std::optional<double> value,
                           const QString& unit) {
        // Each bound falls back to 0 on its own, so a missing band draws from 0 to 0 and a band
        // with only ate draws from 0 to ate.
        return escalaWidget(label, limite(band, true, 0), limite(band, false, 0), value, unit, locale);
    };
    const QString pct = u"%"_s;

    doc.add(secao(texts.relatorioSecaoRelacoesNutrientes()), true);
    doc.add(ReportSpace::make(5));
    doc.add(linhaDeEscalas(relacao(u"Ca/Mg"_s, u"Ca/Mg"_s, a.getRelCaMg()), relacao(u"Ca/K"_s, u"Ca/K"_s, a.getRelCaK())));
    doc.add(linhaDeEscalas(relacao(u"Mg/K"_s, u"Mg/K"_s, a.getRelMgK()),
                           relacao(u"(Ca+Mg)/K"_s, u"(Ca+Mg)/K"_s, a.getRelCaMgK())));
    // The soil-parameter table's "K/√(Ca+Mg)" rows (1.5 to 4.0) are not on
    // the scale of K ÷ √(Ca+Mg) in cmolc/dm³ (about 0.05 to 0.3): its band is
    // the one every other chart and report of this ratio uses.
    doc.add(linhaDeEscalas(escalaWidget(u"K/raiz(Ca+Mg)"_s, RelacaoKRaiz::kAte, RelacaoKRaiz::kDe,
                                        a.getRelKRMgCa(), QString(), locale),
                           nullptr));

    doc.add(secao(texts.relatorioSecaoCtcTotal()), true);
    // CTC is shown with no unit, V% in percent.
    doc.add(linhaDeEscalas(faixa(u"CTC"_s, ctc ? ctc->ctc : std::nullopt, a.getCTC(), QString()),
                           faixa(u"V%"_s, ctc ? ctc->vPercentual : std::nullopt, a.getV(), pct)));
    doc.add(ReportSpace::make(25));

    doc.add(secao(texts.relatorioSecaoParticipacaoCtc()), true);
    doc.add(linhaDeEscalas(faixa(u"Ca"_s, share ? share->ca : std::nullopt, a.pCa(), pct),
                           faixa(u"Mg"_s, share ? share->mg : std::nullopt, a.pMg(), pct)));
    doc.add(ReportSpace::make(5));
    doc.add(linhaDeEscalas(faixa(u"K"_s, share ? share->k : std::nullopt, a.pK(), pct),
                           faixa(u"H+Al"_s, share ? share->hAl : std::nullopt, a.pHAl(), pct)));
    doc.add(ReportSpace::make(5));
    // Na stands alone in its row.
    doc.add(linhaDeEscalas(faixa(u"Na"_s, share ? share->na : std::nullopt, a.pNa(), pct), nullptr));
    doc.add(ReportSpace::make(10));
    doc.add(ReportBlocks::paragraph(texts.relatorioNotaInterpretacao(), 10, true));
    doc.add(ReportSpace::make(50));
    // The document is rendered to PDF bytes only; gerar is what saves them.
    return doc.toPdf();
}

QCoro::Task<QString> RelatorioAnalise::gerar(AnaliseApi analise)
{
    // Held for the whole report: a change of language meanwhile does not pull
    // the texts away under it.
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    // With no catalogue there are no texts to draw with, so the report fails with StateError
    // before the database is read.
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    // Read without a guard: a failure here ends the report rather than drawing it with the default
    // profile.
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    const QSizeF caixaLogo(RelatorioAnalise::kLogoWidth, RelatorioAnalise::kLogoWidth);
    // The customisation flag and the square box go to ReportLogo::load, which answers the image
    // drawn in the header.
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    const QByteArray pdf = desenhar(analise, logo, *texts);
    // A missing field gives an empty name to ReportOutput::nome.
    const QString campo = analise.campo ? analise.campo->nome : QString();
    // The file name is built from the localised title with .pdf and the field name.
    co_return co_await ReportOutput::save(ReportOutput::nome(texts->relatorioAnaliseTitulo() + u".pdf"_s, campo), pdf);
}
