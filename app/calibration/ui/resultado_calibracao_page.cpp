/*
 * Shows the outcome of one sprayer calibration as a scrolling page of cards and offers a PDF of
 * it. The constructor turns the calibration into a SprayerResult once. render builds every widget
 * from that result and runs again on each language change, so translated texts update without
 * recomputing anything. Each helper in the anonymous namespace returns one styled piece (section
 * title, parameter card, result row, adjustment card, bar chart), and render stacks them in order.
 * generatePdf shares the m_writing flag with render, so the PDF button stays disabled across a
 * rebuild while a report is being written.
 */
#include "calibration/ui/resultado_calibracao_page.h"

#include "calibration/relatorio_calibracao.h"
#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "common/async.h"
#include "common/double_format.h"
#include "report/ui/report_action.h"
#include "common/ui/nav.h"
#include "kit/action_button.h"
#include "kit/kit_metrics.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Formats with two decimals, or gives the no-value dash when the optional is empty; one() below
// does the same with one decimal.
QString two(std::optional<double> v)
{
    return v ? DoubleFormat::toFormatWithFixedTwoDecimals(*v) : DoubleFormat::kNoValue;
}
QString one(std::optional<double> v)
{
    return v ? DoubleFormat::toFormatWithOneDecimal(*v) : DoubleFormat::kNoValue;
}

// The bar chart of the page: a 100-high track per reading, bars of 80 ×
// flow / largest flow, the mean as a dashed line.
class FlowChart : public QWidget {
public:
    // The minimum width gives each reading an 8-px slot plus 4 px of margin on each side, so 3
    // readings need 32 px and the enclosing scroll area scrolls once the readings outgrow the
    // panel.
    explicit FlowChart(const SprayerResult& r) : m_r(r)
    {
        setObjectName(u"graficoVazao"_s);
        setFixedHeight(112);
        setMinimumWidth(int(m_r.leituras.size()) * 8 + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double base = 106;
        // Each slot paints its faint track first and the bar over it only when the reading has a
        // flow, so a reading without one still shows an empty slot.
        for (int i = 0; i < m_r.leituras.size(); ++i) {
            // Slot i starts at 4 + 8i and the 4-px bar sits 2 px into it, so readings 0, 1 and 2
            // draw at x 6, 14 and 22.
            const double x = 4 + i * 8 + 2;
            p.fillRect(QRectF(x, base - 100, 4, 100), Style::withAlpha(Style::textStrong, 26));
            const auto& l = m_r.leituras[i];
            if (l.vazao) {
                const double h = SprayerResult::altura(l.fracao, 80);
                // The bar uses the accent colour when the reading lies in its band and the error
                // colour otherwise.
                p.fillRect(QRectF(x, base - h, 4, h), l.inBand ? Style::accent : Style::error);
            }
        }
        // The mean line uses the same 80-px scale as the bars and spans every slot, from x 4 to 4
        // + 8n (28 for three readings).
        const double y = base - SprayerResult::altura(m_r.fracaoMedia, 80);
        const double right = 4 + m_r.leituras.size() * 8;
        QPen dash(Style::textMuted, 1.2);
        dash.setDashPattern({2, 2});
        p.setPen(dash);
        p.drawLine(QPointF(4, y), QPointF(right, y));
        QFont f = KitMetrics::font(10);
        p.setFont(f);
        p.setPen(Style::withAlpha(Style::textStrong, 128));
        // The label just above the line shows the mean from the statistics, or the dash when there
        // are none.
        p.drawText(QPointF(6, y - 3), two(m_r.estatistica ? std::optional(m_r.estatistica->media) : std::nullopt));
    }

private:
    SprayerResult m_r;
};

QWidget* sectionTitle(MaterialIcon::Code icon, const QString& text, const QColor& color = Style::accent)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 12, 0, 4);
    row->setSpacing(8);
    row->addWidget(SprayerWidgets::icon(icon, 22, color));
    row->addWidget(SprayerWidgets::label(text, 17, QFont::Bold, color), 1);
    return w;
}

QFrame* boxed(const QString& name, const QColor& background, const QColor& border)
{
    auto* f = new QFrame;
    f->setObjectName(name);
    // The #name selector keeps the background and border on this frame alone; QLabel derives from
    // QFrame, so a plain QFrame rule would also box every label inside.
    f->setStyleSheet(u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }"_s.arg(
        name, Style::css(background), Style::css(border)));
    return f;
}

// The value with its unit, or the dash when there is none.
QString withUnit(const QString& number, const QString& unit)
{
    // For example "12.50" with "L/ha" gives "12.50 L/ha", while the dash or an empty unit leaves
    // the number as it is.
    return number == DoubleFormat::kNoValue || unit.isEmpty() ? number : number + u' ' + unit;
}

