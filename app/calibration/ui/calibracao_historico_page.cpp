#include "calibration/ui/calibracao_historico_page.h"

#include "calibration/ui/calibracao_card.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "common/async.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The extended floating button: a plus and the word "Add".
class AddButton : public QPushButton {
public:
    AddButton()
    {
        setObjectName(u"calibracaoHistoricoAdicionar"_s);
        setCursor(Qt::PointingHandCursor);
        setIcon(MaterialIcon::icon(MaterialIcon::add, 22, Style::onAccent));
        setIconSize(QSize(22, 22));
        setMinimumHeight(48);
        setFont(KitMetrics::font(15, QFont::DemiBold));
        setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 16px;"
                      " padding: 0 20px; font-weight: 600; }"
                      "QPushButton:hover { background: %3; }"_s.arg(Style::css(Style::accent), Style::css(Style::onAccent),
                                                                      Style::css(Style::accentDark)));
    }
};

} // namespace

CalibracaoHistoricoPage::CalibracaoHistoricoPage(QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CalibracaoHistoricoController(this)), m_stack(new QStackedWidget),
      m_list(new RecordListView), m_empty(new QLabel)
{
    setObjectName(u"calibracaoHistoricoPage"_s);
    setAppBar(new AppBarApp);

    auto* spinnerHost = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerHost);
    spinnerLayout->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    Style::apply(m_empty, Style::Text::subtitle);
    m_stack->addWidget(spinnerHost);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    setBody(m_stack);

    auto* add = new AddButton;
    connect(add, &QPushButton::clicked, this, [this] { Async::start(m_controller->addCalibracao(this)); });
    setFloatingActionButton(add);

    connect(m_controller, &CalibracaoHistoricoController::changed, this, &CalibracaoHistoricoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalibracaoHistoricoPage::render);
    render();
    m_controller->getCalibracoes(this);
}

void CalibracaoHistoricoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoHistoricoTitulo());
    if (auto* add = qobject_cast<QPushButton*>(floatingActionButton())) {
        add->setText(texts->calibracaoHistoricoBotaoAdicionar());
        add->adjustSize();
    }
    m_empty->setText(texts->calibracaoHistoricoListaVazia());
    if (m_controller->loading) {
        m_stack->setCurrentIndex(0);
        return;
    }
    if (m_controller->calibracoes.isEmpty()) {
        m_list->setCards({});
        m_stack->setCurrentIndex(1);
        return;
    }
    QList<QWidget*> cards;
    for (const CalibracaoPtr& c : m_controller->calibracoes)
        cards.append(new CalibracaoCard(
            c, [this, c] { Async::start(m_controller->openCalibracao(this, c)); },
            [this, id = c->id] { Async::start(m_controller->onTapDelete(this, id)); }));
    m_list->setCards(cards);
    m_stack->setCurrentIndex(2);
}
