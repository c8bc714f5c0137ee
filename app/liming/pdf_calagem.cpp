/*
 * Lays out the liming report as a ReportDocument and saves it as a PDF. load gathers the language
 * catalogue, the professional profile and the logo, then calls desenhar. desenhar builds the
 * heading beside the logo, the analysis table, the dose table and the ratio scales; from page 2 it
 * adds the CTC and share scales and an optional foot warning. The local helpers turn absent or
 * non-finite numbers into empty text, so gaps print blank. escalaWidget gives every scale the same
 * caption form and options.
 */
#include "liming/pdf_calagem.h"

#include "catalogs/catalog_label_helper.h"
#include "common/app_error.h"
#include "common/app_string.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "farm/profissional_api.h"
#include "farm/profissional_repository.h"
#include "farm/relacao_k_raiz.h"
#include "l10n/localizations.h"
#include "report/professional_block.h"
#include "report/recommendation_blocks.h"
#include "report/report_colors.h"
#include "report/report_column.h"
#include "report/report_document.h"
#include "report/report_logo.h"
#include "report/report_metadata.h"
#include "report/report_output.h"
#include "report/report_row.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecommendationBlocks;

namespace {

constexpr double kMargem = 56.69; // 2 cm

// Treats NaN and infinity as absent, so every formatter below prints blank instead of them.
std::optional<double> numero(std::optional<double> v) { return v && std::isfinite(*v) ? v : std::nullopt; }

// Returns empty text rather than a zero when there is no finite value, so an unknown field reads
// blank.
QString duasCasas(std::optional<double> v, const QString& locale)
{
    return numero(v) ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : QString();
}

// A nutrient that is absent, or has no finite value, prints as an empty cell.
QString nutriente(const std::optional<Nutriente>& n, const QString& locale)
{
    return n ? duasCasas(n->valor, locale) : QString();
}

QString unidade(const std::optional<Nutriente>& n) { return n ? AppString::cleanQuimica(n->unidade) : QString(); }

// Places two blocks on one row with equal weights. The calls below pass nullptr as the right block
// for a half row.
ReportBlockPtr metade(ReportBlockPtr left, ReportBlockPtr right)
{
    QList<ReportRow::Item> items;
    items.append(ReportRow::Item{std::move(left), 1, std::nullopt});
    items.append(ReportRow::Item{std::move(right), 1, std::nullopt});
    return ReportRow::make(items);
}

// Works like metade with chosen weights. The heading uses 3 and 4 to split rows such as series
// beside date.
ReportBlockPtr linha(ReportBlockPtr left, int leftParts, ReportBlockPtr right, int rightParts)
{
    QList<ReportRow::Item> items;
    items.append(ReportRow::Item{std::move(left), double(leftParts), std::nullopt});
    items.append(ReportRow::Item{std::move(right), double(rightParts), std::nullopt});
    return ReportRow::make(items);
}

ReportBlockPtr texto(const QString& text, double size, bool bold = false)
{
    return ReportText::make(text, ReportTextStyle::of(size, bold));
}

// A lime of neither kind is named by its own type rather than by the slot.
QString rotuloCalcario(const std::optional<CalcarioApi>& calcario, const QString& rotuloSlot,
                       const AppLocalizations& texts)
{
    // Only a lime that is neither calcitic nor dolomitic, and has a non-blank type label, replaces
    // the slot's name. Otherwise, or with no lime at all, the slot label is printed.
    if (calcario && !calcario->isCalcitico() && !calcario->isDolomitico()) {
        const QString label = CatalogLabelHelper::calcarioTipoLabel(texts, calcario);
        if (!label.trimmed().isEmpty())
            return label;
    }
    return rotuloSlot;
}

} // namespace

// Every scale in this report uses these options, so all of them look alike, including the marker
// drawn when the value is absent.
ReportScale::Options PdfCalagem::opcoesEscala()
{
    ReportScale::Options o;
    o.barWidth = 200;
    o.barHeight = 5;
    o.fill = ReportScale::MarkerFill::band;
    o.markerWithoutValue = true;
    return o;
}

