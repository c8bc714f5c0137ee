/*
 * Asks which kind of lime-spreader calibration to run, in a full-window dialog, and hands the
 * answer to a coroutine. The constructor builds a bar with a back arrow and a title, then two tap
 * targets made by choice, each a drawing over a label. A tap stores that choice's answer string in
 * m_chosen and then accepts, so chosen() holds the answer once the dialog ends. The back arrow
 * rejects and leaves m_chosen empty. modalSelectTipoRegulagemCalcario awaits OverlayDialog::run
 * and reads chosen() only if the dialog still exists.
 */
#include "calibration/ui/modal_select_tipo_regulagem_calcario.h"

#include "calibration/ui/lime_spreader_drawing.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// These are the two answers the dialog can give; choice also compares against kBandeja to pick the
// target's object name.
const QString TipoRegulagemCalcarioDialog::kBandeja = u"BANDEJA"_s;
const QString TipoRegulagemCalcarioDialog::kTotal = u"TOTAL"_s;

TipoRegulagemCalcarioDialog::TipoRegulagemCalcarioDialog(QWidget* context) : OverlayDialog(context)
{
    setObjectName(u"tipoRegulagemCalcarioDialog"_s);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    auto* panel = new QWidget;
    panel->setObjectName(u"tipoRegulagemPanel"_s);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(u"QWidget#tipoRegulagemPanel { background: %1; }"_s.arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A white bar: the back arrow closes the dialog without an answer.
    auto* bar = new QWidget;
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(8, 0, 16, 0);
    auto* back = new QToolButton;
    back->setObjectName(u"tipoRegulagemVoltar"_s);
    back->setIcon(MaterialIcon::icon(MaterialIcon::arrowBack, 24, Style::accent));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    // Rejecting never touches m_chosen, so the caller receives nullopt.
    connect(back, &QToolButton::clicked, this, [this] { reject(); });
    barRow->addWidget(back);
    // With no catalogue loaded the title is empty rather than read through a null pointer; the
    // choice labels below follow the same rule.
    auto* title = new QLabel(texts ? texts->selecioneTipoDeRegulagem() : QString());
    title->setObjectName(u"tipoRegulagemTitulo"_s);
    Style::apply(title, {18, QFont::Bold, Style::accent});
    barRow->addWidget(title, 1);
    column->addWidget(bar);

    m_bandeja = choice(texts ? texts->coletaComBandeja() : QString(), int(LimeSpreaderDrawing::Kind::bandeja), kBandeja);
    m_total = choice(texts ? texts->coletaTotal() : QString(), int(LimeSpreaderDrawing::Kind::distribuidor), kTotal);
    // Three equal stretches give the two choices equal gaps above, between and below them.
    column->addStretch(1);
    column->addWidget(m_bandeja, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(m_total, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setPanel(panel, 0, 0, true);
}

TapTarget* TipoRegulagemCalcarioDialog::choice(const QString& label, int kind, const QString& answer)
{
    auto* target = new TapTarget;
    // Any answer other than kBandeja is given the total choice's object name.
    target->setObjectName(answer == kBandeja ? u"tipoRegulagemBandeja"_s : u"tipoRegulagemTotal"_s);
    target->setCursor(Qt::PointingHandCursor);
    target->setStyleSheet(u"TapTarget { background: transparent; border-radius: 12px; }"
                          "TapTarget:hover { background: %1; }"_s.arg(Style::css(Style::accentWash)));
    auto* column = new QVBoxLayout(target);
    column->setContentsMargins(24, 12, 24, 12);
    auto* drawing = new LimeSpreaderDrawing(LimeSpreaderDrawing::Kind(kind));
    // The width is fixed at 180 and the height is asked of the drawing for that width, so the
    // drawing keeps its own proportions.
    drawing->setFixedSize(180, drawing->heightForWidth(180));
    column->addWidget(drawing, 0, Qt::AlignHCenter);
    auto* text = new QLabel(label);
    text->setAlignment(Qt::AlignCenter);
    // The label lets mouse events through, so a tap on the text reaches the TapTarget under it.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::apply(text, {18, QFont::Bold, Style::accent});
    column->addWidget(text);
    connect(target, &TapTarget::tapped, this, [this, answer] {
        // m_chosen is written before accept, so it is already set when OverlayDialog::run returns
        // to the awaiting coroutine.
        m_chosen = answer;
        accept();
    });
    return target;
}

QCoro::Task<std::optional<QString>> modalSelectTipoRegulagemCalcario(QWidget* context)
{
    // A QPointer is used because the dialog may be destroyed while the coroutine waits; in that
    // case the answer is nullopt. A surviving dialog is deleted later, after its answer has been
    // read.
    QPointer<TipoRegulagemCalcarioDialog> dialog = new TipoRegulagemCalcarioDialog(context);
    co_await OverlayDialog::run(dialog);
    std::optional<QString> chosen;
    if (dialog) {
        chosen = dialog->chosen();
        dialog->deleteLater();
    }
    co_return chosen;
}
