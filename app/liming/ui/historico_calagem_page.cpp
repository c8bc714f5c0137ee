/*
 * Shows the liming history as a stack of two widgets: a spinner with a caption while loading, and
 * a RecordListView once loading is over. The constructor builds both once and starts the
 * controller's initialisation. render runs on every changed signal and language switch. It updates
 * the texts, swaps the current widget and, after loading, refills the list. The floating button
 * and the list's empty message both start a new liming.
 */
#include "liming/ui/historico_calagem_page.h"

#include "common/async.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/progress_spinner.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/card_historico_calagem.h"
#include "liming/ui/historico_calagem_controller.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HistoricoCalagemPage::HistoricoCalagemPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HistoricoCalagemController(this)), m_stack(new QStackedWidget),
      m_loading(new QWidget), m_loadingText(new QLabel), m_list(new RecordListView)
{
    setObjectName(u"historicoCalagemPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);

    m_loading->setObjectName(u"historicoCalagemCarregando"_s);
    auto* layout = new QVBoxLayout(m_loading);
    layout->addStretch(1);
    layout->addWidget(new ProgressSpinner(m_loading), 0, Qt::AlignCenter);
    m_loadingText->setFont(KitMetrics::font(14));
    m_loadingText->setStyleSheet(Style::textColorCss(Style::textMuted));
    layout->addWidget(m_loadingText, 0, Qt::AlignCenter);
    layout->addStretch(1);
    m_list->setObjectName(u"historicoCalagemLista"_s);
    m_list->setTopRoom(8);
    // Both children stay in the stack for the page's life; render only picks which one is current.
    m_stack->addWidget(m_loading);
    m_stack->addWidget(m_list);
    setBody(m_stack);

    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"adicionarCalagem"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addCalagem(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &HistoricoCalagemController::changed, this, &HistoricoCalagemPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HistoricoCalagemPage::render);
    Async::start(m_controller->initController(this));
}

void HistoricoCalagemPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calagemHistoricoTitulo());
    // The button's label is set on every render so it follows the language.
    if (auto* add = qobject_cast<FloatingActionButtonApp*>(floatingActionButton()))
        add->setLabel(texts->calagemHistoricoBotaoAdicionar());
    m_loadingText->setText(texts->calagemHistoricoCarregando());
    // While loading, the list is left untouched and hidden behind the spinner.
    if (m_controller->loading()) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    m_list->setEmptyMessage(texts->calagemHistoricoListaVazia(), [this] { Async::start(m_controller->addCalagem(this)); });
    // The card factory captures a copy, so cards built later see the same records even if the
    // controller's list changes.
    const QList<Calagem> calagens = m_controller->calagens();
    const int n = int(calagens.size());
    // The list gets the count and a factory for card i of n. Each card's open and delete taps
    // carry their own copy of the record. The number of records left out is passed alongside.
    m_list->setRecords(n, [this, calagens, n](int i) {
        const Calagem c = calagens.at(i);
        return CardHistoricoCalagem::card(
            c, i, n, [this, c] { Async::start(m_controller->onTapAbrirCalagem(this, c)); },
            [this, c] { Async::start(m_controller->onTapDelete(this, c)); });
    }, m_controller->calagens().leftOut());
    m_stack->setCurrentWidget(m_list);
}
