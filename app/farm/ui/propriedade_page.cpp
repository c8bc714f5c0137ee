/*
 * Builds the property form page around a PropriedadeController that it owns, and rebuilds its app
 * bar and form card from the controller's record. render runs once at construction, then again
 * whenever the controller emits changed or the localization catalogue changes, so an owner choice
 * or a language switch shows at once. The unsaved-edits watcher compares snapshots of the record's
 * map to tell whether the form holds edits.
 */
#include "farm/ui/propriedade_page.h"

#include "common/async.h"
#include "farm/ui/propriedade_controller.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

PropriedadePage::PropriedadePage(std::optional<PropriedadeApi> propriedade, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new PropriedadeController(this))
{
    setObjectName(u"propriedadePage"_s);
    setAppBar(new AppBarApp);
    // initController runs before changed is connected, so its signal causes no render. The
    // explicit render at the end draws the loaded record.
    m_controller->initController(propriedade);
    // The lambda captures the controller pointer, not the record, so each check reads the record
    // as it is at that moment.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->propriedade.toMap()); });
    connect(m_controller, &PropriedadeController::changed, this, &PropriedadePage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &PropriedadePage::render);
    render();
}

void PropriedadePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue there are no labels. The page stays as it was until
    // LocalizationScope::changed triggers another render.
    if (!texts)
        return;
    appBar()->setTitle(texts->propriedadeTitulo());
    // render runs repeatedly, so the actions are cleared first; otherwise each render would add
    // another delete action.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                        [this] { Async::start(m_controller->deletePropriedade(this)); });

    // A new card is built on every render, and install places it on the page; its save button
    // starts savePropriedadeApi.
    auto* card = new FormCard(texts->propriedadeDadosTitulo(),
                              [this] { Async::start(m_controller->savePropriedadeApi(this)); });
    const auto& owner = m_controller->propriedade.proprietario;
    InputItem::Args ownerArgs;
    ownerArgs.label = texts->proprietarioTitulo();
    // With no owner, the field shows only its label.
    if (owner)
        ownerArgs.value = owner->nome;
    ownerArgs.onTap = [this] { Async::start(m_controller->setProprietario(this)); };
    ownerArgs.onAdd = [this] { Async::start(m_controller->cadastraProprietario(this)); };
    auto* ownerField = new InputItem(std::move(ownerArgs));
    ownerField->setObjectName(u"propriedadeProprietario"_s);
    card->addField(ownerField);
    // Each text input is bound to one of the controller's text controllers for its shown text, and
    // to a setter that copies typing into the record.
    card->addField(new InputText({&m_controller->nome, texts->nomeComObrigatorio(),
                                  [this](const QString& s) { m_controller->setNome(s); }}));
    card->addField(new InputText({&m_controller->cidade, texts->cidade(),
                                  [this](const QString& s) { m_controller->setCidade(s); }}));
    card->install(this);
}
