/*
 * Builds the requester form page around a SolicitanteController that it owns: an app bar with a
 * delete action, and a card with name, role and registration inputs and a save button. render
 * rebuilds the bar and the card from scratch on every call. It runs at construction, on the
 * controller's changed signal and when the localization catalogue changes.
 */
#include "farm/ui/solicitante_page.h"

#include "common/async.h"
#include "farm/ui/solicitante_controller.h"
#include "kit/form_card.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

SolicitantePage::SolicitantePage(std::optional<SolicitanteApi> solicitante, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new SolicitanteController(this))
{
    setObjectName(u"solicitantePage"_s);
    setAppBar(new AppBarApp);
    // Called before changed is connected, so loading a record triggers no render of its own.
    m_controller->initController(solicitante);
    // The check reads the controller's record as a map each time, so typed changes count as
    // unsaved edits.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->solicitante.toMap()); });
    connect(m_controller, &SolicitanteController::changed, this, &SolicitantePage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &SolicitantePage::render);
    render();
}

void SolicitantePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue there are no labels; the next catalogue change renders again.
    if (!texts)
        return;
    appBar()->setTitle(texts->solicitanteTitulo());
    // render runs many times, so clearing first keeps a single delete action.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deleteSolicitante(this)); });

    auto* card = new FormCard(texts->solicitanteDadosTitulo(),
                              [this] { Async::start(m_controller->saveSolicitante(this)); });
    card->addField(new InputText({&m_controller->nome, texts->nomeComObrigatorio(),
                                  [this](const QString& s) { m_controller->setNome(s); }}));
    card->addField(new InputText({&m_controller->funcao, texts->solicitanteFuncao(),
                                  [this](const QString& s) { m_controller->setFuncao(s); }}));
    card->addField(new InputText({&m_controller->registro, texts->solicitanteRegistroLabel(),
                                  [this](const QString& s) { m_controller->setRegistro(s); }}));
    card->install(this);
}
