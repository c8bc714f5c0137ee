/*
 * Renders the copy form: a card titled with the source crop and its description, a field for the
 * target crops and a field for the target group. The card's save action runs the controller's
 * salvar. The page rebuilds on every controller or language change. UnsavedEdits watches a
 * snapshot made of the group id and the list of crop ids.
 */
#include "catalogs/ui/copiar_cultura_tabela_page.h"

#include "catalogs/ui/copiar_cultura_tabela_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/save_button.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QLabel>

using namespace Qt::StringLiterals;

CopiarCulturaTabelaPage::CopiarCulturaTabelaPage(const CulturaTabelaInterpretacaoApi& fonte, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CopiarCulturaTabelaController(this))
{
    setObjectName(u"copiarCulturaTabelaPage"_s);
    setAppBar(new AppBarApp);
    // initController emits changed before the connections below exist, so the explicit render at
    // the end builds the first body.
    m_controller->initController(fonte);
    UnsavedEdits::watch(this, [c = m_controller] {
        QVariantList culturas;
        for (const CulturaApi& cultura : c->culturas)
            culturas << (cultura.id ? QVariant(*cultura.id) : QVariant());
        return QVariantList{c->grupoTabela.id ? QVariant(*c->grupoTabela.id) : QVariant(), culturas};
    });
    connect(m_controller, &CopiarCulturaTabelaController::changed, this, &CopiarCulturaTabelaPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CopiarCulturaTabelaPage::render);
    render();
}

void CopiarCulturaTabelaPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    CopiarCulturaTabelaController* c = m_controller;
    appBar()->setTitle(texts->interpretacaoCopiarTitulo());
    // The title is the source crop's name, plus " - description" when there is one.
    QString origem = c->culturaTabela.cultura ? c->culturaTabela.cultura->nome : QString();
    if (!c->culturaTabela.descricao.isEmpty())
        origem += u" - "_s + c->culturaTabela.descricao;
    auto* card = new FormCard(origem, [this] { Async::start(m_controller->salvar(this)); });
    card->setNote(QString());

    InputItem::Args culturas;
    culturas.label = texts->interpretacaoCopiarParaCadaCultura();
    const QString nomes = c->culturasTexto();
    // The value is set only when at least one crop is chosen; otherwise the field is left without
    // a value.
    if (!nomes.isEmpty())
        culturas.value = nomes;
    culturas.onTap = [this] { Async::start(m_controller->selectCulturas(this)); };
    auto* culturasField = new InputItem(std::move(culturas));
    culturasField->setObjectName(u"copiarCulturas"_s);
    card->addField(culturasField);

    InputItem::Args grupo;
    grupo.label = texts->interpretacaoCopiarParaGrupo();
    grupo.value = c->grupoTabela.nome;
    if (!c->grupoTabela.descricao.isEmpty())
        grupo.subtitle = c->grupoTabela.descricao;
    grupo.onTap = [this] { Async::start(m_controller->selectGrupo(this)); };
    auto* grupoField = new InputItem(std::move(grupo));
    grupoField->setObjectName(u"copiarGrupo"_s);
    card->addField(grupoField);
    card->install(this);
}
