/*
 * Fertiliser formulation page. It shows a card with the manufacturer and the nitrogen, phosphorus
 * and potassium inputs. A delete action appears in the card heading only when a stored record was
 * opened. Inputs feed the controller's setters, and render rebuilds everything on each controller
 * or language change.
 */
#include "catalogs/ui/formulacao_adubo_page.h"

#include "catalogs/ui/formulacao_adubo_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_number.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

FormulacaoAduboPage::FormulacaoAduboPage(std::optional<FormulacaoAduboApi> formulacao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new FormulacaoAduboController(this))
{
    setObjectName(u"formulacaoAduboPage"_s);
    setAppBar(new AppBarApp);
    // initController runs before the changed connection, so its signal for a stored record
    // triggers no redraw. The render at the end draws the loaded state.
    m_controller->initController(formulacao);
    // The state compares the record, whose grades already hold truncated values. Typing 12.5 over
    // a stored 12 therefore stores 12 again.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->formulacao.toMap()); });
    connect(m_controller, &FormulacaoAduboController::changed, this, &FormulacaoAduboPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &FormulacaoAduboPage::render);
    render();
}

void FormulacaoAduboPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    FormulacaoAduboController* c = m_controller;
    appBar()->setTitle(texts->formulacaoAduboTitulo());

    auto* card = new FormCard(texts->formulacaoAduboDadosTitulo(),
                              [this] { Async::start(m_controller->saveFormulacao(this)); });
    // A new formulation has no row to delete, so the heading action is added only for an opened
    // record.
    if (c->opened)
        card->addHeadingAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                               [this] { Async::start(m_controller->deleteFormulacao(this)); });
    card->addField(
        new InputText({&c->fabricante, texts->fabricanteComObrigatorio(), [c](const QString& s) { c->setFabricante(s); }}));
    card->addField(
        new InputNumber({&c->nitrogenio, texts->formulacaoAduboNitrogenio(), [c](double v) { c->setNitrogenio(v); }}));
    card->addField(new InputNumber({&c->fosforo, texts->formulacaoAduboFosforo(), [c](double v) { c->setFosforo(v); }}));
    card->addField(
        new InputNumber({&c->potassio, texts->formulacaoAduboPotassio(), [c](double v) { c->setPotassio(v); }}));
    card->install(this);
}
