/*
 * Lays out the sprayer calibration report as blocks added in order to one ReportDocument, which
 * flows them onto A4 pages and renders the PDF. desenhar takes every figure from an already
 * computed SprayerResult and the localized texts. gerar fetches the texts, computes that result
 * from the calibration, draws the PDF and hands the bytes to ReportOutput for saving. The header
 * closure puts the title block on page one only, and the footer closure builds the rule and the
 * page count for every page. Small builders in the anonymous namespace fix the fonts, sizes and
 * colours the sections share.
 */
#include "calibration/relatorio_calibracao.h"

#include "common/app_error.h"
#include "common/date_time_format.h"
#include "common/double_format.h"
#include "l10n/localizations.h"
#include "report/report_blocks.h"
#include "report/report_box.h"
#include "report/report_canvas.h"
#include "report/report_column.h"
#include "report/report_document.h"
#include "report/report_image.h"
#include "report/report_logo.h"
#include "report/report_metadata.h"
#include "report/report_output.h"
#include "report/report_row.h"
#include "report/report_rule.h"
#include "report/report_space.h"
#include "report/report_table.h"
#include "report/report_text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace RelatorioCalibracao {
namespace {

// These colours are shared by the chart, the statistic cards, the table rows and the markers. The
// light ones are used as header and row backgrounds.
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kLightGreen(0xE8, 0xF5, 0xE9);
const QColor kLightRed(0xFF, 0xEB, 0xEE);
const QColor kLightBlue(0xE3, 0xF2, 0xFD);
const QColor kGridGrey(0xBD, 0xBD, 0xBD);
const QColor kTrack(0xEE, 0xEE, 0xEE);
const QColor kDarkGrey(0x61, 0x61, 0x61);
const QColor kBlack(0, 0, 0);

// Numbers in the report's language; a value that does not exist is the dash.
struct Numbers {
    // The locale name handed to DoubleFormat for both precisions, so digits and separators follow
    // the report's language.
    QString locale;
    // Two decimals are used for rates, pressures and statistics. An empty optional yields
    // kNoValue, which callers compare against to leave the unit off.
    QString two(std::optional<double> v) const
    {
        return v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v, locale) : DoubleFormat::kNoValue;
    }
    QString one(std::optional<double> v) const
    {
        return v ? DoubleFormat::toFormatWithOneDecimal(*v, locale) : DoubleFormat::kNoValue;
    }
};

ReportBlockPtr titulo(const QString& text)
{
    return ReportText::make(text, ReportTextStyle::of(14, true));
}

ReportBlockPtr paragrafo(const QString& text)
{
    return ReportText::make(text, ReportTextStyle::of(12), Qt::AlignJustify);
}

// A section's title with its opening paragraph, so the title never stays
// alone at the foot of a page.
ReportBlockPtr secao(const QString& title, const QString& text)
{
    return ReportColumn::make(QList<ReportBlockPtr>{titulo(title), paragrafo(text)}, 6);
}

ReportBlockPtr legenda(const QString& text)
{
    return ReportText::make(text, ReportTextStyle::of(12));
}

ReportBlockPtr fonte(const QString& text, bool italicSmall = false)
{
    // The small italic form is 8 pt; the plain form is 10 pt. Both are dark grey.
    ReportTextStyle style = ReportTextStyle::of(italicSmall ? 8 : 10, false, kDarkGrey);
    if (italicSmall)
        style = style.withItalic();
    return ReportText::make(text, style);
}

ReportBlockPtr marcador(const QString& text, const QColor& color = kBlack)
{
    // A 14-wide canvas paints a dot of radius 2.5 centred at (4, 8), in the same colour as the
    // text beside it.
    auto dot = ReportCanvas::make(
        14,
        [color](QPainter& p, const QSizeF&) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QPointF(4, 8), 2.5, 2.5);
        },
        12.0);
    // The dot's entry gets weight 0 and a fixed 12.0 width. The text's entry gets weight 1 and no
    // width, 2 pt from the dot.
    return ReportRow::make({{dot, 0, 12.0}, {ReportText::make(text, ReportTextStyle::of(12, false, color)), 1, {}}}, 2);
}

