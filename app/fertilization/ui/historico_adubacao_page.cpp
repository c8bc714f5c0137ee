/*
 * Shows the fertilization history as a two-page stack: a centred spinner while the controller is
 * loading, and the record list once it is not, with a floating add button. The controller does the
 * loading and emits changed, which reruns render. A language change calls the controller's montar.
 */
#include "fertilization/ui/historico_adubacao_page.h"

#include "common/async.h"
#include "fertilization/ui/historico_adubacao_controller.h"
#include "fertilization/ui/item_adubacao_row.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/progress_spinner.h"
#include "kit/record_list_view.h"
#include "l10n/localizations.h"

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HistoricoAdubacaoPage::HistoricoAdubacaoPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HistoricoAdubacaoController(this)), m_stack(new QStackedWidget),
      m_list(new RecordListView)
{
    setObjectName(u"historicoAdubacaoPage"_s);
    setAppBar(new AppBarApp);
    auto* spinnerHost = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerHost);
    spinnerLayout->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
    m_list->setObjectName(u"historicoAdubacaoLista"_s);
    m_stack->addWidget(spinnerHost);
    m_stack->addWidget(m_list);
    setBody(m_stack);
    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"historicoAdubacaoAdicionar"_s);
    // The add button and the empty-list action both start the same coroutine through Async::start,
    // so the click handler returns at once.
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addAdubacao(this)); });
    setFloatingActionButton(add);
    // This is connected before initController runs, so a changed signal emitted during the first
    // load already reaches render.
    connect(m_controller, &HistoricoAdubacaoController::changed, this, &HistoricoAdubacaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] { m_controller->montar(); });
    // This first render runs before any load starts. carregando is still false, so the list page
    // shows the controller's empty itens.
    render();
    m_controller->initController(this);
}

void HistoricoAdubacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a loaded catalogue nothing is updated, not even the title.
    if (!texts)
        return;
    appBar()->setTitle(texts->adubacaoHistoricoTitulo());
    if (m_controller->carregando) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_list->setEmptyMessage(texts->adubacaoHistoricoListaVazia(), [this] { Async::start(m_controller->addAdubacao(this)); });
    // itens is copied so the row-builder lambda owns its list, unaffected by later reloads that
    // replace the controller's.
    const QList<ItemAdubcao> itens = m_controller->itens;
    m_list->setRecords(int(itens.size()), [itens](int i) { return ItemAdubacaoRow::card(itens.at(i)); },
                       m_controller->naoLidas());
    m_stack->setCurrentIndex(1);
}
