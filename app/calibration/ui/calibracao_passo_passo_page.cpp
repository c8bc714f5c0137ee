/*
 * Shows the step-by-step calibration as a column of step cards, one for each step that
 * SprayerSteps::of yields for the current calibration. Each render builds a new scroll area with
 * fresh cards and sets it as the body, so cards are rebuilt after every controller or language
 * change. A tap starts the matching controller coroutine, with this page as the parent for
 * navigation. The constructor connects both signals before initController, whose changed emission
 * produces the first render.
 */
#include "calibration/ui/sprayer_widgets.h"
#include "calibration/ui/calibracao_passo_passo_page.h"

#include "calibration/sprayer_steps.h"
#include "calibration/ui/calibracao_passo_passo_controller.h"
#include "kit/material_icon.h"
#include "calibration/ui/step_card.h"
#include "common/async.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using SprayerSteps::Kind;

namespace {

// Maps each step kind to its card icon; the final return only runs for a value outside the
// enumeration.
MaterialIcon::Code iconOf(Kind kind)
{
    switch (kind) {
    case Kind::velocidade:
        return MaterialIcon::speed;
    case Kind::faixaAplicacao:
        return MaterialIcon::straighten;
    case Kind::espacamento:
        return MaterialIcon::swapHoriz;
    case Kind::vazaoDesejada:
        return MaterialIcon::water;
    case Kind::pressaoAtual:
        return MaterialIcon::avTimer;
    case Kind::constante:
        return MaterialIcon::pin;
    case Kind::coletas:
        return MaterialIcon::science;
    case Kind::resultado:
        return MaterialIcon::checklist;
    }
    return MaterialIcon::checklist;
}

} // namespace

CalibracaoPassoPassoPage::CalibracaoPassoPassoPage(CalibracaoPtr calibracao, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new CalibracaoPasoPassoController(this))
{
    setObjectName(u"calibracaoPassoPassoPage"_s);
    setAppBar(new AppBarApp);
    appBar()->titleLabel()->setAlignment(Qt::AlignCenter);
    connect(m_controller, &CalibracaoPasoPassoController::changed, this, &CalibracaoPassoPassoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &CalibracaoPassoPassoPage::render);
    // Must come after the connect above: initController emits changed, and that emission draws the
    // cards the first time.
    m_controller->initController(std::move(calibracao));
}

QList<StepCard*> CalibracaoPassoPassoPage::cards() const
{
    // Searches the current body, so it returns the cards of the latest render, or an empty list
    // before any body is set.
    return body() ? body()->findChildren<StepCard*>() : QList<StepCard*>();
}

void CalibracaoPassoPassoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue or no calibration yet, nothing is built; the next signal tries again.
    if (!texts || !m_controller->calibracao)
        return;
    appBar()->setTitle(texts->calibracaoPassoAPassoTitulo());
    QVBoxLayout* column = nullptr;
    // scrollingColumn fills column through the reference, so column is valid from here on.
    QScrollArea* scroll = SprayerWidgets::scrollingColumn(column, QMargins(20, 16, 20, 20), 10);
    for (const SprayerSteps::Step& step : SprayerSteps::of(*m_controller->calibracao, *texts)) {
        auto* card = new StepCard(iconOf(step.kind), step.title, step.valueLine, step.enabled, step.done, step.falta);
        // Copied so that each card's lambda keeps its own step kind after the loop moves on.
        const Kind kind = step.kind;
        connect(card, &TapTarget::tapped, this, [this, kind] {
            // The four number steps share setValor and differ only in their StepValueKind. The
            // constant has its own page because it also returns a type. The result step is
            // synchronous.
            switch (kind) {
            case Kind::velocidade:
                Async::start(m_controller->setVelocidade(this));
                break;
            case Kind::faixaAplicacao:
                Async::start(m_controller->setValor(this, StepValueKind::faixaAplicacao));
                break;
            case Kind::espacamento:
                Async::start(m_controller->setValor(this, StepValueKind::espacamento));
                break;
            case Kind::vazaoDesejada:
                Async::start(m_controller->setValor(this, StepValueKind::vazaoDesejada));
                break;
            case Kind::pressaoAtual:
                Async::start(m_controller->setValor(this, StepValueKind::pressaoAtual));
                break;
            case Kind::constante:
                Async::start(m_controller->setConstante(this));
                break;
            case Kind::coletas:
                Async::start(m_controller->setColeta(this));
                break;
            case Kind::resultado:
                m_controller->setCalibracao(this);
                break;
            }
        });
        column->addWidget(card);
    }
    // The stretch keeps the cards at the top when they don't fill the height.
    column->addStretch();
    setBody(scroll);
}