ReportBlockPtr cabecalho(const QImage& icone, const AppLocalizations& texts, const QDateTime& emissao)
{
    // The issue date and time are formatted for the texts' locale and go into the third line of
    // the title column.
    const QString data = DateTimeFormat::toFormatddMMyyyyHHmm(emissao, texts.localeName());
    auto left = ReportColumn::make(
        QList<ReportBlockPtr>{ReportText::make(texts.relatorioCalibracaoCabecalhoTitulo(), ReportTextStyle::of(20, true)),
                              ReportText::make(texts.relatorioCalibracaoCabecalhoSubtitulo(),
                                               ReportTextStyle::of(11, false, kDarkGrey)),
                              ReportText::make(texts.relatorioCalibracaoCabecalhoDataEmissao(data),
                                               ReportTextStyle::of(10, false, kDarkGrey))},
        3);
    ReportBox::Style frame;
    frame.border = kGridGrey;
    frame.borderWidth = 1;
    frame.width = 70;
    frame.height = 70;
    frame.padding = QMarginsF(4, 4, 4, 4);
    frame.alignment = Qt::AlignCenter;
    // A null icon is replaced by a 62-pt space inside the same 70-pt frame, so the header keeps
    // its height either way.
    ReportBlockPtr logo = icone.isNull() ? nullptr : ReportImage::make(icone, 62, 62);
    auto box = ReportBox::make(logo ? logo : ReportSpace::make(62), frame);
    // The title column takes weight 1, and the frame takes a fixed 70.0 that matches frame.width.
    // The two are vertically centred, 10 pt apart, with 16 pt below before the body.
    auto row = ReportRow::make({{left, 1, {}}, {box, 0, 70.0}}, 10, Qt::AlignVCenter);
    return ReportColumn::make(QList<ReportBlockPtr>{row, ReportSpace::make(16)});
}

// The document calls this for every page with that page's number and the page count, so the footer
// reads page of count on each page.
ReportBlockPtr rodape(int page, int count, const AppLocalizations& texts)
{
    auto left = ReportText::make(QList<ReportText::Run>{
        {texts.relatorioCalibracaoRodapeGeradoPor(), ReportTextStyle::of(8)},
        {texts.relatorioCalibracaoRodapeAppNome(), ReportTextStyle::of(8, true)}});
    auto right = ReportText::make(texts.relatorioCalibracaoRodapePagina(QString::number(page), QString::number(count)),
                                  ReportTextStyle::of(8), Qt::AlignRight);
    // A 0.5-pt grey rule sits above a row of two equal-weight halves: the app credit on the left
    // and the right-aligned page text on the right.
    return ReportColumn::make(QList<ReportBlockPtr>{ReportRule::make(0.5, kGridGrey, {}, 2),
                                                    ReportRow::make({{left, 1, {}}, {right, 1, {}}})},
                              2);
}

