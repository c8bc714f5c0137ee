#include "liming/ui/nova_calagem_page.h"

#include "common/async.h"
#include "farm/ui/card_analise.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "liming/ui/nova_calagem_controller.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NovaCalagemPage::NovaCalagemPage(QWidget* parent) : ScaffoldApp(parent), m_controller(new NovaCalagemController(this))
{
    setObjectName(u"novaCalagemPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::canvas);
    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"adicionarAnalise"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addAnalise(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &NovaCalagemController::changed, this, &NovaCalagemPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &NovaCalagemPage::render);
    render();
    Async::start(m_controller->initController(this));
}

void NovaCalagemPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calagemNovaTitulo());
    if (m_controller->loading()) {
        auto* centre = new QWidget;
        centre->setObjectName(u"novaCalagemCarregando"_s);
        auto* layout = new QVBoxLayout(centre);
        layout->addWidget(new ProgressSpinner(centre), 0, Qt::AlignCenter);
        setBody(centre);
        return;
    }
    const QList<AnaliseApi>& analises = m_controller->analises();
    if (analises.isEmpty()) {
        setBody(new MensagemListaVazia(texts->calagemNovaSemAnalises(),
                                       [this] { Async::start(m_controller->addAnalise(this)); }));
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"novaCalagemLista"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea#novaCalagemLista, QWidget#novaCalagemConteudo { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"novaCalagemConteudo"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 88);
    column->setSpacing(10);
    auto* heading = new QLabel(texts->calagemNovaSelecioneAnalise(), content);
    heading->setObjectName(u"novaCalagemTitulo"_s);
    heading->setWordWrap(true);
    heading->setFont(KitMetrics::font(16, QFont::DemiBold));
    heading->setStyleSheet(Style::textColorCss(Style::accentDark));
    column->addWidget(heading);
    for (const AnaliseApi& analise : analises) {
        auto* tap = new TapTarget(content);
        tap->setObjectName(u"novaCalagemAnalise"_s);
        tap->setCursor(Qt::PointingHandCursor);
        auto* inner = new QVBoxLayout(tap);
        inner->setContentsMargins(0, 0, 0, 0);
        auto* card = new CardAnalise({analise, true, false, {}}, tap);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(card);
        connect(tap, &TapTarget::tapped, this, [this, analise] { Async::start(m_controller->openAnalise(this, analise)); });
        column->addWidget(tap);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
