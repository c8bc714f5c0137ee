/*
 * Two list pages show saved lime-spreader calibrations, one for the tray method and one for the
 * total-collection method. Both are built the same way: `montar` sets up the frame, the page owns
 * a controller and a `RecordListView`, and `render` redraws the list whenever the controller's
 * `changed` or the localization's `changed` signal fires. The controller is started once, on the
 * first `showEvent`. `render` copies the controller's items and gives the list a count plus a
 * builder that turns item `i` into a card on demand. Taps on a card, on "+" or on the empty-list
 * action each start one of the controller's coroutines through `Async::start`.
 */
#include "calibration/ui/historico_calcario_pages.h"

#include "calibration/ui/historico_calcario_controllers.h"
#include "calibration/ui/lime_spreader_history_card.h"
#include "common/async.h"
#include "common/double_format.h"
#include "kit/floating_action_button_app.h"
#include "kit/record_list_view.h"
#include "l10n/localizations.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace {

// Formats an optional number with a locale-aware pattern in the current catalogue's locale. The
// unit is appended with no separator, so callers pass it with its own leading space.
QString numero(const std::optional<double>& value, const char* pattern, const QString& unit)
{
    // An absent value gives an empty string, which the history card then shows as "-".
    if (!value)
        return QString();
    return DoubleFormat::format(*value, pattern, t().localeName()) + unit;
}

// The list page's frame: the list, "+" and the first load when first shown.
template<typename Page, typename Controller>
void montar(Page* page, Controller* controller, RecordListView* list, const QString& name)
{
    page->setObjectName(name);
    page->setAppBar(new AppBarApp);
    page->setBody(list);
    auto* add = new FloatingActionButtonApp;
    // Appending to the page's name gives the button a distinct name per page, e.g.
    // "historicoCalcarioBandejaPageAdicionar".
    add->setObjectName(name + u"Adicionar"_s);
    // Using `page` as the context object drops the connection when the page is destroyed. The
    // coroutine is started but not awaited, so the click handler returns at once.
    QObject::connect(add, &QAbstractButton::clicked, page,
                     [page, controller] { Async::start(controller->addCalibracao(page)); });
    page->setFloatingActionButton(add);
}

} // namespace

HistoricoCalcarioBandejaPage::HistoricoCalcarioBandejaPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HistoricoCalcarioBandejaController(this)), m_list(new RecordListView)
{
    montar(this, m_controller, m_list, u"historicoCalcarioBandejaPage"_s);
    // A card has as many lines of masses as its weighing needs.
    m_list->setUniformHeights(false);
    // Any change in the controller's data rebuilds every card.
    connect(m_controller, &HistoricoCalcarioBandejaController::changed, this, &HistoricoCalcarioBandejaPage::render);
    // A language switch redraws the title, the empty message and every caption in the new
    // catalogue.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HistoricoCalcarioBandejaPage::render);
    // Until a catalogue is loaded, `render` returns early. The localization `changed` connection
    // fills the page in later.
    render();
}

void HistoricoCalcarioBandejaPage::showEvent(QShowEvent* event)
{
    ScaffoldApp::showEvent(event);
    // `m_loaded` makes `initController` run only on the first show, not each time the page comes
    // back into view.
    if (!m_loaded) {
        m_loaded = true;
        m_controller->initController(this);
    }
}

