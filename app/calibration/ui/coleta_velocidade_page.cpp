/*
 * Builds the travel-speed form: a header, a card of three number inputs bound to the controller's
 * texts and setters, and a save button. Each input writes through the controller, so the record
 * changes as the user types. The unsaved-edit watch compares the record's map, and calculate
 * validates the record before popping with it. build runs again on a language change and rebuilds
 * the whole body.
 */
#include "calibration/ui/coleta_velocidade_page.h"

#include "calibration/ui/coleta_velocidade_controller.h"
#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/step_header.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/input_number.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ColetaVelocidadePage::ColetaVelocidadePage(std::shared_ptr<Velocidade> velocidade, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new ColetaVelocidadeController(this))
{
    setObjectName(u"coletaVelocidadePage"_s);
    setAppBar(new AppBarApp);
    m_controller->initController(std::move(velocidade));
    // The snapshot is the record's map, taken after initController, so any typed change to the
    // record counts as an edit. Without a record the map is empty.
    UnsavedEdits::watch(this, [c = m_controller] { return c->velocidadeApi ? c->velocidadeApi->toMap() : QVariantMap(); });
    // A rebuild recreates the inputs, but they bind to the controller's texts, so the values shown
    // carry over.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ColetaVelocidadePage::build);
    build();
}

void ColetaVelocidadePage::calculate()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue, or when FormFlow::passes rejects the controller's range failure, the
    // page stays open.
    if (!texts || !FormFlow::passes(this, m_controller->failure(*texts)))
        return;
    // Pops with the same record it edited, not a copy.
    Nav::pop(this, VelocidadePtr(m_controller->velocidadeApi));
}

void ColetaVelocidadePage::build()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->coletaVelocidadeTitulo());
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);

    QVBoxLayout* column = nullptr;
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(0, 0, 0, 20), 16);

    auto* header = new StepHeader(u"trator-pulverizador"_s, MaterialIcon::agriculture, 0.85);
    header->setTextPixelSize(17);
    header->setText(texts->coletaVelocidadeDescricao(), false);
    column->addWidget(header);

    QFrame* card = SprayerWidgets::card(u"coletaVelocidadeCard"_s);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 8, 20, 12);
    cardColumn->setSpacing(4);
    // Each row is an icon followed by its input. divider adds a rule below the row and is left off
    // the last one.
    auto row = [&](MaterialIcon::Code icon, InputNumber* input, bool divider) {
        auto* line = new QHBoxLayout;
        line->setSpacing(14);
        line->addWidget(SprayerWidgets::icon(icon, 26, Style::accent), 0, Qt::AlignVCenter);
        line->addWidget(input, 1);
        cardColumn->addLayout(line);
        if (divider)
            cardColumn->addWidget(SprayerWidgets::rule());
    };
    // Each input edits one of the controller's texts and passes its number to the matching setter,
    // which runs the cascade.
    m_distancia = new InputNumber({&m_controller->distancia, texts->coletaVelocidadeDistanciaMetros(),
                                   [this](double v) { m_controller->setDistancia(v); }});
    m_tempo = new InputNumber({&m_controller->tempo, texts->coletaVelocidadeTempoSegundos(),
                               [this](double v) { m_controller->setTempo(v); }});
    m_velocidade = new InputNumber(
        {&m_controller->velocidade, texts->velocidadeKmH(), [this](double v) { m_controller->setVelocidade(v); }});
    row(MaterialIcon::straighten, m_distancia, true);
    row(MaterialIcon::timer, m_tempo, true);
    row(MaterialIcon::speed, m_velocidade, false);
    SprayerWidgets::addInset(column, card, 20);

    // Pressing save goes through calculate, so validation always comes before the page closes.
    m_save = SprayerWidgets::saveButton([this] { calculate(); });
    column->addWidget(m_save);
    column->addStretch();
    setBody(scroll);
}