ReportBlockPtr PdfCalagem::escalaWidget(const QString& label, double hi, double lo, std::optional<double> value,
                                        const QString& u, const QString& locale)
{
    const auto dois = [&](double x) { return DoubleFormat::toFormatWithFixedTwoDecimals(x, locale); };
    const std::optional<double> v = numero(value);
    // For example, Ca/Mg with lo 3, hi 4, value 3.5 and no unit reads "Ca/Mg (3.00 - 4.00)   3.50"
    // in a locale with a decimal point. An absent or non-finite value prints
    // DoubleFormat::kNoValue instead.
    const QString caption = label + u" ("_s + dois(lo) + u + u" - "_s + dois(hi) + u + u")   "_s +
                            (v ? dois(*v) + u : DoubleFormat::kNoValue);
    // The scale receives the filtered value, so NaN is drawn as no value.
    return ReportScale::make(caption, hi, lo, v, locale, opcoesEscala());
}

QByteArray PdfCalagem::desenhar(const Entrada& e, const ProfissionalApi& profissional, const QImage& logo,
                                const AppLocalizations& texts)
{
    const QString locale = texts.localeName();
    const AnaliseApi& a = e.analise;
    ReportDocument doc(ReportPageFormat::a4(kMargem));
    doc.setTitle(texts.relatorioCalagemTitulo());
    doc.setAuthor(QString::fromLatin1(ReportMetadata::kAuthor));

    // Page 1: the heading, wrapping beside the logo.
    const std::optional<ProprietarioApi> dono = a.propriedade ? a.propriedade->proprietario : std::nullopt;
    // An invalid analysis date leaves the date field blank.
    const QString data = a.data.isValid() ? DateTimeFormat::toFormatddMMyyyy(a.data, locale) : QString();
    QList<ReportBlockPtr> cabecalho;
    cabecalho.append(texto(texts.relatorioCalagemTitulo().toUpper(), 15, true));
    cabecalho.append(ReportSpace::make(10));
    cabecalho.append(linha(lineHeader(texts.relatorioSerieLabel(), serie(a.id)), 3,
                           lineHeader(texts.relatorioDataLabel(), data), 4));
    cabecalho.append(lineHeader(texts.relatorioPropriedadeLabel(), a.propriedade ? a.propriedade->nome : QString()));
    cabecalho.append(lineHeader(texts.relatorioProprietarioLabel(), dono ? dono->nome : QString()));
    cabecalho.append(lineHeader(texts.relatorioSolicitanteLabel(), a.solicitante ? a.solicitante->nome : QString()));
    // The area is followed by "ha" even when it is blank, so a field without an area prints just
    // "ha".
    cabecalho.append(linha(lineHeader(texts.relatorioCampoLabel(), a.campo ? a.campo->nome : QString()), 3,
                           lineHeader(texts.relatorioAreaCampoLabel(),
                                      duasCasas(a.campo ? a.campo->area : std::nullopt, locale) + u"ha"_s),
                           4));
    cabecalho.append(lineHeader(texts.relatorioAreaAnalisadaLabel(), duasCasas(a.area, locale) + u"ha"_s));
    cabecalho.append(ReportSpace::make(10));
    // The professional block is added only when make returns one; a null pointer adds nothing.
    if (ReportBlockPtr bloco = ProfessionalBlock::make(profissional.paraRelatorio(), texts))
        cabecalho.append(bloco);
    cabecalho.append(texto(texts.relatorioMetodo(), 12, true));
    cabecalho.append(texto(e.metodo, 12));
    cabecalho.append(ReportSpace::make(5));
    // withLogo wraps the whole heading list so it flows beside the logo. The black rule then
    // separates the heading from the tables.
    doc.add(withLogo(cabecalho, logo));
    doc.add(ReportRule::make(1, ReportColors::black));
    doc.add(ReportSpace::make(10));

    // Table 1: the analysis' values.
    doc.add(texto(texts.relatorioCalagemTabela1Descricao(), 12), true);
    doc.add(ReportSpace::make(5));
    auto tabela1 = ReportTable::make();
    QList<ReportBlockPtr> nomes;
    nomes.append(itemHeaderTabelaUnidadeAbaixo(u"Ca"_s, unidade(a.calcio)));
    nomes.append(itemHeaderTabelaUnidadeAbaixo(u"Mg"_s, unidade(a.magnesio)));
    nomes.append(itemHeaderTabelaUnidadeAbaixo(u"K"_s, unidade(a.potassio)));
    nomes.append(itemHeaderTabelaUnidadeAbaixo(u"Na"_s, unidade(a.sodio)));
    nomes.append(itemHeaderTabelaUnidadeAbaixo(u"H + Al"_s, unidade(a.hidroAlumi)));
    tabela1->addHeader(headerRow(nomes));
    QList<ReportBlockPtr> valores;
    // Pointers to the five optional nutrients keep the values in the same order as the header
    // cells above.
    for (const std::optional<Nutriente>* n : {&a.calcio, &a.magnesio, &a.potassio, &a.sodio, &a.hidroAlumi})
        valores.append(itemBodyTabela(nutriente(*n, locale)));
    tabela1->addRow(bodyRow(valores));
    doc.add(tabela1);

    // Table 2: the proposed doses.
    doc.add(ReportSpace::make(20));
    doc.add(itemResult(texts.relatorioRecomendacaoProposta()), true);
    doc.add(ReportSpace::make(5));
    doc.add(texto(texts.relatorioCalagemRecomendacaoTexto(), 12), true);
    doc.add(ReportSpace::make(10));
    auto tabela2 = ReportTable::make();
    QList<ReportBlockPtr> cabecalho2;
    cabecalho2.append(itemHeaderTabelaUnidadeAbaixo(texts.relatorioCalagemCabecalhoCalcario()));
    cabecalho2.append(itemHeaderTabelaUnidadeAbaixo(u"PRNT"_s));
    cabecalho2.append(itemHeaderTabelaUnidadeAbaixo(texts.relatorioCalagemCabecalhoDose()));
    // The total column's header carries the analysed area, and it is blank when the area is
    // unknown.
    cabecalho2.append(itemHeaderTabelaUnidadeAbaixo(texts.relatorioCalagemCabecalhoTotal(duasCasas(a.area, locale))));
    tabela2->addHeader(headerRow(cabecalho2));
    // An unknown or non-finite area counts as 0, so the total column shows 0.00 kg rather than a
    // blank.
    const double area = numero(a.area).value_or(0);
    const auto linhaDose = [&](const QString& rotulo, const std::optional<CalcarioApi>& calcario, double dose) {
        // A zero, negative or non-finite dose adds no row. A recommendation with a single lime
        // therefore prints one row, and with neither lime only the header remains.
        if (!(std::isfinite(dose) && dose > 0))
            return;
        QList<ReportBlockPtr> cells;
        cells.append(itemBodyTabela(rotuloCalcario(calcario, rotulo, texts)));
        cells.append(itemBodyTabela(duasCasas(calcario ? calcario->prnt : std::nullopt, locale)));
        cells.append(itemBodyTabela(DoubleFormat::toFormatWithFixedTwoDecimals(dose, locale) + u" kg/ha"_s));
        // For example, 2000 kg/ha over 12.5 ha totals 25000 kg.
        cells.append(itemBodyTabela(DoubleFormat::toFormatWithFixedTwoDecimals(dose * area, locale) + u" kg"_s));
        ReportTable::Row row = bodyRow(cells);
        // Overrides whatever background bodyRow gave the row.
        row.background = QColor();
        tabela2->addRow(row);
    };
    linhaDose(texts.relatorioCalcarioCalcitico(), e.calcitico, e.doseCalcitico);
    linhaDose(texts.relatorioCalcarioDolomitico(), e.dolomitico, e.doseDolomitico);
    doc.add(tabela2);
    // The note appears only when the method label equals the base-balance label in the language in
    // force. A label given in another language skips it.
    if (e.metodo == texts.tipoCalagemEquilibrioBases()) {
        doc.add(ReportSpace::make(10));
        doc.add(texto(texts.relatorioCalagemNotaEquilibrio(duasCasas(e.elevaCa, locale), duasCasas(e.elevaMg, locale)),
                      12));
    }

    // The ratios.
    const QString pct = u"%"_s;
    doc.add(ReportSpace::make(20));
    doc.add(itemResult(texts.relatorioSecaoRelacoesNutrientes()), true);
    // Each scale passes hi before lo: Ca/Mg is banded 3 to 4 and Ca/K 8 to 16. The ratios carry no
    // unit.
    doc.add(metade(escalaWidget(u"Ca/Mg"_s, 4, 3, a.getRelCaMg(), {}, locale),
                   escalaWidget(u"Ca/K"_s, 16, 8, a.getRelCaK(), {}, locale)));
    doc.add(metade(escalaWidget(u"Mg/K"_s, 6, 3, a.getRelMgK(), {}, locale),
                   escalaWidget(u"(Ca+Mg)/K"_s, 25, 17, a.getRelCaMgK(), {}, locale)));
    // This band's ends come from RelacaoKRaiz's shared limits, and the nullptr leaves the right
    // half empty.
    doc.add(metade(escalaWidget(u"K/raiz(Ca+Mg)"_s, RelacaoKRaiz::kAte, RelacaoKRaiz::kDe,
                                    a.getRelKRMgCa(), {}, locale), nullptr));

    // Page 2: CTC, base saturation and the shares. Ratios that did not fit
    // on the first page (a professional block, the base-balance note) open
    // the second, above these.
    doc.startOnPage(2);
    doc.add(itemResult(texts.relatorioSecaoCtcTotal()), true);
    // V% and the shares print "%" after their numbers, while CTC has no unit.
    doc.add(metade(escalaWidget(u"CTC"_s, 25, 10, a.getCTC(), {}, locale),
                   escalaWidget(u"V%"_s, 75, 65, a.getV(), pct, locale)));
    doc.add(ReportSpace::make(20));
    doc.add(itemResult(texts.relatorioSecaoParticipacaoCtc()), true);
    doc.add(metade(escalaWidget(u"Ca"_s, 65, 50, a.pCa(), pct, locale),
                   escalaWidget(u"Mg"_s, 20, 10, a.pMg(), pct, locale)));
    doc.add(ReportSpace::make(5));
    doc.add(metade(escalaWidget(u"K"_s, 5, 3, a.pK(), pct, locale),
                   escalaWidget(u"H+Al"_s, 30, 0, a.pHAl(), pct, locale)));
    doc.add(ReportSpace::make(5));
    doc.add(metade(escalaWidget(u"Na"_s, 7, 0, a.pNa(), pct, locale), nullptr));
    // The warning at the foot of the page, 50 pt above the margin.
    if (showsWarning(profissional.paraRelatorio())) {
        // Only the box width and text size are set here; the other WarningStyle fields keep their
        // defaults.
        WarningStyle estilo;
        estilo.boxWidth = 350;
        estilo.textSize = 11;
        QList<ReportBlockPtr> pe;
        pe.append(warning(texts.relatorioCalagemAvisoTexto(), estilo, texts));
        pe.append(ReportSpace::make(50));
        doc.addAtPageBottom(ReportColumn::make(pe));
    }
    return doc.toPdf();
}

QCoro::Task<QString> PdfCalagem::load(Entrada entrada)
{
    // Held for the whole report: a change of language meanwhile does not pull
    // the texts away under it.
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    // Without a catalogue there is no language to draw in, and the throw comes before any file is
    // written.
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    // The profile's personalizarRelatorio flag is passed on to ReportLogo::load together with a
    // square box of kLogoSide.
    const ProfissionalApi profissional = ProfissionalRepository().selectById();
    const bool personalizado = profissional.personalizarRelatorio;
    const QSizeF caixaLogo(RecommendationBlocks::kLogoSide, RecommendationBlocks::kLogoSide);
    // Drawing waits for the logo load to finish, so desenhar receives the image that was loaded.
    const QImage logo = co_await ReportLogo::load(personalizado, caixaLogo);
    const QByteArray pdf = desenhar(entrada, profissional, logo, *texts);
    const QString campo = entrada.analise.campo ? entrada.analise.campo->nome : QString();
    // The file name joins the localized report name with the field's name, which is empty when the
    // analysis has no field. The saved path is the task's result.
    co_return co_await ReportOutput::save(ReportOutput::nome(texts->relatorioCalagemArquivoPdf(), campo), pdf);
}