// Draws one bar per reading on a light track, blue when in band and red otherwise, numbered from 1
// beneath. A grey line marks the mean fraction and a black base rule closes the chart. Without
// data, a centred notice replaces the chart.
ReportBlockPtr grafico(const SprayerResult& r, const AppLocalizations& texts)
{
    if (!r.temDados())
        return ReportText::make(texts.relatorioCalibracaoSemDados(), ReportTextStyle::of(12, false, kDarkGrey),
                                Qt::AlignCenter);
    const int n = int(r.leituras.size());
    const double w = SprayerResult::larguraColuna(n);
    // The readings, mean and width are copied so the painting closure holds its own values and
    // does not refer back to r.
    const QList<SprayerResult::Leitura> leituras = r.leituras;
    const double fracaoMedia = r.fracaoMedia;
    // 140 of track, 8 for the numbers, a gap of 2 and the 1 pt rule.
    return ReportCanvas::make(140 + 10 + 3, [leituras, fracaoMedia, w](QPainter& p, const QSizeF& size) {
        p.setRenderHint(QPainter::Antialiasing);
        // Each column is the bar width plus 2 pt on either side. The row of columns is centred in
        // the available width, or starts at 0 when it is wider.
        const double column = w + 4;
        const double total = column * leituras.size();
        const double x0 = std::max(0.0, (size.width() - total) / 2);
        QFont small = p.font();
        small.setPointSizeF(6);
        p.setFont(small);
        for (int i = 0; i < leituras.size(); ++i) {
            const double x = x0 + i * column + 2;
            p.fillRect(QRectF(x, 0, w, 140), kTrack);
            const SprayerResult::Leitura& l = leituras[i];
            if (l.vazao) {
                // Bar height comes from SprayerResult::altura with 120 as the scale, and the bar
                // grows up from the track bottom at y 140. A reading without flow leaves its track
                // empty.
                const double h = SprayerResult::altura(l.fracao, 120);
                QPainterPath bar;
                bar.addRoundedRect(QRectF(x, 140 - h, w, h), 2, 2);
                p.fillPath(bar, l.inBand ? kBlue : kRed);
            }
            p.setPen(kDarkGrey);
            // Labels sit in the 9-pt band just under the track. They are shifted back by the 2-pt
            // margin so they centre over their column.
            p.drawText(QRectF(x - 2, 141, column, 9), Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
        }
        // The mean line uses the same altura scale as the bars, so it lines up with bar tops of
        // that fraction.
        const double y = 140 - SprayerResult::altura(fracaoMedia, 120);
        p.setPen(QPen(kGridGrey, 1.2));
        p.drawLine(QPointF(x0, y), QPointF(x0 + total, y));
        p.setPen(QPen(kBlack, 1));
        // At 152.5, the 1-pt pen fills the last point of the 153-pt canvas.
        p.drawLine(QPointF(x0, 152.5), QPointF(x0 + total, 152.5));
    });
}

// A label sits over the value and its unit, centred in a rounded box 120 wide. The box border and
// the value take the card's colour.
ReportBlockPtr cartao(const QString& label, const QString& value, const QString& unit, const QColor& color)
{
    auto content = ReportColumn::make(
        QList<ReportColumn::Item>{{ReportText::make(label, ReportTextStyle::of(11, true)), Qt::AlignHCenter},
                                  {ReportText::make(QList<ReportText::Run>{{value, ReportTextStyle::of(14, true, color)},
                                                                            {u" "_s + unit, ReportTextStyle::of(10)}}),
                                   Qt::AlignHCenter}},
        4);
    ReportBox::Style style;
    style.border = color;
    style.borderWidth = 1.2;
    style.radius = 6;
    style.padding = QMarginsF(6, 8, 6, 8);
    style.width = 120;
    style.alignment = Qt::AlignHCenter | Qt::AlignTop;
    return ReportBox::make(content, style);
}

} // namespace