void HistoricoCalcarioBandejaPage::render()
{
    // Every string below comes from `t()`, so nothing is drawn without a catalogue.
    if (!LocalizationScope::instance().catalogue())
        return;
    appBar()->setTitle(t().historicoBandejaTitulo());
    m_list->setEmptyMessage(t().calcarioTotalHistoricoListaVazia(), [this] { Async::start(m_controller->addCalibracao(this)); });
    // The builder captures this copy, so cards built later still reflect the items as they were at
    // this render, even if the controller's list changes before the next one.
    const QList<CalibracaoCalcarioBandejaApi> itens = m_controller->itens;
    m_list->setRecords(int(itens.size()), [this, itens](int i) {
        const CalibracaoCalcarioBandejaApi& c = itens.at(i);
        const QString kgHa = u" kg/ha"_s;
        // Only a positive difference gets an explicit "+". A negative one carries the minus from
        // formatting, and zero gets no sign. For example, 150 gives "+150 kg/ha".
        const QString diferenca = c.diferenca ? (*c.diferenca > 0 ? u"+"_s : QString()) +
                                                    numero(c.diferenca, "#,##0", kgHa)
                                              : QString();
        // The first row is headed by the dosage title and holds intended dose, current map dose
        // and difference. The second row has no heading and holds width, length and speed.
        const QList<LimeSpreaderHistoryCard::Row> rows = {
            {t().dosagem(),
             {{t().dosagemPretendida(), numero(c.dosagem, "#,##0", u" Kg/ha"_s)},
              {t().gridMapaAtual(), numero(c.dosagemAtual, "#,##0", kgHa)},
              {t().diferenca(), diferenca}}},
            {std::nullopt,
             {{t().larguraCm(), numero(c.largura, "#,##0.00", u" cm"_s)},
              {t().comprimentoCm(), numero(c.comprimento, "#,##0.00", u" cm"_s)},
              {t().velocidade(), numero(c.velocidade, "#,##0.00", u" Km/h"_s)}}},
        };
        // The calibration is captured by value, so the tap opens the record this card was built
        // from.
        RecordCard card = LimeSpreaderHistoryCard::card(c.equipamento, rows, [this, c] {
            Async::start(m_controller->navToCalibracao(this, c));
        });
        QStringList chips;
        // Each collected mass becomes one unitless chip. `addChips` wraps them eight to a line.
        for (double peso : c.pesos)
            chips.append(numero(peso, "#,##0.00", QString()));
        LimeSpreaderHistoryCard::addChips(card, t().historicoBandejaPesosColetados(), chips);
        return card;
    }, m_controller->itens.leftOut());
}

HistoricoCalcarioTotalPage::HistoricoCalcarioTotalPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HistoricoCalcarioTotalController(this)), m_list(new RecordListView)
{
    montar(this, m_controller, m_list, u"historicoCalcarioTotalPage"_s);
    connect(m_controller, &HistoricoCalcarioTotalController::changed, this, &HistoricoCalcarioTotalPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HistoricoCalcarioTotalPage::render);
    render();
}

void HistoricoCalcarioTotalPage::showEvent(QShowEvent* event)
{
    ScaffoldApp::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_controller->initController(this);
    }
}

void HistoricoCalcarioTotalPage::render()
{
    if (!LocalizationScope::instance().catalogue())
        return;
    appBar()->setTitle(t().calcarioTotalHistoricoTitulo());
    m_list->setEmptyMessage(t().calcarioTotalHistoricoListaVazia(), [this] { Async::start(m_controller->addCalibracao(this)); });
    // As with the tray page, the builder works on a copy captured at render time.
    const QList<CalibracaoCalcarioTotalApi> itens = m_controller->itens;
    m_list->setRecords(int(itens.size()), [this, itens](int i) {
        const CalibracaoCalcarioTotalApi& c = itens.at(i);
        // The dose is a dose per hectare: "kg/ha", where the first version said "Kg".
        const QList<LimeSpreaderHistoryCard::Row> rows = {
            {std::nullopt,
             {{t().calcarioTotalHistoricoDosagem(),
               numero(c.dosagem, "#,##0.00", u" "_s + t().adubacaoResultadoUnidadeKgHa())},
              {t().calcarioTotalHistoricoFaixa(), numero(c.faixa, "#,##0.00", u" m"_s)},
              {t().calcarioTotalHistoricoPesoColeta(), numero(c.pesoColeta, "#,##0.00", u" kg"_s)}}},
            {std::nullopt,
             {{t().calcarioTotalHistoricoDistancia(), numero(c.distancia, "#,##0.00", u" m"_s)},
              {t().tempo(), numero(c.tempo, "#,##0.00", u" s"_s)},
              {t().velocidade(), numero(c.velocidade, "#,##0.00", u" "_s + t().calcarioTotalHistoricoUnidadeKmH())}}},
        };
        // Unlike the tray card, this card has a calculator icon as its leading element and no
        // chips.
        return LimeSpreaderHistoryCard::card(
            c.equipamento, rows, [this, c] { Async::start(m_controller->navToCalibracao(this, c)); },
            MaterialIcon::calculate);
    }, m_controller->itens.leftOut());
}
