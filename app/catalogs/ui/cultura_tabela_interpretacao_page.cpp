/*
 * Crop-table form page. A crop field shows the single crop, or the list of chosen crops joined for
 * a new table, and a description input sits below it. Both live in a card whose save and delete
 * run as controller coroutines. render rebuilds the card on every controller or language change.
 */
#include "catalogs/ui/cultura_tabela_interpretacao_page.h"

#include "catalogs/ui/cultura_tabela_interpretacao_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_text.h"
#include "kit/material_icon.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

CulturaTabelaInterpretacaoPage::CulturaTabelaInterpretacaoPage(const CulturaTabelaInterpretacaoApi& tabela,
                                                               QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CulturaTabelaInterpretacaoController(this))
{
    setObjectName(u"culturaTabelaInterpretacaoPage"_s);
    setAppBar(new AppBarApp);
    m_controller->initController(tabela);
    // The unsaved-edits state combines three parts: the record's map, the description as typed and
    // the chosen crops' ids. Picking or removing crops for a new table therefore counts as an
    // edit. A crop without an id contributes a null entry.
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantList culturas;
        for (const CulturaApi& cultura : c->culturas)
            culturas << (cultura.id ? QVariant(*cultura.id) : QVariant());
        return QVariantList{UnsavedEdits::recordState(c->culturaTabela.toMap()), c->descricao.text(), culturas};
    });
    // initController has already run, so its changed signal triggered no render. The explicit
    // render at the end of the constructor draws the first state.
    connect(m_controller, &CulturaTabelaInterpretacaoController::changed, this, &CulturaTabelaInterpretacaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CulturaTabelaInterpretacaoPage::render);
    render();
}

void CulturaTabelaInterpretacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    CulturaTabelaInterpretacaoController* c = m_controller;
    appBar()->setTitle(texts->culturaTabelaTitulo());
    auto* card = new FormCard(texts->culturaTabelaDadosTitulo(), [this] { Async::start(m_controller->saveTabela(this)); });
    card->addHeadingAction(MaterialIcon::deleteIcon, texts->confirmarExclusao(),
                           [this] { Async::start(m_controller->deleteTable(this)); });
    InputItem::Args cultura;
    cultura.label = texts->culturaExportacaoCampoCultura();
    // An empty text leaves the value unset, so the field shows as blank.
    const QString shown = c->culturasTexto();
    if (!shown.isEmpty())
        cultura.value = shown;
    cultura.onTap = [this] { Async::start(m_controller->setCultura(this)); };
    // Clearing empties both the record's crop and the chosen list, so the next render shows the
    // field empty.
    cultura.onClear = [this] { m_controller->deleteCultura(); };
    auto* field = new InputItem(std::move(cultura));
    field->setObjectName(u"culturaTabelaCultura"_s);
    card->addField(field);
    card->addField(
        new InputText({&c->descricao, texts->descricao(), [c](const QString& s) { c->setDescricao(s); }}));
    card->install(this);
}
