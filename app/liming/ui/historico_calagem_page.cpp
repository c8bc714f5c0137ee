#include "liming/ui/historico_calagem_page.h"

#include "common/async.h"
#include "kit/floating_action_button_app.h"
#include "kit/kit_metrics.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/progress_spinner.h"
#include "kit/style.h"
#include "l10n/localizations.h"
#include "liming/ui/card_historico_calagem.h"
#include "liming/ui/historico_calagem_controller.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HistoricoCalagemPage::HistoricoCalagemPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new HistoricoCalagemController(this))
{
    setObjectName(u"historicoCalagemPage"_s);
    setAppBar(new AppBarApp);
    setBackgroundColor(Style::surface);
    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"adicionarCalagem"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addCalagem(this)); });
    setFloatingActionButton(add);
    connect(m_controller, &HistoricoCalagemController::changed, this, &HistoricoCalagemPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HistoricoCalagemPage::render);
    Async::start(m_controller->initController(this));
}

void HistoricoCalagemPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calagemHistoricoTitulo());
    if (QWidget* fab = floatingActionButton())
        fab->setToolTip(texts->calagemHistoricoBotaoAdicionar());

    if (m_controller->loading()) {
        auto* centre = new QWidget;
        centre->setObjectName(u"historicoCalagemCarregando"_s);
        auto* layout = new QVBoxLayout(centre);
        layout->addStretch(1);
        layout->addWidget(new ProgressSpinner(centre), 0, Qt::AlignCenter);
        auto* label = new QLabel(texts->calagemHistoricoCarregando(), centre);
        label->setFont(KitMetrics::font(14));
        label->setStyleSheet(Style::textColorCss(Style::textMuted));
        layout->addWidget(label, 0, Qt::AlignCenter);
        layout->addStretch(1);
        setBody(centre);
        return;
    }
    const QList<Calagem>& calagens = m_controller->calagens();
    if (calagens.isEmpty()) {
        setBody(new MensagemListaVazia(texts->calagemHistoricoListaVazia(),
                                       [this] { Async::start(m_controller->addCalagem(this)); }));
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"historicoCalagemLista"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea#historicoCalagemLista, QWidget#historicoCalagemConteudo { background: transparent; }"_s);
    auto* content = new QWidget;
    content->setObjectName(u"historicoCalagemConteudo"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 88); // room under the last card for the floating button
    column->setSpacing(0);
    const int n = int(calagens.size());
    for (int i = 0; i < n; ++i) {
        const Calagem c = calagens[i];
        column->addWidget(new CardHistoricoCalagem(
            c, i, n, [this, c] { Async::start(m_controller->onTapAbrirCalagem(this, c)); },
            [this, c] { Async::start(m_controller->onTapDelete(this, c)); }));
    }
    column->addStretch(1);
    scroll->setWidget(content);
    setBody(scroll);
}
