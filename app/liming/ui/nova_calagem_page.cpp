/*
 * Shows the analyses to choose from and rebuilds the whole body on every render. The body is a
 * spinner while loading, and a message with an add action when there is nothing at all. Otherwise
 * it is a heading above a RecordListView of analysis cards. The floating button and both empty
 * messages start the add-analysis flow, which reloads the list once the form closes.
 */
#include "liming/ui/nova_calagem_page.h"

#include "common/async.h"
#include "farm/ui/card_analise.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "kit/record_list_view.h"
#include "l10n/localizations.h"
#include "liming/ui/nova_calagem_controller.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NovaCalagemPage::NovaCalagemPage(QWidget* parent) : ScaffoldApp(parent), m_controller(new NovaCalagemController(this))
{
    setObjectName(u"novaCalagemPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::canvas);
    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"adicionarAnalise"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addAnalise(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &NovaCalagemController::changed, this, &NovaCalagemPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaCalagemPage::render);
    // render runs before the load starts, so the spinner shows at once; the controller begins with
    // loading set.
    render();
    Async::start(m_controller->initController(this));
}

void NovaCalagemPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calagemNovaTitulo());
    // m_list points only at the list in the current body, and stays null while the spinner or the
    // message is shown.
    m_list = nullptr;
    if (m_controller->loading()) {
        auto* centre = new QWidget;
        centre->setObjectName(u"novaCalagemCarregando"_s);
        auto* layout = new QVBoxLayout(centre);
        layout->addWidget(new ProgressSpinner(centre), 0, Qt::AlignCenter);
        setBody(centre);
        return;
    }
    const RecordList<AnaliseApi> analises = m_controller->analises();
    // Without analyses the message says how to add one; when some could not be
    // read, the list below says how many over that same message.
    if (analises.isEmpty() && analises.leftOut() == 0) {
        setBody(new MensagemListaVazia(texts->calagemNovaSemAnalises(),
                                       [this] { Async::start(m_controller->addAnalise(this)); }));
        return;
    }
    // The heading stays above the cards while they scroll.
    auto* page = new QWidget;
    page->setObjectName(u"novaCalagemConteudo"_s);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(texts->calagemNovaSelecioneAnalise(), page);
    // The heading only shows when there is at least one card under it.
    heading->setVisible(!analises.isEmpty());
    heading->setObjectName(u"novaCalagemTitulo"_s);
    heading->setWordWrap(true);
    heading->setContentsMargins(16, 16, 16, 6);
    heading->setFont(KitMetrics::font(16, QFont::DemiBold));
    heading->setStyleSheet(Style::textColorCss(Style::accentDark));
    column->addWidget(heading);
    m_list = new RecordListView(page);
    m_list->setObjectName(u"novaCalagemLista"_s);
    m_list->setEmptyMessage(texts->calagemNovaSemAnalises(), [this] { Async::start(m_controller->addAnalise(this)); });
    column->addWidget(m_list, 1);
    // Each card captures its own copy of the analysis and opens the method picker on it.
    m_list->setRecords(int(analises.size()), [this, analises](int i) {
        const AnaliseApi analise = analises.at(i);
        return CardAnalise::card({analise, true, false, {}}, this,
                                 [this, analise] { Async::start(m_controller->openAnalise(this, analise)); });
    }, analises.leftOut());
    setBody(page);
}
