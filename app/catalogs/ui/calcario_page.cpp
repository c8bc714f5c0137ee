/*
 * Renders the lime form from a CalcarioController as a FormCard that is rebuilt on every
 * controller or language change. The fields are the kind picker, company text, and numeric inputs
 * for CaO, MgO and PRNT. The inputs are bound to editing controllers kept in the controller, and
 * each callback writes its value into the record.
 */
#include "catalogs/ui/calcario_page.h"

#include "catalogs/ui/calcario_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_text.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

CalcarioPage::CalcarioPage(std::optional<CalcarioApi> calcario, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CalcarioController(this))
{
    setObjectName(u"calcarioPage"_s);
    setAppBar(new AppBarApp);
    // Initialized before `changed` is connected, so its emits cause no render; the explicit render
    // at the end draws the first state.
    m_controller->initController(calcario);
    // Unsaved edits are judged from the record's map, not from the typed text.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->calcario.toMap()); });
    connect(m_controller, &CalcarioController::changed, this, &CalcarioPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalcarioPage::render);
    render();
}

void CalcarioPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calcario());

    auto* card = new FormCard(texts->calcarioDadosTitulo(), [this] { Async::start(m_controller->saveCalcario(this)); });
    InputItem::Args tipo;
    tipo.label = texts->calcarioTipoObrigatorio();
    // The stored type text is shown as it is; chooseTipo sets it to the picked option's label.
    if (!m_controller->calcario.tipo.isEmpty())
        tipo.value = m_controller->calcario.tipo;
    tipo.onTap = [this] { Async::start(m_controller->setTipoCalcario(this)); };
    // Clearing also empties CaO and MgO in the controller.
    tipo.onClear = [this] { m_controller->deleteTipoCalcario(); };
    auto* tipoField = new InputItem(std::move(tipo));
    tipoField->setObjectName(u"calcarioTipo"_s);
    card->addField(tipoField);
    card->addField(new InputText({&m_controller->empresa, texts->calcarioEmpresa(),
                                  [this](const QString& s) { m_controller->setEmpresa(s); }}));
    auto* cao = new InputNumber({&m_controller->cao, texts->calcarioCao(), [this](double v) { m_controller->setCao(v); }});
    cao->setObjectName(u"calcarioCao"_s);
    card->addField(cao);
    auto* mgo = new InputNumber({&m_controller->mgo, texts->calcarioMgo(), [this](double v) { m_controller->setMgO(v); }});
    mgo->setObjectName(u"calcarioMgo"_s);
    card->addField(mgo);
    auto* prnt =
        new InputNumber({&m_controller->prnt, texts->calcarioPrnt(), [this](double v) { m_controller->setPRNT(v); }});
    prnt->setObjectName(u"calcarioPrnt"_s);
    card->addField(prnt);
    card->install(this);
}
