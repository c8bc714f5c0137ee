/*
 * Drives the complete fertilization form: four tabs above a stack of crop, correction, production
 * and fertilizer pages, all sharing one NovaAdubacaoCompletaController. Tab taps go to the
 * controller, which emits abaChanged; mostrarAba then rebuilds the incoming tab and switches the
 * stack. Every controller change reruns render to refresh the title, tab availability and all four
 * pages. Saving validates, writes through the controller and pops the page with the saved record.
 */
#include "fertilization/ui/nova_adubacao_completa_page.h"

#include "common/ui/nav.h"
#include "db/ui/select_picker.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "fertilization/ui/abas_adubacao_completa.h"
#include "fertilization/ui/adubos_tab_page.h"
#include "fertilization/ui/correcao_tab_page.h"
#include "fertilization/ui/list_culturas_tab_pages.h"
#include "fertilization/ui/producao_tab_page.h"
#include "common/repository_guard.h"
#include "kit/app_bar_app.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Controller = NovaAdubacaoCompletaController;

NovaAdubacaoCompletaPage::NovaAdubacaoCompletaPage(std::optional<AdubacaoCompletaApi> adubacao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new Controller(this))
{
    setObjectName(u"novaAdubacaoCompletaPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::background);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_abas = new AbasAdubacaoCompleta(body);
    m_stack = new QStackedWidget(body);
    column->addWidget(m_abas);
    column->addWidget(m_stack, 1);
    setBody(body);

    // The controller is initialised with the given record before the unsaved-edits watch and the
    // tabs that read it are created.
    m_controller->initController(std::move(adubacao));
    // Unsaved state is taken from the record's toMap, read through the captured controller pointer
    // each time the watch asks.
    UnsavedEdits::watch(this, [c = m_controller] { return UnsavedEdits::recordState(c->adubacao().toMap()); });
    m_cultura = new ListCulturasTabPages([this](const CulturaApi& c) { m_controller->setCultura(c); });
    m_correcao = new CorrecaoTabPage(m_controller);
    m_producao = new ProducaoTabPage(m_controller);
    m_adubos = new AdubosTabPage(m_controller, [this] { salvar(); });
    // mostrarAba uses the controller's tab number directly as the stack index, so this order must
    // follow those numbers: crop first, then correction, production and fertilizers, as in
    // render's labels.
    for (QWidget* tab : {static_cast<QWidget*>(m_cultura), static_cast<QWidget*>(m_correcao),
                         static_cast<QWidget*>(m_producao), static_cast<QWidget*>(m_adubos)})
        m_stack->addWidget(tab);

    connect(m_abas, &AbasAdubacaoCompleta::tapped, this, [this](int tocada) {
        // A tap ends the typing in progress first (the field hands over its value).
        InputStyle::releaseFocus();
        // Both the tapped tab and the one shown go to the controller, which decides whether to
        // move and announces it through abaChanged.
        m_controller->onTapAba(tocada, m_stack->currentIndex());
    });
    connect(m_controller, &Controller::abaChanged, this, &NovaAdubacaoCompletaPage::mostrarAba);
    connect(m_controller, &Controller::changed, this, &NovaAdubacaoCompletaPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaAdubacaoCompletaPage::retranslate);
    // The controller's starting tab is shown before the first render fills the pages.
    mostrarAba(m_controller->aba());
    render();
}

void NovaAdubacaoCompletaPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    const AdubacaoCompletaApi& a = m_controller->adubacao();
    appBar()->setTitle(a.cultura ? texts->adubacaoCompletaTitulo(a.cultura->nome) : texts->adubacaoCompletaNovaTitulo());
    m_abas->setLabels({texts->cultura(), texts->adubacaoCompletaAbaCorrecao(), texts->adubacaoCompletaAbaProducao(),
                       texts->adubacaoCompletaAbaAdubos()});
    for (int i = 0; i < 4; ++i)
        m_abas->setDisponivel(i, m_controller->abaDisponivel(i));
    // setCulturas rebuilds the crop list only when the crops or the chosen one changed.
    m_cultura->setCulturas(m_controller->culturas(), a.cultura);
    m_correcao->refresh();
    m_producao->refresh();
    m_adubos->refresh();
}

void NovaAdubacaoCompletaPage::mostrarAba(int aba)
{
    m_abas->setCurrent(aba);
    // Re-tapping the shown tab only updates the tab bar. Its page keeps its widgets and any
    // typing, with no rebuild.
    if (m_stack->currentIndex() == aba)
        return;
    // Each tab shows the record's current values when it comes into view.
    if (aba == Controller::abaCorrecao)
        m_correcao->rebuild();
    else if (aba == Controller::abaProducao)
        m_producao->rebuild();
    else if (aba == Controller::abaAdubos)
        m_adubos->rebuild();
    // The crop tab needs no rebuild here; render keeps it current through setCulturas.
    m_stack->setCurrentIndex(aba);
}

void NovaAdubacaoCompletaPage::retranslate()
{
    // The three form tabs are rebuilt for the new language, then render updates the title, tab
    // labels and pages.
    m_correcao->rebuild();
    m_producao->rebuild();
    m_adubos->rebuild();
    render();
}

void NovaAdubacaoCompletaPage::salvar()
{
    // Focus is dropped first so the field being typed in hands over its value before the checks
    // run.
    InputStyle::releaseFocus();
    // passes receives the first validation failure in the current language; if there is one,
    // saving stops here.
    if (!FormFlow::passes(this, m_controller->firstFailure(t())))
        return;
    const std::optional<AdubacaoCompletaApi> salvo = m_controller->salvarAdubacao();
    // An empty result means the write failed. The repository's last failure is shown with the
    // save-error text, and the page stays open.
    if (!salvo) {
        FormFlow::writeFailed(this, RepositoryGuard::lastFailure(), t().adubacaoCompletaErroSalvar());
        return;
    }
    // The saved record is handed back to the page that opened this one.
    Nav::pop(this, *salvo);
}
