/*
 * Renders the simple fertilizer form from its controller into a FormCard, rebuilt on every
 * controller or language change. The fields come in this order: type picker, name, organic matter
 * when the controller shows it, then two rows of three contents. Each input is bound to an editing
 * controller owned by the controller, so typed text survives rebuilds, and each input's callback
 * stores its value in the record. Unsaved edits are judged from the record's map rather than from
 * the typed text.
 */
#include "catalogs/ui/adubo_simples_page.h"

#include "catalogs/catalog_label_helper.h"
#include "catalogs/ui/adubo_simples_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_text.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Three contents side by side.
QWidget* threeInRow(InputNumber* a, InputNumber* b, InputNumber* c)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // Zero margins keep the row flush with the card's other fields, and equal stretch splits the
    // width into thirds.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (InputNumber* input : {a, b, c})
        layout->addWidget(input, 1);
    return row;
}

} // namespace

AduboSimplesPage::AduboSimplesPage(std::optional<AduboSimplesApi> adubo, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new AduboSimplesController(this))
{
    setObjectName(u"aduboSimplesPage"_s);
    setAppBar(new AppBarApp);
    // initController runs before `changed` is connected, so its emit for a stored record does not
    // render; the explicit render at the end draws the first state.
    m_controller->initController(adubo);
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->adubo.toMap()); });
    connect(m_controller, &AduboSimplesController::changed, this, &AduboSimplesPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AduboSimplesPage::render);
    render();
}

void AduboSimplesPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    AduboSimplesController* c = m_controller;
    appBar()->setTitle(texts->aduboSimplesTitulo());

    // The card's save action starts the controller's save with this page, which closes the page on
    // success.
    auto* card = new FormCard(texts->aduboSimplesDadosTitulo(), [this] { Async::start(m_controller->save(this)); });
    InputItem::Args tipo;
    tipo.label = texts->aduboSimplesTipoObrigatorio();
    // The picker shows a value only while a type is set; otherwise only its label is shown.
    if (c->adubo.tipoAdubo)
        tipo.value = CatalogLabelHelper::tipoAduboLabel(*texts, c->adubo.tipoAdubo);
    tipo.onTap = [this] { Async::start(m_controller->setTipoAdubo(this)); };
    // Clearing goes through deleteTipoAdubo, which also empties the organic matter.
    tipo.onClear = [this] { m_controller->deleteTipoAdubo(); };
    auto* tipoField = new InputItem(std::move(tipo));
    tipoField->setObjectName(u"aduboSimplesTipo"_s);
    card->addField(tipoField);
    card->addField(new InputText({&c->nome, texts->nomeComObrigatorio(), [c](const QString& s) { c->setNome(s); }}));
    // The organic matter input is built only while showsMateriaOrganica holds, so it appears or
    // vanishes on the next render after a type change.
    if (c->showsMateriaOrganica()) {
        auto* mo = new InputNumber(
            {&c->materiaOrganica, texts->aduboSimplesMateriaOrganica(), [c](double v) { c->setMateriaOrganica(v); }});
        mo->setObjectName(u"aduboSimplesMateriaOrganica"_s);
        card->addField(mo);
    }
    card->addField(threeInRow(
        new InputNumber({&c->teorN, texts->aduboSimplesPercentN(), [c](double v) { c->setTeorN(v); }}),
        new InputNumber({&c->teorP, texts->aduboSimplesPercentP(), [c](double v) { c->setTeorP(v); }}),
        new InputNumber({&c->teorK, texts->aduboSimplesPercentK(), [c](double v) { c->setTeorK(v); }})));
    card->addField(threeInRow(
        new InputNumber({&c->teorCa, texts->aduboSimplesPercentCa(), [c](double v) { c->setTeorCa(v); }}),
        new InputNumber({&c->teorMg, texts->aduboSimplesPercentMg(), [c](double v) { c->setTeorMg(v); }}),
        new InputNumber({&c->teorS, texts->aduboSimplesPercentS(), [c](double v) { c->setTeorS(v); }})));
    card->install(this);
}
