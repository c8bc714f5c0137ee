/*
 * Builds the page that edits one calibration value: a StepHeader with the kind's picture, a card
 * holding the number input (and, for the constant, two tappable type rows) and the save button.
 * The StepValueController holds the state. Each changed signal runs refresh, which updates the
 * header text, the save button's enabled state and the radio marks without rebuilding anything.
 * build creates the whole body and runs again when the language changes. save checks the value
 * before popping the result back to the page below.
 */
#include "calibration/ui/step_value_page.h"

#include "kit/material_icon.h"
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/step_header.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/input_number.h"
#include "kit/save_button.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The look of each kind: title, asset picture name, icon used in place of the picture, the
// picture's width as a part of the window, and the input's label.
struct Look {
    QString title;
    QString picture;
    MaterialIcon::Code standIn;
    double fraction;
    QString label;
};

Look lookOf(StepValueKind kind, const AppLocalizations& texts)
{
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        return {StepValueController::title(kind, texts), u"pulverizador-2"_s, MaterialIcon::agriculture, 0.6, texts.calibracaoMetros()};
    case StepValueKind::espacamento:
        return {StepValueController::title(kind, texts), u"bico"_s, MaterialIcon::shower, 0.6,
                texts.calibracaoCentimetros()};
    case StepValueKind::vazaoDesejada:
        return {StepValueController::title(kind, texts), u"water-pump"_s, MaterialIcon::water, 0.5,
                texts.calibracaoVazaoDesejadaLitrosHa()};
    case StepValueKind::pressaoAtual:
        return {StepValueController::title(kind, texts), u"pressure-2"_s, MaterialIcon::avTimer, 0.45,
                texts.calibracaoPressaoPsi()};
    case StepValueKind::constante:
        return {StepValueController::title(kind, texts), u"display"_s, MaterialIcon::pin, 0.45,
                texts.constanteFluxometroConstante()};
    }
    // Reached only by an enum value outside the listed cases; the empty Look has an empty title
    // and picture.
    return {};
}

// Gives each kind's page its own object name.
QString objectNameOf(StepValueKind kind)
{
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        return u"faixaAplicacaoPage"_s;
    case StepValueKind::espacamento:
        return u"espacamentoBicosPage"_s;
    case StepValueKind::vazaoDesejada:
        return u"vazaoDesejadaPage"_s;
    case StepValueKind::pressaoAtual:
        return u"pressaoAtualPage"_s;
    case StepValueKind::constante:
        return u"constanteFluxometroPage"_s;
    }
    return {};
}

} // namespace

StepValuePage::StepValuePage(StepValueKind kind, std::optional<double> value,
                             std::optional<EnumTipoPorporcionalConstante> tipo, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new StepValueController(kind, this))
{
    setObjectName(objectNameOf(kind));
    setAppBar(new AppBarApp);
    // The automatic back arrow is turned off; build adds a close icon in its place.
    appBar()->setAutomaticallyImplyLeading(false);
    // The controller is seeded before the watch is set up and before build, so the first render
    // shows the received or default value.
    m_controller->initController(value, tipo);
    // The watched state is the value and the type; the type goes in as an int so that it fits in a
    // QVariantList.
    UnsavedEdits::watch(this, [c = m_controller] { return QVariantList{c->value, int(c->tipo)}; });
    connect(m_controller, &StepValueController::changed, this, &StepValuePage::refresh);
    // A language change rebuilds the whole body, so every title, label and unit is read again from
    // the new catalogue.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &StepValuePage::build);
    build();
}

void StepValuePage::save()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Saving needs three things in order: something typed, a loaded catalogue, and a failure
    // message that FormFlow::passes accepts. If any is missing, the page stays open.
    if (!m_controller->canSave() || !texts || !FormFlow::passes(this, m_controller->failure(*texts)))
        return;
    // The constant page returns its value with the chosen type; every other kind returns the bare
    // double.
    if (m_controller->kind == StepValueKind::constante)
        Nav::pop(this, ConstanteEscolha{m_controller->value, m_controller->tipo});
    else
        Nav::pop(this, m_controller->value);
}

