/*
 * Lists a calibration's collections as cards. Each card has a circle with the mean rate in L/ha, a
 * summary of counted readings, what the rate still lacks, and one bar per reading. The controller
 * owns the calibration. Its changed signal and a language change both re-render, and both are
 * connected before initController so its first emission draws the list. A tap opens the readings
 * page for that collection by its position in the calibration's list, and each card's menu deletes
 * it.
 */
#include "calibration/ui/coleta_bicos_page.h"

#include "calibration/sprayer_result.h"
#include "calibration/ui/coleta_bicos_controller.h"
#include "calibration/ui/sprayer_widgets.h"
#include "common/async.h"
#include "common/double_format.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Diameter of the rate circle, in pixels.
constexpr int kTaxa = 60;
// Height of each bar's grey track, in pixels.
constexpr double kTrilha = 40;

// One small bar per reading: a grey track 40 high, a blue bar of 35 × rate /
// the highest rate; six pixels apart, closer when the card is narrower.
void desenhaBarras(QPainter& p, const QRectF& r, const QList<std::optional<double>>& rates)
{
    // max stays 0 when no reading has a rate, and then no blue bar is drawn.
    double max = 0;
    for (const auto& rate : rates)
        if (rate)
            max = std::max(max, *rate);
    // For example, 10 rates on a 40-wide rect give a step of min(6, 4) = 4, bars 2 wide starting
    // at 1, 5, 9, and so on; on a wide card the step stays 6.
    const double passo = rates.isEmpty() ? 6 : std::min(6.0, r.width() / double(rates.size()));
    // Bars are half a step wide but never thinner than one pixel.
    const double largura = std::max(1.0, passo / 2);
    for (int i = 0; i < rates.size(); ++i) {
        const QRectF track(r.left() + i * passo + passo / 4, r.top(), largura, kTrilha);
        p.fillRect(track, Style::divider);
        if (rates[i] && max > 0) {
            // For example, rates 200 and 100 give heights 35 and 17.5, drawn upward from the
            // track's bottom.
            const double h = 35 * *rates[i] / max;
            p.fillRect(QRectF(track.x(), track.bottom() - h, largura, h), Style::info);
        }
    }
}

} // namespace

ColetaBicosPage::ColetaBicosPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ColetaBicosController(this)), m_list(new RecordListView)
{
    setObjectName(u"coletaBicosPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"coletaBicosAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this,
            [this] { Async::start(m_controller->addEditColeta(this, std::nullopt)); });
    setFloatingActionButton(add);
    connect(m_controller, &ColetaBicosController::changed, this, &ColetaBicosPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ColetaBicosPage::render);
    m_controller->initController(std::move(calibracao));
}

void ColetaBicosPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoColetaBicosTitulo());
    const Calibracao& c = *m_controller->calibracao;
    m_list->setEmptyMessage(texts->calibracaoColetaBicosVazia());
    // The collections shown, with their places in the calibration's list.
    QList<std::pair<int, ColetaPtr>> coletas;
    for (int i = 0; i < c.coletas.size(); ++i)
        if (c.coletas[i])
            coletas.append({i, c.coletas[i]});
    // The shared pointer is captured by value, so every row lambda holds its own reference to the
    // calibration.
    const CalibracaoPtr calibracao = m_controller->calibracao;
    // The collections of the calibration in memory: no read left any out here.
    m_list->setRecords(int(coletas.size()), [this, coletas, calibracao](int k) {
        const auto& [i, coleta] = coletas.at(k);
        RecordCard card;
        card.padding = {16, 10, 8, 10};
        card.gap = 14;
        card.lineSpacing = 6;
        card.hover = Style::accentWash;
        const int posicao = i;
        card.onTap = [this, posicao] { Async::start(m_controller->addEditColeta(this, posicao)); };
        // The mean rate, or a dash and, under the summary, what it lacks.
        const SprayerResult::Taxa taxa = SprayerResult::taxa(*calibracao, coleta);
        // Without a rate the circle shows kNoValue alone; with one, it shows two decimals and the
        // unit.
        const QString valor =
            taxa.valor ? DoubleFormat::toFormatWithFixedTwoDecimals(*taxa.valor) : DoubleFormat::kNoValue;
        const bool unidade = taxa.valor.has_value();
        RecordCard::Span circulo = RecordCard::drawing(QSize(kTaxa, kTaxa), [valor, unidade](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(Style::accent);
            p.drawEllipse(r);
            // The no-value text is drawn at size 22. A number longer than six characters, such as
            // 1234.56 with seven, is drawn at 10, and shorter numbers at 12.
            p.setFont(KitMetrics::fontAt(!unidade ? 22 : valor.size() > 6 ? 10 : 12, QFont::Bold));
            p.setPen(Style::onAccent);
            p.drawText(r, Qt::AlignCenter, unidade ? valor + u"\nL/ha"_s : valor);
        });
        // The span's text is the one-line form of what the circle paints.
        circulo.text = unidade ? valor + u" L/ha"_s : valor;
        card.leading << circulo;
        card.lines << RecordCard::spans(
            {RecordCard::text(m_controller->resumo(*coleta), {15, QFont::Medium, Style::textStrong}, 1)});
        // An empty informe means nothing is missing, so no red line is added.
        const QString falta = SprayerResult::informe(taxa.faltas, t());
        if (!falta.isEmpty())
            card.lines << RecordCard::spans({RecordCard::text(falta, {13, QFont::DemiBold, Style::errorText}, 1)});
        QList<std::optional<double>> rates;
        bool anyRate = false;
        for (const ValorColetaPtr& v : coleta->valores) {
            // A null reading still adds a slot, so each bar lines up with its reading's position.
            rates.append(v ? v->getVazaoLitrosHectare(*calibracao) : std::nullopt);
            anyRate = anyRate || rates.last().has_value();
        }
        // When no reading has a rate, the bar line is left out entirely.
        if (anyRate) {
            RecordCard::Span barras = RecordCard::drawing(
                QSize(0, int(kTrilha)), [rates](QPainter& p, const QRectF& r) { desenhaBarras(p, r, rates); });
            barras.stretch = 1;
            card.lines << RecordCard::spans({barras});
        }
        RecordCard::Button menu;
        menu.name = u"coletaCardMenu"_s;
        // The delete captures the position at this render; the next render rebuilds the menu with
        // current positions.
        menu.menu = {{t().excluir(), [this, posicao] { Async::start(m_controller->deleteColeta(this, posicao)); }, MaterialIcon::deleteIcon}};
        card.buttons << menu;
        return card;
    }, 0);
    // A collection without readings has no bars.
    m_list->setUniformHeights(false);
}
