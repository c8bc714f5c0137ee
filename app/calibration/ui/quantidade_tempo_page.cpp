/*
 * Shows the measurement of one nozzle: its number, a large clock, start/stop and reset buttons,
 * time and volume inputs and a save button, all bound to a QuantidadeTempoController the page
 * owns. build creates every widget and runs again when the language changes. refresh only updates
 * the clock text, the toggle icon, the reset button's visibility and the save state. It runs on
 * each changed signal, so every 100 ms while the stopwatch runs. Saving pops the page with the
 * reading once canSave and the range check pass. UnsavedEdits::watch receives a snapshot function
 * of the volume and the time.
 */
#include "calibration/ui/quantidade_tempo_page.h"

#include "calibration/ui/quantidade_tempo_controller.h"
#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/input_number.h"
#include "kit/kit_metrics.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuantidadeTempoPage::QuantidadeTempoPage(ValorColetaPtr valor, Stopwatch::Clock clock, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new QuantidadeTempoController(std::move(clock), this))
{
    setObjectName(u"quantidadeTempoPage"_s);
    setAppBar(new AppBarApp);
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    // The controller is set up before the watcher and the first build, so both see a reading and
    // not a null pointer.
    m_controller->initController(std::move(valor));
    UnsavedEdits::watch(this, [c = m_controller] {
        const ValorColeta* v = c->valor.get();
        // A missing value becomes a null QVariant, so an absent value and a 0 give different
        // snapshots.
        return QVariantList{v && v->quantidade ? QVariant(*v->quantidade) : QVariant(),
                            v && v->tempo ? QVariant(*v->tempo) : QVariant()};
    });
    connect(m_controller, &QuantidadeTempoController::changed, this, &QuantidadeTempoPage::refresh);
    // A language change rebuilds the body from new widgets; the values live in the controller and
    // its TextEditingControllers, not in the widgets.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &QuantidadeTempoPage::build);
    build();
}

void QuantidadeTempoPage::build()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // If there is no catalogue on the first call, no widgets are made; m_clock then stays null and
    // refresh returns early.
    if (!texts)
        return;
    appBar()->setTitle(texts->calibracaoMedicaoVazaoTitulo());
    QVBoxLayout* column = nullptr;
    // column is an out parameter that scrollingColumn fills with the column inside the returned
    // scroll area.
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(24, 16, 24, 20), 12);

    // The icon takes a quarter of the window width, kept between 48 and 110 px: a 360 px window
    // gives 90, and an 800 px window gives 110.
    const int iconSize = std::clamp(KitMetrics::windowSize(this).width() / 4, 48, 110);
    column->addWidget(SprayerWidgets::icon(MaterialIcon::timer, iconSize, Style::accent), 0, Qt::AlignHCenter);
    // The nozzle being measured, so a reading never goes to the wrong one.
    m_bico = SprayerWidgets::label(
        texts->calibracaoColetasBico(QString::number(m_controller->valor ? m_controller->valor->numeroBico : 0)), 20,
        QFont::Bold, Style::accentDark);
    m_bico->setObjectName(u"medicaoBico"_s);
    m_bico->setAlignment(Qt::AlignCenter);
    column->addWidget(m_bico);

    m_clock = new QLabel;
    m_clock->setObjectName(u"cronometro"_s);
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setFont(KitMetrics::font(44, QFont::Bold));
    m_clock->setStyleSheet(u"QLabel#cronometro { color: %1; border: 2px solid %2; border-radius: 14px;"
                           " padding: 8px 28px; background: %3; }"_s.arg(Style::css(Style::textStrong),
                                                                          Style::css(Style::divider),
                                                                          Style::css(Style::surface)));
    column->addWidget(m_clock, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Its icon is not set here, because it depends on the running state; refresh sets it.
    m_toggle = new QToolButton;
    m_toggle->setObjectName(u"cronometroIniciarParar"_s);
    m_toggle->setAutoRaise(true);
    m_toggle->setIconSize(QSize(45, 45));
    m_toggle->setCursor(Qt::PointingHandCursor);
    connect(m_toggle, &QToolButton::clicked, m_controller, &QuantidadeTempoController::toggleTimer);
    buttons->addWidget(m_toggle);
    m_reset = new QToolButton;
    m_reset->setObjectName(u"cronometroZerar"_s);
    m_reset->setAutoRaise(true);
    m_reset->setIconSize(QSize(45, 45));
    m_reset->setCursor(Qt::PointingHandCursor);
    m_reset->setIcon(MaterialIcon::icon(MaterialIcon::replay, 45, Style::textHint));
    // Hidden while running, it keeps its place: start and stop stay on the
    // same spot, so a second click there always reaches the same button.
    QSizePolicy keep = m_reset->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_reset->setSizePolicy(keep);
    connect(m_reset, &QToolButton::clicked, m_controller, &QuantidadeTempoController::resetTimer);
    buttons->addWidget(m_reset);
    buttons->addStretch();
    column->addLayout(buttons);

    // Each input edits the controller's own text field and reports the parsed number back through
    // the controller's setter.
    m_tempo = new InputNumber({&m_controller->tempo, texts->calibracaoMedicaoTempoRegistrado(),
                               [this](double v) { m_controller->setTempo(v); }});
    m_quantidade = new InputNumber({&m_controller->quantidade, texts->calibracaoMedicaoVolumeColetado(),
                                    [this](double v) { m_controller->setQuantidade(v); }});
    column->addWidget(m_tempo);
    column->addWidget(m_quantidade);

    m_save = SprayerWidgets::saveButton([this] {
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        // canSave is checked again at the moment of the click. failure passes the out-of-range
        // message, if any, to FormFlow::passes, and the page closes only when that passes.
        if (m_controller->canSave() && texts && FormFlow::passes(this, m_controller->failure(*texts)))
            Nav::pop(this, ValorColetaPtr(m_controller->valor));
    });
    column->addWidget(m_save);
    column->addStretch();
    setBody(scroll);
    refresh();
}

void QuantidadeTempoPage::refresh()
{
    // Guards against calls before a build has made the widgets.
    if (!m_clock)
        return;
    m_clock->setText(m_controller->clockText());
    const bool running = m_controller->isRunning();
    // While running, the button shows a red stop icon; otherwise it shows an accent-colored play
    // icon.
    m_toggle->setIcon(MaterialIcon::icon(running ? MaterialIcon::stopCircle : MaterialIcon::playCircle, 45,
                                         running ? Style::error : Style::accent));
    m_reset->setVisible(!running);
    // Saving stays disabled while the stopwatch runs or while either value is missing or 0.
    m_save->button()->setEnabled(m_controller->canSave());
}
