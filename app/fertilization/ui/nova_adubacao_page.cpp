/*
 * Builds the simplified fertilization form as one FormCard, recreated on every render, with only
 * the rows that the edit's mostra* rules allow for the current choices. Each row's tap starts the
 * matching controller picker coroutine, and its clear button calls the matching delete method. The
 * controller's changed signal and any language change trigger a full re-render, while
 * salvarChanged only refreshes the save button. UnsavedEdits watches the record through its toMap
 * snapshot.
 */
#include "fertilization/ui/nova_adubacao_page.h"

#include "catalogs/catalog_label_helper.h"
#include "common/async.h"
#include "fertilization/ui/nova_adubacao_controller.h"
#include "kit/app_bar_app.h"
#include "kit/form_card.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/save_button.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

namespace {
// An empty text becomes nullopt, so InputItem treats the value or subtitle as absent rather than
// as text.
std::optional<QString> valor(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

NovaAdubacaoPage::NovaAdubacaoPage(std::optional<AdubacaoApi> adubacao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new NovaAdubacaoController(this))
{
    setObjectName(u"novaAdubacaoPage"_s);
    setAppBar(new AppBarApp);
    // The record is loaded before the watch is installed, so the watched state starts from the
    // loaded record.
    m_controller->initController(std::move(adubacao));
    // The lambda captures the controller, not the page, and reads the live record each time it is
    // called.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->adubacao().toMap()); });
    connect(m_controller, &NovaAdubacaoController::changed, this, &NovaAdubacaoPage::render);
    connect(m_controller, &NovaAdubacaoController::salvarChanged, this, &NovaAdubacaoPage::updateSave);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaAdubacaoPage::render);
    // This is the first render; later ones come only from the connections above.
    render();
}

void NovaAdubacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue nothing is drawn; render runs again on the scope's next changed signal.
    if (!texts)
        return;
    appBar()->setTitle(texts->novaAdubacaoTitulo());
    NovaAdubacaoController* c = m_controller;
    const NovaAdubacaoEdicao& e = c->edicao();
    const AdubacaoApi& a = c->adubacao();
    // A fresh card is made on each render, so rows hidden by the current rules are simply never
    // added. The save action starts the controller's coroutine through Async::start.
    auto* card = new FormCard(texts->novaAdubacaoTitulo(), [this] { Async::start(m_controller->salvar(this)); });
    // Adds one picker row. valor turns an empty value or subtitle into an absent one, and the last
    // InputItem option is left default.
    const auto item = [&](const QString& label, const QString& value, const QString& subtitle,
                          std::function<void()> tap, std::function<void()> clear) {
        card->addField(new InputItem({label, valor(value), valor(subtitle), std::move(tap), std::move(clear), {}}));
    };
    item(texts->selectTituloTipoAdubacao(), CatalogLabelHelper::tipoAdubacaoLabel(*texts, a.tipoAdubacao), {},
         [this] { Async::start(m_controller->setTipoAdubacao(this)); }, [c] { c->deleteTipoAdubacao(); });
    // Each group of rows follows one mostra* rule of the edit, so a new kind or choice reshapes
    // the card on the next render.
    if (e.mostraCorrecao()) {
        item(texts->novaAdubacaoAnaliseSolo(), a.analise ? a.analise->getTitle() : QString(),
             a.analise ? a.analise->getDescricao() : QString(), [this] { Async::start(m_controller->setAnaliseSolo(this)); },
             [c] { c->deleteAnaliseSolo(); });
        item(texts->novaAdubacaoGrupoTabelasInterpretacao(),
             a.grupoTabelaInterpretacao ? a.grupoTabelaInterpretacao->nome : QString(),
             a.grupoTabelaInterpretacao ? a.grupoTabelaInterpretacao->descricao : QString(),
             [this] { Async::start(m_controller->setGrupoTabelaInterpretacao(this)); },
             [c] { c->deleteGrupoTabelaInterpretacao(); });
        const auto& tabela = a.culturaTabelaInterpretacao;
        // The row's value needs both the table and its culture, while the subtitle needs only the
        // table.
        item(texts->novaAdubacaoTabelaInterpretacao(), tabela && tabela->cultura ? tabela->cultura->nome : QString(),
             tabela ? tabela->descricao : QString(), [this] { Async::start(m_controller->setTabelaInterpretacao(this)); },
             [c] { c->deleteTabelaInterpretacao(); });
    }
    if (e.mostraExportacao())
        item(texts->novaAdubacaoExportacaoCultura(),
             a.culturaExportacao && a.culturaExportacao->cultura ? a.culturaExportacao->cultura->nome : QString(), {},
             [this] { Async::start(m_controller->setCulturaExportacao(this)); }, [c] { c->deleteCulturaExportacao(); });
    if (e.mostraProducao())
        card->addField(new InputNumber({&c->prodEstimada, texts->novaAdubacaoProdEstimadaKgHa(),
                                        [c](double v) { c->setProdEstimada(v); }}));
    if (e.mostraTipoAdubo())
        item(texts->adubosTipoAdubo(), CatalogLabelHelper::tipoAduboLabel(*texts, a.tipoAdubo), {},
             [this] { Async::start(m_controller->setTipoAdubo(this)); }, [c] { c->deleteTipoAdubo(); });
    if (e.mostraFontes()) {
        // Within the sources group, the N row has its own rule, while P and K show whenever the
        // group does.
        if (e.mostraFonteN())
            item(texts->novaAdubacaoFonteN(), a.aduboFonteN ? a.aduboFonteN->nome : QString(), {},
                 [this] { Async::start(m_controller->setAduboFonte(this, 'N')); }, [c] { c->deleteFonte('N'); });
        item(texts->novaAdubacaoFonteP(), a.aduboFonteP ? a.aduboFonteP->nome : QString(), {},
             [this] { Async::start(m_controller->setAduboFonte(this, 'P')); }, [c] { c->deleteFonte('P'); });
        item(texts->novaAdubacaoFonteK(), a.aduboFonteK ? a.aduboFonteK->nome : QString(), {},
             [this] { Async::start(m_controller->setAduboFonte(this, 'K')); }, [c] { c->deleteFonte('K'); });
    }
    // Held through a QPointer, so updateSave returns quietly once the button is gone.
    m_save = card->saveButton();
    card->install(this);
    // The new button starts in the state that matches the current edit.
    updateSave();
}

void NovaAdubacaoPage::updateSave()
{
    // Saving is offered only when the kind's inputs are complete; not twice at once.
    if (!m_save)
        return;
    const NovaAdubacaoEdicao& e = m_controller->edicao();
    // Shown when either kind can be saved; for example, a complete maintenance shows it even when
    // the correction is incomplete.
    m_save->setVisible(e.podeSalvarCorrecao() || e.podeSalvarManutencao());
    // Disabled while the controller reports a save in progress.
    m_save->setEnabled(!m_controller->salvando());
}