// The line under a dash that names what is missing.
QLabel* faltaLine(const QString& text, int px)
{
    QLabel* l = SprayerWidgets::label(text, px, QFont::Medium, Style::errorText);
    // The fixed object name lets a lookup by name find every missing-input line on the page.
    l->setObjectName(u"faltaEntrada"_s);
    return l;
}

// A bordered card with the label stretching on the left and the unwrapped value on the right; the
// red missing line goes under both only when falta is not empty.
QWidget* paramCard(const QString& label, const QString& value, const QString& falta = {})
{
    QFrame* f = boxed(u"parametro"_s, Style::surface, Style::divider);
    auto* column = new QVBoxLayout(f);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->addWidget(SprayerWidgets::label(label, 15, QFont::Normal, Style::textBody), 1);
    QLabel* v = SprayerWidgets::label(value, 15, QFont::Bold, Style::textStrong);
    v->setWordWrap(false);
    row->addWidget(v);
    column->addLayout(row);
    if (!falta.isEmpty())
        column->addWidget(faltaLine(falta, 13));
    return f;
}

// Like paramCard but without a box and with an icon column. Only the label column stretches. A
// missing line goes on a second grid row across the label and value columns, so it lines up under
// the text and not under the icon.
QWidget* resultRow(MaterialIcon::Code icon, const QString& label, const QString& value, const QString& falta = {})
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(SprayerWidgets::icon(icon, 22, Style::accent), 0, 0);
    grid->addWidget(SprayerWidgets::label(label, 15, QFont::Normal, Style::textBody), 0, 1);
    QLabel* v = SprayerWidgets::label(value, 15, QFont::Bold, Style::textStrong);
    v->setWordWrap(false);
    grid->addWidget(v, 0, 2);
    grid->setColumnStretch(1, 1);
    if (!falta.isEmpty())
        grid->addWidget(faltaLine(falta, 13), 1, 1, 1, 2);
    return w;
}

// The tinted card of a recommended setting, with the value at 26 px so it stands out from the rows
// above it.
QWidget* adjustCard(const QString& title, const QString& value, const QString& falta = {})
{
    QFrame* f = boxed(u"ajuste"_s, Style::accentTint, Style::accentTintStrong);
    auto* column = new QVBoxLayout(f);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    column->addWidget(SprayerWidgets::label(title, 14, QFont::Medium, Style::accentDark));
    column->addWidget(SprayerWidgets::label(value, 26, QFont::Bold, Style::accentDark));
    if (!falta.isEmpty())
        column->addWidget(faltaLine(falta, 14));
    return f;
}

} // namespace

// A null calibration is replaced by an empty one, so m_resultado always has something to read.
// m_resultado can use m_calibracao here because the header declares m_calibracao first. The result
// is computed only here, and later language changes rebuild the widgets from it.
ResultadoCalibracaoPage::ResultadoCalibracaoPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_calibracao(calibracao ? std::move(calibracao) : std::make_shared<Calibracao>()),
      m_resultado(SprayerResult::of(*m_calibracao))
{
    setObjectName(u"resultadoCalibracaoPage"_s);
    setAppBar(new AppBarApp);
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ResultadoCalibracaoPage::render);
    render();
}

