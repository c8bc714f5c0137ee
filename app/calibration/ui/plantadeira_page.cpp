/*
 * Shows the seeder form as a single card with name, maker and the two gear lists; the card's save
 * action runs savePlantadeira. render rebuilds the card from the controller's record whenever that
 * record or the language changes. The controller's changed signal is queued, so the rebuild waits
 * until the widget that caused it has returned.
 */
#include "calibration/ui/plantadeira_page.h"

#include "calibration/ui/input_engrenagem.h"
#include "calibration/ui/plantadeira_controller.h"
#include "common/async.h"
#include "kit/app_bar_app.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_text.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QTimer>

using namespace Qt::StringLiterals;

PlantadeiraPage::PlantadeiraPage(std::optional<PlantadeiraApi> plantadeira, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new PlantadeiraController(this))
{
    setObjectName(u"plantadeiraPage"_s);
    setAppBar(new AppBarApp);
    // initController runs before changed is connected, so its signal draws nothing; the explicit
    // render below draws the first card.
    m_controller->initController(plantadeira);
    // The unsaved-edits snapshot is taken from the record's map, so added or removed gears count
    // as edits.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->plantadeira.toMap()); });
    // Rebuilt after the signal's sender (a chip, the clear icon) has finished.
    connect(m_controller, &PlantadeiraController::changed, this, &PlantadeiraPage::render, Qt::QueuedConnection);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &PlantadeiraPage::render);
    render();
}

void PlantadeiraPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->plantadeiraTitulo());
    PlantadeiraController* c = m_controller;
    using Lado = PlantadeiraController::Lado;

    auto* card = new FormCard(texts->plantadeiraDadosTitulo(), [this] { Async::start(m_controller->savePlantadeira(this)); });
    // The text field is bound to the nome controller, and each edit writes straight into the
    // record.
    card->addField(new InputText({&c->nome, texts->nomeComObrigatorio(), [c](const QString& s) { c->setNome(s); }}));
    // Tapping the maker field opens the picker coroutine, and its clear action calls
    // cleanFabricante.
    auto* fabricante = new InputItem({texts->fabricanteComObrigatorio(), c->plantadeira.fabricante, std::nullopt,
                                      [this] { Async::start(m_controller->setFabricante(this)); },
                                      [c] { c->cleanFabricante(); },
                                      {}});
    fabricante->setObjectName(u"plantadeiraFabricante"_s);
    card->addField(fabricante);
    // A chip's remove callback drops that count from the driving list, and the add action starts
    // the repeated tooth dialog for it.
    card->addField(new InputEngrenagem(
        texts->plantadeiraMotorasObrigatorio(), c->plantadeira.motora, true,
        [this](int d) { m_controller->removeEngrenagem(Lado::motora, d); },
        [this] { Async::start(m_controller->setEngrenagens(this, Lado::motora)); }));
    // The driven list uses the same callbacks, pointed at Lado::movida.
    card->addField(new InputEngrenagem(
        texts->plantadeiraMovidasObrigatorio(), c->plantadeira.movida, false,
        [this](int d) { m_controller->removeEngrenagem(Lado::movida, d); },
        [this] { Async::start(m_controller->setEngrenagens(this, Lado::movida)); }));
    card->install(this);
}
