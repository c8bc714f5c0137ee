/*
 * Shows the stored analyses as cards and lets the person search, filter and add. The controller's
 * changed signal rebuilds the cards, the search index and the reading overlay. Typing in the
 * search box and choosing a filter only replace the list's row filter, which tests each card by
 * index against the search index, the date period and the chosen field values. The index is
 * prepared in batches on an idle timer after each rebuild.
 */
#include "farm/ui/analises_page.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "farm/analises_filtro.h"
#include "farm/ui/analises_controller.h"
#include "farm/ui/card_analise.h"
#include "kit/app_bar_app.h"
#include "kit/filtro_dinamico_page.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/progress_spinner.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AnalisesPage::AnalisesPage(QWidget* parent) : ScaffoldApp(parent), m_controller(new AnalisesController(this))
{
    setObjectName(u"analisesPage"_s);
    setAppBar(new AppBarApp);
    m_pesquisa = new QLineEdit;
    m_pesquisa->setObjectName(u"analisesPesquisa"_s);
    m_pesquisa->setFrame(false);
    m_pesquisa->setFont(KitMetrics::font(17));
    m_pesquisa->setStyleSheet(u"QLineEdit { background: transparent; color: %1; border: none; }"_s.arg(
        Style::css(Style::surface)));
    // The search box is shown only as the app bar's title widget while searching.
    m_pesquisa->hide();
    connect(m_pesquisa, &QLineEdit::textChanged, this, &AnalisesPage::renderList);

    m_listHost = new QWidget;
    m_stack = new QStackedLayout(m_listHost);
    // StackAll keeps the list visible under whatever is stacked over it, which is how the reading
    // overlay covers it.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_list = CardAnalise::coluna();
    m_list->setObjectName(u"analisesLista"_s);
    m_stack->addWidget(m_list);
    setBody(m_listHost);

    auto* fab = new FloatingActionButtonApp(MaterialIcon::add);
    fab->setObjectName(u"analisesAdicionar"_s);
    connect(fab, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->navAddAnalise(this)); });
    m_fab = fab;
    setFloatingActionButton(fab);

    // The search's texts are read a few hundred at a time while nobody
    // types, so the first keystroke only compares.
    m_preparaPesquisa = new QTimer(this);
    // An interval of zero fires again on each pass of the event loop, preparing 400 texts per
    // pass, until prepara returns true or there is no index.
    m_preparaPesquisa->setInterval(0);
    connect(m_preparaPesquisa, &QTimer::timeout, this, [this] {
        constexpr int kPorVez = 400;
        if (!m_pesquisaIndice || m_pesquisaIndice->prepara(kPorVez))
            m_preparaPesquisa->stop();
    });

    connect(m_controller, &AnalisesController::changed, this, [this] {
        renderRecords();
        renderOverlay();
    });
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] {
        renderAppBar();
        // The cards' texts and the message are in the new language.
        renderRecords();
    });
    renderAppBar();
    // Loading emits changed, which builds the cards through the connection above, so this comes
    // after the connections.
    m_controller->getAnalises();
}

void AnalisesPage::setFiltro(const ResultadoFiltroDinamico& filtro)
{
    m_filtro = filtro;
    renderAppBar();
    renderList();
}

void AnalisesPage::setPesquisando(bool pesquisando)
{
    m_pesquisando = pesquisando;
    if (!pesquisando)
        m_pesquisa->clear();
    renderAppBar();
    if (pesquisando)
        m_pesquisa->setFocus();
}

void AnalisesPage::limpaPesquisaEFiltro()
{
    // Signals are blocked so clearing the text does not run renderList before the filter is reset;
    // it runs once below with both cleared.
    m_pesquisa->blockSignals(true);
    m_pesquisa->clear();
    m_pesquisa->blockSignals(false);
    m_pesquisando = false;
    m_filtro = ResultadoFiltroDinamico();
    renderAppBar();
    renderList();
}

QCoro::Task<> AnalisesPage::abrePaginaFiltro()
{
    QPointer<AnalisesPage> self(this);
    const AppLocalizations& texts = t();
    const QList<AnaliseApi>& all = m_controller->analises;
    QList<ConfiguracaoCampoFiltroDinamico> campos;
    // Each filterable field gets as options the values AnalisesFiltro finds among all loaded
    // analyses, each used as both value and caption.
    const std::pair<QString, QString> fields[] = {
        {AnalisesFiltro::kProdutor, texts.filtroDinamicoCampoProdutor()},
        {AnalisesFiltro::kPropriedade, texts.filtroDinamicoCampoPropriedade()},
        {AnalisesFiltro::kSolicitante, texts.solicitanteTitulo()},
        {AnalisesFiltro::kCampo, texts.filtroDinamicoCampoCampo()},
    };
    for (const auto& [chave, rotulo] : fields) {
        ConfiguracaoCampoFiltroDinamico campo;
        campo.chave = chave;
        campo.rotulo = rotulo;
        for (const QString& text : AnalisesFiltro::opcoes(all, chave))
            campo.opcoes.append({text, text});
        campos.append(campo);
    }
    QWidget* page = new PaginaFiltroDinamico(campos, texts.filtroDinamicoTituloAnalises(), m_filtro);
    QWidget* context = this;
    const std::optional<ResultadoFiltroDinamico> result = co_await Nav::push<ResultadoFiltroDinamico>(context, page);
    // The page may have closed while the filter page was open; only a live page takes the result,
    // and closing without one keeps the current filter.
    if (self && result)
        self->setFiltro(*result);
}