// Collects the text of every non-empty QLabel under the body, in findChildren order, and returns
// an empty list while there is no body.
QStringList ResultadoCalibracaoPage::texts() const
{
    QStringList out;
    if (body())
        for (QLabel* l : body()->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                out << l->text();
    return out;
}

// Builds a fresh scroll column on each call and hands it to setBody. When no catalogue is loaded
// it returns before touching anything, leaving the previous body and title in place.
void ResultadoCalibracaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    const SprayerResult& r = m_resultado;
    appBar()->setTitle(texts->calibracaoResultadoTitulo());

    QVBoxLayout* column = nullptr;
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(20, 8, 20, 20), 8);

    // 1. Parameters.
    column->addWidget(sectionTitle(MaterialIcon::settings, texts->calibracaoResultadoSecaoParametros()));
    // A value the calibration does not hold shows a dash and the step that gives it.
    using E = SprayerResult::Entrada;
    // Returns an empty string when the value exists, which paramCard and resultRow read as no
    // missing line.
    const auto falta = [&](bool tem, E entrada) { return tem ? QString() : SprayerResult::informe({entrada}, *texts); };
    column->addWidget(paramCard(texts->calibracaoResultadoVazaoDesejada(), withUnit(two(r.vazaoDesejada), u"L/ha"_s),
                                falta(r.vazaoDesejada.has_value(), E::vazaoDesejada)));
    column->addWidget(paramCard(texts->calibracaoResultadoVelocidade(), withUnit(two(r.velocidade), u"km/h"_s),
                                falta(r.velocidade.has_value(), E::velocidade)));
    column->addWidget(paramCard(texts->calibracaoResultadoEspacamento(), withUnit(two(r.espacamento), u"cm"_s),
                                falta(r.espacamento.has_value(), E::espacamento)));

    // 2. Current results.
    column->addWidget(sectionTitle(MaterialIcon::analytics, texts->calibracaoResultadoSecaoResultadosAtuais()));
    // The current flow can lack several entries at once, so its missing line comes from the
    // result's own list instead of from falta.
    column->addWidget(resultRow(MaterialIcon::water, texts->calibracaoResultadoVazaoAtual(),
                                withUnit(two(r.vazaoAtual), u"L/ha"_s), SprayerResult::informe(r.faltasVazaoAtual, *texts)));
    column->addWidget(resultRow(MaterialIcon::avTimer, texts->calibracaoResultadoPressaoAtual(),
                                withUnit(one(r.pressaoAtual), u"psi"_s), falta(r.pressaoAtual.has_value(), E::pressaoAtual)));
    // The current-constant row appears only in automatic mode and only when a constant is known;
    // manual calibrations skip it, with no dash.
    if (r.automatico && r.constante)
        column->addWidget(resultRow(MaterialIcon::pin, texts->calibracaoResultadoConstanteAtual(), one(r.constante)));

    // 3. Adjustments.
    column->addWidget(sectionTitle(MaterialIcon::tune, texts->calibracaoResultadoSecaoAjustes()));
    column->addWidget(adjustCard(texts->calibracaoResultadoNovaPressao(), withUnit(one(r.pressaoRecomendada), u"psi"_s),
                                 SprayerResult::informe(r.faltasPressaoRecomendada, *texts)));
    // In automatic mode the new-constant card always appears, either with the value or with the
    // dash and the entries it lacks; manual mode shows only the pressure card.
    if (r.automatico && r.constanteRecomendada)
        column->addWidget(adjustCard(texts->calibracaoResultadoNovaConstante(), one(r.constanteRecomendada)));
    else if (r.automatico)
        column->addWidget(adjustCard(texts->calibracaoResultadoNovaConstante(), DoubleFormat::kNoValue,
                                     SprayerResult::informe(r.faltasConstanteRecomendada, *texts)));

    // 4. The CV warning.
    if (r.cvAlto) {
        column->addWidget(sectionTitle(MaterialIcon::warning, texts->calibracaoResultadoRecomendacoes(), Style::errorText));
        QFrame* box = boxed(u"avisoCv"_s, Style::withAlpha(Style::error, 30), Style::withAlpha(Style::error, 90));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        row->addWidget(SprayerWidgets::icon(MaterialIcon::info, 22, Style::errorText), 0, Qt::AlignTop);
        // The warning text carries the coefficient of variation from the statistics, with two
        // decimals.
        row->addWidget(SprayerWidgets::label(texts->calibracaoResultadoAvisoCvAlto(two(r.estatistica->coeficienteVariacao)),
                                             14, QFont::Normal, Style::errorText),
                       1);
        column->addWidget(box);
    }

    // 5. Nozzle by nozzle.
    column->addWidget(sectionTitle(MaterialIcon::barChart, texts->calibracaoResultadoSecaoAnaliseBicos()));
    QFrame* panel = boxed(u"painelGrafico"_s, Style::surfaceDim, Style::divider);
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(10, 10, 10, 10);
    // With data, the chart sits in a scroll area without a vertical bar, so long runs of readings
    // scroll sideways. Without data, a centred no-data label takes its place.
    if (r.temDados()) {
        auto* chartScroll = new QScrollArea;
        chartScroll->setFrameShape(QFrame::NoFrame);
        chartScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        chartScroll->setFixedHeight(130);
        chartScroll->setStyleSheet(u"background: transparent;"_s);
        chartScroll->setWidget(new FlowChart(r));
        panelColumn->addWidget(chartScroll);
        auto* legend = new QHBoxLayout;
        auto* swatch = new QFrame;
        swatch->setFixedSize(18, 6);
        swatch->setStyleSheet(u"background: %1;"_s.arg(Style::css(Style::accent)));
        legend->addWidget(swatch);
        legend->addWidget(SprayerWidgets::label(texts->relatorioCalibracaoVazaoLMin(), 12, QFont::Normal, Style::textMuted), 1);
        panelColumn->addLayout(legend);
    } else {
        QLabel* none = SprayerWidgets::label(texts->relatorioCalibracaoSemDados(), 14, QFont::Normal, Style::textMuted);
        none->setObjectName(u"semDados"_s);
        none->setAlignment(Qt::AlignCenter);
        none->setFixedHeight(40);
        panelColumn->addWidget(none);
    }
    column->addWidget(panel);

    // One card per reading that has a volume. A reading marked substituir gets the red tint, the
    // warning icon and the replace label, and carries a matching dynamic property.
    for (const SprayerResult::Leitura& l : r.leiturasComVolume()) {
        const bool bad = l.substituir;
        QFrame* card = boxed(u"bicoCard"_s, bad ? Style::withAlpha(Style::error, 30) : Style::surface,
                             bad ? Style::withAlpha(Style::error, 90) : Style::divider);
        card->setProperty("substituir", bad);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(14, 8, 14, 8);
        row->setSpacing(10);
        row->addWidget(SprayerWidgets::icon(bad ? MaterialIcon::warning : MaterialIcon::checkCircle, 22,
                                            bad ? Style::errorText : Style::accent));
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        // The position is zero-padded to two digits, so nozzle 3 reads "03".
        text->addWidget(SprayerWidgets::label(
            texts->calibracaoResultadoBico(u"%1"_s.arg(l.posicao, 2, 10, QChar(u'0'))), 15, QFont::DemiBold, Style::textStrong));
        // A reading with no flow shows "0.00" rather than the dash, while a missing deviation
        // still shows the dash.
        text->addWidget(SprayerWidgets::label(
            texts->calibracaoResultadoVazaoVariacao(l.vazao ? two(l.vazao) : u"0.00"_s, two(l.desvio)), 13,
            QFont::Normal, Style::textMuted));
        row->addLayout(text, 1);
        if (bad)
            row->addWidget(SprayerWidgets::label(texts->relatorioCalibracaoSubstituir(), 14, QFont::Bold, Style::errorText));
        column->addWidget(card);
    }

    column->addSpacing(12);
    m_pdf = new QPushButton(MaterialIcon::icon(MaterialIcon::pictureAsPdf, 20, Style::accent),
                            texts->calibracaoResultadoGerarPdf());
    m_pdf->setObjectName(u"gerarPdf"_s);
    m_pdf->setCursor(Qt::PointingHandCursor);
    m_pdf->setMinimumHeight(44);
    // m_pdf is rebuilt on each render and starts disabled while m_writing is set, so a language
    // change during a write does not re-enable it.
    m_pdf->setEnabled(!m_writing);
    m_pdf->setStyleSheet(u"QPushButton { background: %1; color: %2; border: 1px solid %2; border-radius: 8px;"
                         " font-weight: 600; padding: 0 18px; } QPushButton:disabled { color: %3; border-color: %3; }"_s.arg(
                             Style::css(Style::surface), Style::css(Style::accent), Style::css(Style::textDisabled)));
    // The click only starts the coroutine, so the slot returns while generatePdf keeps running.
    connect(m_pdf, &QPushButton::clicked, this, [this] { Async::start(generatePdf()); });
    column->addWidget(m_pdf, 0, Qt::AlignHCenter);
    // The close button pops this page off the navigation stack.
    m_close = new ActionButton(texts->calibracaoResultadoFecharRelatorio(), [this] { Nav::pop(this); });
    column->addWidget(m_close);
    column->addStretch();
    setBody(scroll);
}

// Returns at once if a write is already running, marks the operation busy, then waits for
// ReportAction::run to generate the report from the calibration.
QCoro::Task<> ResultadoCalibracaoPage::generatePdf()
{
    if (m_writing)
        co_return;
    // The button stays disabled while the report is written, so two clicks
    // never write the same file at once.
    Operation op(
        this, this,
        [this](bool on) {
            // The busy callback is the one place that sets m_writing, keeping the flag and the
            // button in step; m_pdf is checked because render may not have built it yet.
            m_writing = on;
            if (m_pdf)
                m_pdf->setEnabled(!on);
        },
        u"Erro ao gerar relatório de calibração"_s, [](std::exception_ptr) { return t().relatorioCalibracaoErroGerar(); });
    op.setBusy(true);
    // The generator captures its own copy of the shared pointer, so the calibration stays alive
    // for as long as the generator is held.
    CalibracaoPtr calibracao = m_calibracao;
    const ReportAction::Generator gerar = [calibracao] { return RelatorioCalibracao::gerar(calibracao); };
    QCoro::Task<bool> acao = ReportAction::run(this, gerar, t().relatorioCalibracaoErroGerar(),
                                               u"Erro ao gerar relatório de calibração"_s);
    co_await acao;
}
