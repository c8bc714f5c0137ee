/*
 * Builds the calibration history page: a three-page stack with a centred spinner, an empty-list
 * label and the record list, plus an add button that starts the controller's new-calibration flow.
 * The controller's changed signal and a language change both re-run render. render picks the stack
 * page from the controller's loading flag and its list. render runs once before the first load is
 * requested, so the page shows something from the start.
 */
#include "calibration/ui/calibracao_historico_page.h"

#include "calibration/ui/calibracao_card.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "common/async.h"
#include "kit/floating_action_button_app.h"
#include "kit/material_icon.h"
#include "kit/progress_spinner.h"
#include "kit/record_list_view.h"
#include "kit/style.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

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
    // The order here is what render relies on: index 0 is the spinner, 1 the empty label and 2 the
    // list.
    m_stack->addWidget(spinnerHost);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    setBody(m_stack);

    // The extended floating button: a plus and the word "Add".
    auto* add = new FloatingActionButtonApp(MaterialIcon::add);
    add->setObjectName(u"calibracaoHistoricoAdicionar"_s);
    connect(add, &QAbstractButton::clicked, this, [this] { Async::start(m_controller->addCalibracao(this)); });
    setFloatingActionButton(add);

    connect(m_controller, &CalibracaoHistoricoController::changed, this, &CalibracaoHistoricoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalibracaoHistoricoPage::render);
    render();
    m_controller->getCalibracoes(this);
}

void CalibracaoHistoricoPage::render()
{
    // Without a loaded catalogue nothing is drawn; the next LocalizationScope::changed calls
    // render again.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoHistoricoTitulo());
    if (auto* add = qobject_cast<FloatingActionButtonApp*>(floatingActionButton()))
        add->setLabel(texts->calibracaoHistoricoBotaoAdicionar());
    m_empty->setText(texts->calibracaoHistoricoListaVazia());
    if (m_controller->loading) {
        m_stack->setCurrentIndex(0);
        return;
    }
    // Copied by value into the row builder below, so every row comes from the list as it stood at
    // this render.
    const RecordList<CalibracaoPtr> calibracoes = m_controller->calibracoes;
    // Over calibrations that could not be read, the list says how many above
    // its empty message.
    m_list->setEmptyMessage(texts->calibracaoHistoricoListaVazia());
    // Rows are built on demand by index. A card's tap opens that calibration, and its delete
    // passes only the id taken here.
    m_list->setRecords(int(calibracoes.size()), [this, calibracoes](int i) {
        const CalibracaoPtr c = calibracoes.at(i);
        return CalibracaoCard::card(
            *c, [this, c] { Async::start(m_controller->openCalibracao(this, c)); },
            [this, id = c->id] { Async::start(m_controller->onTapDelete(this, id)); });
    }, calibracoes.leftOut());
    // The empty label shows only when no calibration was read and none was left out. For example,
    // 0 rows with 2 left out still shows the list, which reports the 2.
    m_stack->setCurrentIndex(calibracoes.isEmpty() && calibracoes.leftOut() == 0 ? 1 : 2);
}
