/*
 * Shows the form for creating or editing an interpretation group: a help text plus name and
 * description inputs inside a FormCard whose save action runs the controller's save. The
 * constructor seeds the controller first, then watches the group's map for unsaved edits. It
 * rebuilds the whole card on every controller or language change.
 */
#include "catalogs/ui/novo_grupo_tabela_interpretacao_page.h"

#include "catalogs/ui/novo_grupo_tabela_interpretacao_controller.h"
#include "common/async.h"
#include "kit/form_card.h"
#include "kit/input_text.h"
#include "kit/kit_metrics.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QLabel>

using namespace Qt::StringLiterals;

NovoGrupoTabelaInterpretacaoPage::NovoGrupoTabelaInterpretacaoPage(std::optional<GrupoTabelaInterpretacaoApi> grupo,
                                                                   QWidget* parent)
    : ScaffoldApp(parent), m_controller(new NovoGrupoTabelaInterpretacaoController(this))
{
    setObjectName(u"novoGrupoTabelaInterpretacaoPage"_s);
    setAppBar(new AppBarApp);
    m_controller->initController(grupo);
    // Typing in either field updates grupo through setNome or setDescricao, so the watched map
    // changes and counts as an unsaved edit.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->grupo.toMap()); });
    connect(m_controller, &NovoGrupoTabelaInterpretacaoController::changed, this,
            &NovoGrupoTabelaInterpretacaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this,
            &NovoGrupoTabelaInterpretacaoPage::render);
    render();
}

void NovoGrupoTabelaInterpretacaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded nothing is drawn; the language change signal calls render again.
    if (!texts)
        return;
    NovoGrupoTabelaInterpretacaoController* c = m_controller;
    appBar()->setTitle(texts->interpretacaoNovoGrupoTitulo());
    auto* card = new FormCard(texts->interpretacaoNovoGrupoDadosTitulo(),
                              [this] { Async::start(m_controller->saveInterpretacao(this)); });
    auto* ajuda = new QLabel(texts->interpretacaoNovoGrupoTextoAjuda());
    ajuda->setObjectName(u"novoGrupoAjuda"_s);
    ajuda->setTextFormat(Qt::PlainText);
    ajuda->setWordWrap(true);
    ajuda->setFont(KitMetrics::font(14));
    ajuda->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::accentDark)));
    card->addField(ajuda);
    card->addField(new InputText({&c->nome, texts->nomeComObrigatorio(), [c](const QString& s) { c->setNome(s); }}));
    card->addField(
        new InputText({&c->descricao, texts->descricao(), [c](const QString& s) { c->setDescricao(s); }}));
    card->install(this);
}
