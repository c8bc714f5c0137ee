/*
 * Builds the seeder list screen: an app bar, a RecordListView body and a floating add button, all
 * wired to the PlantadeirasController the page owns. render redraws the title, the empty message
 * and the cards from the controller's list. It runs when the controller emits changed and when the
 * language changes. falha shows an error snack bar on this page. The first render comes before
 * initController, so the title shows before the first read.
 */
#include "calibration/ui/plantadeiras_page.h"

#include "calibration/ui/card_plantadeira.h"
#include "calibration/ui/plantadeiras_controller.h"
#include "common/async.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/record_list_view.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

PlantadeirasPage::PlantadeirasPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new PlantadeirasController(this)), m_list(new RecordListView)
{
    setObjectName(u"plantadeirasPage"_s);
    setAppBar(new AppBarApp);
    setBody(m_list);
    auto* add = new FloatingActionButtonApp;
    add->setObjectName(u"plantadeirasAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addPlantadeira(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &PlantadeirasController::changed, this, &PlantadeirasPage::render);
    connect(m_controller, &PlantadeirasController::falha, this,
            [this](const QString& message) { SnackBarApp::show(this, message, Status::error); });
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &PlantadeirasPage::render);
    render();
    m_controller->initController();
}

void PlantadeirasPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->plantadeirasTitulo());
    // The empty message offers the same add action as the floating button.
    m_list->setEmptyMessage(texts->plantadeirasListaVazia(), [this] { Async::start(m_controller->addPlantadeira(this)); });
    // The card factory captures this local list by value, so each card keeps the seeder it was
    // built for even after the controller's list is replaced.
    const QList<PlantadeiraApi> plantadeiras = m_controller->plantadeiras;
    m_list->setRecords(int(plantadeiras.size()), [this, plantadeiras](int i) {
        const PlantadeiraApi p = plantadeiras.at(i);
        // Each card gets three actions on its seeder: a tap opens the regulation choice, and the
        // edit and delete buttons start the matching controller coroutines.
        return CardPlantadeira::card(
            p, [this, p] { Async::start(m_controller->onSelectPlantadeira(this, p)); },
            [this, p] { Async::start(m_controller->onEditClick(this, p)); },
            [this, p] { Async::start(m_controller->onDeleteClick(this, p)); });
    }, m_controller->plantadeiras.leftOut());
}