QByteArray desenhar(const Calibracao& c, const SprayerResult& r, const QImage& icone, const AppLocalizations& texts,
                    const QDateTime& emissao)
{
    // The formatter uses the same locale as the texts, so numbers match the language of the
    // labels.
    const Numbers fmt{texts.localeName()};
    ReportDocument doc(ReportPageFormat::a4(30));
    doc.setTitle(texts.relatorioCalibracaoCabecalhoTitulo());
    doc.setAuthor(QString::fromUtf8(ReportMetadata::kAuthor));
    // Both closures capture texts by reference. The caller's object outlives them because doc,
    // which holds the closures, is destroyed when this function returns.
    doc.setHeader([&texts, icone, emissao](int page, int) -> ReportBlockPtr {
        return page == 1 ? cabecalho(icone, texts, emissao) : nullptr;
    });
    doc.setFooter([&texts](int page, int count) { return rodape(page, count, texts); });
    (void)c;

    // 1. Collected values.
    doc.add(secao(texts.relatorioCalibracaoValoresColetados(), texts.relatorioCalibracaoTextoValoresColetados()));
    doc.add(ReportSpace::make(8));
    doc.add(legenda(texts.relatorioCalibracaoLegendaTabela1()), true);
    auto parametros = ReportTable::make({2, 3});
    parametros->setGrid(kGridGrey, 0.5);
    parametros->setCellPadding(6);
    parametros->addHeader({{ReportText::make(texts.relatorioCalibracaoParametrosOperacao(), ReportTextStyle::of(11, true)),
                            ReportText::make(texts.relatorioCalibracaoValores(), ReportTextStyle::of(11, true))},
                           kLightBlue});
    // A dash derived from the current rate names, after it, the inputs it lacks.
    auto linha = [&](const QString& label, const QString& value, const QList<SprayerResult::Entrada>& faltas = {}) {
        QList<ReportText::Run> valor{{value, ReportTextStyle::of(11, false, kBlue)}};
        if (value == DoubleFormat::kNoValue && !faltas.isEmpty())
            valor.append({u"  "_s + SprayerResult::informe(faltas, texts), ReportTextStyle::of(10, false, kRed)});
        parametros->addRow({{ReportText::make(label, ReportTextStyle::of(11)), ReportText::make(valor)}});
    };
    // A value the calibration cannot give is a dash, without a unit.
    const auto com = [](const QString& number, const QString& unit) {
        return number == DoubleFormat::kNoValue ? number : number + unit;
    };
    const QString lha = u" L/ha"_s;
    linha(texts.relatorioCalibracaoLinhaVazaoDesejada(), com(fmt.two(r.vazaoDesejada), lha));
    // The current flow, the flow difference and the recommended pressure pass their missing-input
    // lists, so a dash in those rows is followed by what it lacks.
    linha(texts.relatorioCalibracaoLinhaVazaoAtual(), com(fmt.two(r.vazaoAtual), lha), r.faltasVazaoAtual);
    linha(texts.relatorioCalibracaoLinhaDiferencaVazoes(), com(fmt.two(r.diferencaVazoes()), lha),
          r.faltasDiferencaVazoes);
    linha(texts.relatorioCalibracaoLinhaVelocidade(), com(fmt.two(r.velocidade), u" km/h"_s));
    linha(texts.relatorioCalibracaoLinhaEspacamento(), com(fmt.two(r.espacamento), u" cm"_s));
    linha(texts.relatorioCalibracaoLinhaPressaoAtual(), com(fmt.one(r.pressaoAtual), u" psi"_s));
    linha(texts.relatorioCalibracaoLinhaPressaoAjustar(), com(fmt.one(r.pressaoRecomendada), u" psi"_s),
          r.faltasPressaoRecomendada);
    // Only automatic systems get a constant row. The row shows the error text when r.constante is
    // false or empty. Otherwise it shows the recommended constant to one decimal, or a dash with
    // its missing inputs.
    if (r.automatico)
        linha(texts.relatorioCalibracaoLinhaConstanteAjustar(),
              r.constante ? fmt.one(r.constanteRecomendada) : texts.relatorioCalibracaoErro(),
              r.faltasConstanteRecomendada);
    doc.add(parametros);
    doc.add(fonte(texts.relatorioCalibracaoFonteTabela1()));
    doc.add(ReportSpace::make(16));

    // 2. Flow distribution.
    doc.add(secao(texts.relatorioCalibracaoAnaliseDistribuicao(), texts.relatorioCalibracaoTextoAnaliseDistribuicao()));
    doc.add(ReportSpace::make(8));
    doc.add(ReportColumn::make(QList<ReportBlockPtr>{legenda(texts.relatorioCalibracaoLegendaGrafico1()),
                                                     ReportSpace::make(6), grafico(r, texts), ReportSpace::make(4),
                                                     fonte(texts.relatorioCalibracaoFonteGrafico1(), true)}));
    doc.add(ReportSpace::make(r.automatico ? 20 : 40));

    // 4. Statistics.
    doc.add(secao(texts.relatorioCalibracaoAnaliseEstatistica(), texts.relatorioCalibracaoTextoAnaliseEstatistica()));
    doc.add(ReportSpace::make(10));
    // Without statistics, each card shows the dash with its unit.
    const std::optional<EstatisticaResultado>& e = r.estatistica;
    // Three fixed 120-wide cards are separated and flanked by four equal weight-1 spacers, which
    // share out the leftover width.
    doc.add(ReportRow::make(
        {{ReportSpace::make(0), 1, {}},
         {cartao(texts.relatorioCalibracaoMedia(), fmt.two(e ? std::optional(e->media) : std::nullopt), u"L/min"_s, kBlue),
          0, 120.0},
         {ReportSpace::make(0), 1, {}},
         {cartao(texts.relatorioCalibracaoDesvioPadrao(), fmt.two(e ? std::optional(e->desvioPadrao) : std::nullopt),
                 u"L/min"_s, kOrange),
          0, 120.0},
         {ReportSpace::make(0), 1, {}},
         {cartao(texts.relatorioCalibracaoCv(), fmt.two(e ? std::optional(e->coeficienteVariacao) : std::nullopt),
                 u"%"_s, kRed),
          0, 120.0},
         {ReportSpace::make(0), 1, {}}}));
    doc.add(ReportSpace::make(16));

    // 5. Nozzle performance.
    doc.add(secao(texts.relatorioCalibracaoDesempenhoBicos(), texts.relatorioCalibracaoTextoDesempenhoBicos()));
    doc.add(ReportSpace::make(8));
    doc.add(legenda(texts.relatorioCalibracaoLegendaTabela2()), true);
    // The same centred no-data notice as the chart stands in for the nozzle table.
    if (!r.temDados()) {
        doc.add(ReportText::make(texts.relatorioCalibracaoSemDados(), ReportTextStyle::of(12, false, kDarkGrey),
                                 Qt::AlignCenter));
    } else {
        auto bicos = ReportTable::make({1, 2, 2, 3});
        bicos->setGrid(kGridGrey, 0.5);
        bicos->setCellPadding(6);
        const auto head = [](const QString& s) {
            return ReportText::make(s, ReportTextStyle::of(11, true), Qt::AlignCenter);
        };
        bicos->addHeader({{head(texts.relatorioCalibracaoBico()), head(texts.relatorioCalibracaoVazaoLMin()),
                           head(texts.relatorioCalibracaoVariacao()), head(texts.relatorioCalibracaoStatus())},
                          kLightBlue});
        // Only readings with a collected volume get a row. A row is tinted red and reads replace
        // when l.substituir is set; otherwise it is green and reads adequate.
        for (const SprayerResult::Leitura& l : r.leiturasComVolume()) {
            const auto cell = [](const QString& s, const ReportTextStyle& style = ReportTextStyle::of(11)) {
                return ReportText::make(s, style, Qt::AlignCenter);
            };
            // A reading without flow shows a plain hyphen rather than kNoValue, and the deviation
            // is always followed by a percent sign.
            bicos->addRow({{cell(QString::number(l.posicao)), cell(l.vazao ? fmt.two(l.vazao) : u"-"_s),
                            cell(fmt.two(l.desvio) + u"%"_s),
                            cell(l.substituir ? texts.relatorioCalibracaoSubstituir() : texts.relatorioCalibracaoAdequado(),
                                 ReportTextStyle::of(11, true, l.substituir ? kRed : kGreen))},
                           l.substituir ? kLightRed : kLightGreen});
        }
        doc.add(bicos);
    }
    doc.add(fonte(texts.relatorioCalibracaoFonteTabela2()));
    doc.add(ReportSpace::make(16));

    // 6. Recommendations.
    doc.add(secao(texts.relatorioCalibracaoRecomendacoes(), texts.relatorioCalibracaoTextoRecomendacoes()));
    doc.add(ReportSpace::make(6));
    // Advice on a value that cannot be computed names what it lacks.
    const QString semPressao = SprayerResult::itens(r.faltasPressaoRecomendada, texts);
    doc.add(marcador(r.pressaoRecomendada ? texts.relatorioCalibracaoAjustarPressao(fmt.two(r.pressaoRecomendada))
                                          : texts.relatorioCalibracaoAjustarPressaoFalta(semPressao)));
    if (r.automatico) {
        // Three outcomes: a recommended constant gives its value; otherwise a present constant
        // lists what the recommendation lacks; with neither, the error text stays.
        QString constante = texts.relatorioCalibracaoAjustarConstante(texts.relatorioCalibracaoErro());
        if (r.constanteRecomendada)
            constante = texts.relatorioCalibracaoAjustarConstante(fmt.one(r.constanteRecomendada));
        else if (r.constante)
            constante = texts.relatorioCalibracaoAjustarConstanteFalta(
                SprayerResult::itens(r.faltasConstanteRecomendada, texts));
        doc.add(marcador(constante));
    }
    doc.add(marcador(texts.relatorioCalibracaoVerificarUniformidade()));
    // The CV advice reads e without a check, so it expects estatistica to be present whenever
    // cvAlto is set.
    if (r.cvAlto)
        doc.add(marcador(texts.relatorioCalibracaoSubstituirBicosCv(fmt.two(e->coeficienteVariacao)), kRed));
    doc.add(marcador(texts.relatorioCalibracaoNovaCalibracao()));
    doc.add(ReportSpace::make(16));

    // 7. Additional recommendations.
    doc.add(secao(texts.relatorioCalibracaoRecomendacoesAdicionais(), texts.relatorioCalibracaoTextoRecomendacoesAdicionais()));
    doc.add(ReportSpace::make(6));
    doc.add(marcador(texts.relatorioCalibracaoAcaoAdicional1()));
    doc.add(marcador(texts.relatorioCalibracaoAcaoAdicional2()));
    doc.add(marcador(texts.relatorioCalibracaoAcaoAdicional3()));
    doc.add(marcador(texts.relatorioCalibracaoAcaoAdicional4()));
    // Plain fixed-point text with a point, whatever the language.
    doc.add(marcador(r.pressaoRecomendada
                         ? texts.relatorioCalibracaoAcaoAdicional5(QString::number(*r.pressaoRecomendada, 'f', 2))
                         : texts.relatorioCalibracaoAcaoAdicional5Falta(semPressao)));
    if (r.cvAlto)
        doc.add(marcador(texts.relatorioCalibracaoAcaoAdicionalCvAlto(), kRed));
    doc.add(marcador(texts.relatorioCalibracaoAcaoAdicional6()));
    doc.add(ReportSpace::make(12));

    // 8. Conclusion.
    doc.add(paragrafo(texts.relatorioCalibracaoTextoConclusao()));
    // Pagination, headers and footers are rendered here, while texts is still alive, and the PDF
    // bytes are returned.
    return doc.toPdf();
}

