/*
 * Builds the owner form page: a ProprietarioController owned by the page, an app bar with a delete
 * action, and a card with name and city inputs and a save button. The constructor loads the
 * record, starts the unsaved-edits watch over the owner's map, and redraws on the controller's
 * changed signal and on language changes.
 */
#include "farm/ui/proprietario_page.h"

#include "common/async.h"
#include "farm/ui/proprietario_controller.h"
#include "kit/form_card.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

ProprietarioPage::ProprietarioPage(std::optional<Proprietario> proprietario, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ProprietarioController(this))
{
    setObjectName(u"proprietarioPage"_s);
    setAppBar(new AppBarApp);
    // The record is loaded before changed is connected, so the render call below draws it exactly
    // once.
    m_controller->initController(proprietario);
    // The check reads the controller's current owner map each time, so typed changes count as
    // unsaved edits.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->proprietario.toMap()); });
    connect(m_controller, &ProprietarioController::changed, this, &ProprietarioPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ProprietarioPage::render);
    render();
}

void ProprietarioPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->proprietarioTitulo());
    appBar()->clearActions();
    // render runs again on every change, so the actions are cleared first and the delete action
    // appears only once.
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deleteProprietario(this)); });

    // Each render makes a fresh card; its save button runs saveProprietario as a started task.
    auto* card = new FormCard(texts->proprietarioDadosTitulo(),
                              [this] { Async::start(m_controller->saveProprietario(this)); });
    card->addField(new InputText({&m_controller->nome, texts->nomeComObrigatorio(),
                                  [this](const QString& s) { m_controller->setNome(s); }}));
    card->addField(new InputText({&m_controller->cidade, texts->cidade(),
                                  [this](const QString& s) { m_controller->setCidade(s); }}));
    card->install(this);
}
