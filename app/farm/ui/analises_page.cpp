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
#include "farm/ui/analise_icons.h"
#include "kit/material_icon.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedLayout>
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
    m_pesquisa->hide();
    connect(m_pesquisa, &QLineEdit::textChanged, this, &AnalisesPage::renderList);

    m_listHost = new QWidget;
    m_stack = new QStackedLayout(m_listHost);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    setBody(m_listHost);

    auto* fab = new FloatingActionButtonApp(MaterialIcon::add);
    fab->setObjectName(u"analisesAdicionar"_s);
    connect(fab, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->navAddAnalise(this)); });
    m_fab = fab;
    setFloatingActionButton(fab);

    connect(m_controller, &AnalisesController::changed, this, [this] {
        renderList();
        renderOverlay();
    });
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, [this] {
        renderAppBar();
        renderList();
    });
    renderAppBar();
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
    if (m_pesquisando) {
        appBar()->setTitleWidget(m_pesquisa);
    } else {
        appBar()->setTitleWidget(nullptr);
        m_pesquisa->hide();
    }
    appBar()->clearActions();
    appBar()->addAction(m_pesquisando ? MaterialIcon::close : MaterialIcon::search,
                        texts->filtroDinamicoPesquisarAnalises(), [this] { setPesquisando(!m_pesquisando); });
    appBar()->addAction(m_filtro.possuiFiltrosAtivos() ? AnaliseIcons::filterAlt : AnaliseIcons::filterAltOutline,
                        texts->filtroDinamicoTituloAnalises(), [this] { Async::start(abrePaginaFiltro()); });
}

void AnalisesPage::renderList()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    const QString pesquisa = m_pesquisa->text();
    const QList<AnaliseApi> shown = AnalisesFiltro::filtra(m_controller->analises, pesquisa, m_filtro);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"analisesLista"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 10);
    column->setSpacing(10);
    if (shown.isEmpty()) {
        const bool procurando = !pesquisa.trimmed().isEmpty() || m_filtro.possuiFiltrosAtivos();
        MensagemListaVazia* vazia =
            procurando ? new MensagemListaVazia(texts->filtroDinamicoNenhumResultado(),
                                                [this] { limpaPesquisaEFiltro(); })
                       : new MensagemListaVazia(texts->analisesMensagemListaVazia(),
                                                [this] { Async::start(m_controller->navAddAnalise(this)); });
        vazia->setObjectName(u"analisesVazia"_s);
        column->addWidget(vazia);
    } else {
        QPointer<AnalisesController> controller(m_controller);
        for (const AnaliseApi& a : shown) {
            CardAnalise::Args args;
            args.analise = a;
            args.onAtualizar = [controller] {
                if (controller)
                    controller->getAnalises();
            };
            column->addWidget(new CardAnalise(std::move(args)));
        }
    }
    column->addStretch(1);
    scroll->setWidget(content);
    if (m_list) {
        m_stack->removeWidget(m_list);
        m_list->hide();
        m_list->deleteLater();
    }
    m_list = scroll;
    m_stack->insertWidget(0, scroll);
    if (m_overlay)
        m_overlay->raise();
}

void AnalisesPage::renderOverlay()
{
    m_fab->setVisible(!m_controller->carregando);
    if (!m_controller->carregando) {
        if (m_overlay) {
            m_stack->removeWidget(m_overlay);
            m_overlay->hide();
            m_overlay->deleteLater();
            m_overlay = nullptr;
        }
        return;
    }
    if (m_overlay)
        return;
    const AppLocalizations& texts = t();
    auto* overlay = new QWidget;
    overlay->setObjectName(u"analisesLeitura"_s);
    // The list blurred under white at 85 %.
    auto* under = new QLabel(overlay);
    if (m_list)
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
    layers->setCurrentWidget(veil);
    m_overlay = overlay;
    m_stack->addWidget(overlay);
    m_stack->setCurrentWidget(overlay);
    overlay->raise();
}