void StepValuePage::build()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue nothing is built; refresh also returns early while m_header is still
    // null.
    if (!texts)
        return;
    const Look look = lookOf(m_controller->kind, *texts);
    appBar()->setTitle(look.title);
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    // Clearing first keeps a rebuild after a language change from adding a second close icon.
    appBar()->clearActions();
    appBar()->addAction(MaterialIcon::close, look.title, [this] { Nav::back(this); });

    QVBoxLayout* column = nullptr;
    // scrollingColumn sets `column` to the layout inside the scroll area.
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(0, 0, 0, 20), 16);

    m_header = new StepHeader(look.picture, look.standIn, look.fraction);
    column->addWidget(m_header);

    QFrame* card = SprayerWidgets::card(u"stepValueCard"_s);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 12, 20, 16);
    cardColumn->setSpacing(8);
    // The input edits the controller's own `texto` and reports each parsed number to setValue.
    m_input = new InputNumber({&m_controller->texto, look.label, [this](double v) { m_controller->setValue(v); }, true});
    cardColumn->addWidget(m_input);

    // Cleared on every build, so refresh never reaches rows from an earlier body, and pages of
    // other kinds keep them null.
    m_inversa = nullptr;
    m_direta = nullptr;
    if (m_controller->kind == StepValueKind::constante) {
        cardColumn->addSpacing(8);
        cardColumn->addWidget(
            SprayerWidgets::label(texts->constanteFluxometroTipoConstante(), 16, QFont::DemiBold, Style::textStrong));
        // Each row holds a label named "radio" that refresh finds and paints; a tap on the row
        // sets that row's type.
        auto choice = [this](EnumTipoPorporcionalConstante tipo, const QString& title, const QString& description) {
            auto* row = new TapTarget;
            row->setObjectName(tipo == EnumTipoPorporcionalConstante::inversa ? u"tipoInversa"_s : u"tipoDireta"_s);
            row->setCursor(Qt::PointingHandCursor);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 6, 0, 6);
            layout->setSpacing(12);
            auto* mark = new QLabel;
            mark->setObjectName(u"radio"_s);
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
            layout->addWidget(mark, 0, Qt::AlignTop);
            auto* text = new QVBoxLayout;
            text->setSpacing(2);
            text->addWidget(SprayerWidgets::label(title, 15, QFont::Medium, Style::textStrong));
            text->addWidget(SprayerWidgets::label(description, 13, QFont::Normal, Style::textMuted));
            layout->addLayout(text, 1);
            // The labels let clicks pass, so a tap anywhere on the row reaches the TapTarget.
            for (QLabel* l : row->findChildren<QLabel*>())
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(row, &TapTarget::tapped, this, [this, tipo] { m_controller->setTipo(tipo); });
            return row;
        };
        m_inversa = choice(EnumTipoPorporcionalConstante::inversa, texts->constanteFluxometroInversa(),
                           texts->constanteFluxometroInversaDescricao());
        cardColumn->addWidget(m_inversa);
        cardColumn->addWidget(SprayerWidgets::rule());
        m_direta = choice(EnumTipoPorporcionalConstante::direta, texts->constanteFluxometroDireta(),
                          texts->constanteFluxometroDiretaDescricao());
        cardColumn->addWidget(m_direta);
    }

    SprayerWidgets::addInset(column, card, 20);

    m_save = SprayerWidgets::saveButton([this] { save(); });
    column->addWidget(m_save);
    column->addStretch();
    setBody(scroll);
    // The widgets did not exist when initController emitted changed, so refresh is called here to
    // set the header, the save state and the marks for the first time.
    refresh();
}

void StepValuePage::refresh()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !m_header)
        return;
    m_header->setText(m_controller->headerText(*texts), m_controller->headerIsPrompt());
    m_save->button()->setEnabled(m_controller->canSave());
    // On pages other than the constant page both rows are null and are skipped.
    for (QWidget* row : {m_inversa, m_direta}) {
        if (!row)
            continue;
        // A row is chosen when its identity matches the type: with tipo direta, m_inversa gives
        // (true == false), which is false, and m_direta gives (false == false), which is true.
        const bool chosen = (row == m_inversa) == (m_controller->tipo == EnumTipoPorporcionalConstante::inversa);
        if (auto* mark = row->findChild<QLabel*>(u"radio"_s))
            mark->setPixmap(MaterialIcon::pixmap(chosen ? MaterialIcon::radioChecked : MaterialIcon::radioUnchecked,
                                                 24, chosen ? Style::accent : Style::textHint));
    }
}