// Throws StateError while no localization catalogue exists and AppError for a null calibration.
// Both checks happen before any drawing.
QCoro::Task<QString> gerar(CalibracaoPtr calibracao)
{
    const std::shared_ptr<const AppLocalizations> texts = LocalizationScope::instance().catalogue();
    if (!texts)
        throw StateError(u"Localizations context is not available yet."_s);
    if (!calibracao)
        throw AppError(u"Calibração ausente"_s);
    // The same result the result page rests on. Every figure and flag in the report comes from it.
    const SprayerResult resultado = SprayerResult::of(*calibracao);
    // The issue time is taken at this moment, in local time.
    const QByteArray pdf =
        desenhar(*calibracao, resultado, ReportLogo::appIcon(), *texts, QDateTime::currentDateTime());
    // Calibrations have no name: the day tells them apart.
    const QString nome = ReportOutput::nome(texts->relatorioCalibracaoNomeArquivoPdf(),
                                            calibracao->dataCriacao.isValid()
                                                ? calibracao->dataCriacao.toString(u"yyyy-MM-dd"_s)
                                                : QString());
    // The file name joins the localized PDF name with the creation day as yyyy-MM-dd, or with an
    // empty string when the date is invalid. The awaited save answers the path.
    co_return co_await ReportOutput::save(nome, pdf);
}

} // namespace RelatorioCalibracao