void AnalisesPage::renderAppBar()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->analisesTitle());
    m_pesquisa->setPlaceholderText(texts->filtroDinamicoPesquisarAnalises());
    // While searching the box takes the title's place; otherwise it is detached and hidden.
    if (m_pesquisando) {
        appBar()->setTitleWidget(m_pesquisa);
    } else {
        appBar()->setTitleWidget(nullptr);
        m_pesquisa->hide();
    }
    appBar()->clearActions();
    appBar()->addAction(m_pesquisando ? MaterialIcon::close : MaterialIcon::search,
                        texts->filtroDinamicoPesquisarAnalises(), [this] { setPesquisando(!m_pesquisando); });
    // The filter icon is filled when any filter is active, outlined otherwise.
    appBar()->addAction(m_filtro.possuiFiltrosAtivos() ? MaterialIcon::filterAlt : MaterialIcon::filterAltOutline,
                        texts->filtroDinamicoTituloAnalises(), [this] { Async::start(abrePaginaFiltro()); });
}

void AnalisesPage::renderRecords()
{
    // The list is copied, so the cards, the search index and the row filter all work on the same
    // snapshot even if the controller reloads.
    const RecordList<AnaliseApi> analises = m_controller->analises;
    m_analises = analises;
    m_pesquisaIndice = std::make_shared<const AnalisesFiltro::Pesquisa>(analises);
    QPointer<AnalisesController> controller(m_controller);
    // The reload callback is guarded by a QPointer, so a callback run after the controller is gone
    // does nothing.
    CardAnalise::mostra(m_list, analises, this, true, [controller] {
        if (controller)
            controller->getAnalises();
    });
    // Restarts the batch preparation for the index just built.
    m_preparaPesquisa->start();
    renderList();
}

void AnalisesPage::renderList()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    const QString q = AnalisesFiltro::Pesquisa::normaliza(m_pesquisa->text());
    const bool procurando = !q.isEmpty() || m_filtro.possuiFiltrosAtivos();
    // The message changes only when the search starts or ends (or the language does).
    if (m_mensagemProcurando != std::optional<bool>(procurando) || m_mensagemIdioma != texts->localeName()) {
        m_mensagemProcurando = procurando;
        m_mensagemIdioma = texts->localeName();
        if (procurando)
            m_list->setEmptyMessage(texts->filtroDinamicoNenhumResultado(), [this] { limpaPesquisaEFiltro(); });
        else
            m_list->setEmptyMessage(texts->analisesMensagemListaVazia(),
                                    [this] { Async::start(m_controller->navAddAnalise(this)); });
        m_list->emptyMessage()->setObjectName(u"analisesVazia"_s);
    }
    if (!procurando) {
        // With no search and no active filter, the row filter is cleared.
        m_list->setFilter({});
        return;
    }
    // The filter lambda holds copies of the index, list and filter, so later changes to the page's
    // members do not alter a filter already installed.
    const std::shared_ptr<const AnalisesFiltro::Pesquisa> pesquisa = m_pesquisaIndice;
    const QList<AnaliseApi> analises = m_analises;
    const ResultadoFiltroDinamico filtro = m_filtro;
    m_list->setFilter([pesquisa, analises, filtro, q](int i) {
        return pesquisa->corresponde(i, q) && AnalisesFiltro::noPeriodo(analises.at(i), filtro) &&
               AnalisesFiltro::correspondeValores(analises.at(i), filtro);
    });
}

void AnalisesPage::renderOverlay()
{
    m_fab->setVisible(!m_controller->carregando);
    // The add button is hidden for as long as the reading overlay is shown.
    if (!m_controller->carregando) {
        if (m_overlay) {
            m_stack->removeWidget(m_overlay);
            m_overlay->hide();
            m_overlay->deleteLater();
            m_overlay = nullptr;
        }
        return;
    }
    // An overlay already shown is kept; repeated changed signals during a reading build nothing
    // new.
    if (m_overlay)
        return;
    const AppLocalizations& texts = t();
    auto* overlay = new QWidget;
    overlay->setObjectName(u"analisesLeitura"_s);
    // The list blurred under white at 85 %.
    auto* under = new QLabel(overlay);
    // A still image of the list at this moment; cards rebuilt while the overlay is up do not show
    // through it.
    under->setPixmap(m_list->grab());
    auto* blur = new QGraphicsBlurEffect(under);
    blur->setBlurRadius(3);
    under->setGraphicsEffect(blur);
    auto* veil = new QWidget(overlay);
    veil->setAttribute(Qt::WA_StyledBackground);
    veil->setStyleSheet(u"background: %1;"_s.arg(Style::cssAlpha(Style::surface, 0.85)));
    auto* layers = new QStackedLayout(overlay);
    layers->setStackingMode(QStackedLayout::StackAll);
    layers->addWidget(under);
    layers->addWidget(veil);
    auto* column = new QVBoxLayout(veil);
    column->addStretch(1);
    auto* spinner = new ProgressSpinner(veil, 60, Style::accent);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* text = new QLabel(texts.analisesLendoDadosArquivo() + u"\n"_s + texts.analisesAguardeFinalizacao(), veil);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setFont(KitMetrics::font(18, QFont::DemiBold));
    text->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::textDark)));
    column->addWidget(text);
    column->addStretch(1);
    // The veil is on top of the blurred picture, and the overlay over the list in the page's
    // stack.
    layers->setCurrentWidget(veil);
    m_overlay = overlay;
    m_stack->addWidget(overlay);
    m_stack->setCurrentWidget(overlay);
    overlay->raise();
}
