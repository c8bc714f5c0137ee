/*
 * Crop form page. The controller holds the name and scientific name, and render rebuilds the app
 * bar's delete action and a card with two text inputs on every controller or language change. Save
 * and delete run as coroutines on the controller, with the page passed in.
 */
#include "catalogs/ui/cultura_page.h"

#include "catalogs/ui/cultura_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

CulturaPage::CulturaPage(std::optional<CulturaApi> cultura, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CulturaController(this))
{
    setObjectName(u"culturaPage"_s);
    setAppBar(new AppBarApp);
    // initController runs before the connections are made, so any changed it emits triggers no
    // render. The explicit render at the end of the constructor draws the loaded state once.
    m_controller->initController(cultura);
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->cultura.toMap()); });
    connect(m_controller, &CulturaController::changed, this, &CulturaPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CulturaPage::render);
    render();
}

void CulturaPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    CulturaController* c = m_controller;
    appBar()->setTitle(texts->cultura());
    // The actions are cleared first because render runs again on every change and would otherwise
    // stack another delete button in the app bar each time.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deleteCultura(this)); });

    auto* card = new FormCard(texts->culturaDadosTitulo(), [this] { Async::start(m_controller->saveCampo(this)); });
    card->addField(new InputText({&c->nome, texts->nomeComObrigatorio(), [c](const QString& s) { c->setNome(s); }}));
    card->addField(new InputText({&c->nomeCientifico, texts->culturaNomeCientifico(),
                                  [c](const QString& s) { c->setNomeCientifico(s); }}));
    card->install(this);
}
