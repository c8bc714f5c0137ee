/*
 * Drives the step-by-step calibration: each step pushes a page, awaits its answer, writes it into
 * the shared Calibracao and saves the whole record through CalibracaoRepository. Every coroutine
 * holds QPointers to the controller and the page, because either may be destroyed while the pushed
 * page is open. If the controller is gone, the step ends without writing. save emits changed
 * whether or not the write worked, so the step cards always re-render from the values in memory.
 */
#include "calibration/ui/calibracao_passo_passo_controller.h"

#include "calibration/calibracao_repository.h"
#include "calibration/ui/coleta_bicos_page.h"
#include "calibration/ui/coleta_velocidade_page.h"
#include "calibration/ui/resultado_calibracao_page.h"
#include "common/async.h"
#include "calibration/ui/step_results.h"
#include "calibration/ui/step_value_page.h"
#include "common/repository_guard.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

CalibracaoPasoPassoController::CalibracaoPasoPassoController(QObject* parent) : QObject(parent) {}

void CalibracaoPasoPassoController::initController(CalibracaoPtr record)
{
    // A null record starts a fresh, unsaved calibration, so the steps never work on a null
    // pointer.
    calibracao = record ? std::move(record) : std::make_shared<Calibracao>();
    emit changed();
}

bool CalibracaoPasoPassoController::save(QWidget* page)
{
    // On failure the edited values stay in memory. writeFailed gets the repository's last failure
    // together with the localized message.
    const bool saved = CalibracaoRepository().save(*calibracao);
    if (!saved)
        FormFlow::writeFailed(page, RepositoryGuard::lastFailure(), t().calibracaoErroSalvar());
    emit changed();
    return saved;
}

QCoro::Task<> CalibracaoPasoPassoController::setVelocidade(QWidget* page)
{
    QPointer<CalibracaoPasoPassoController> self(this);
    QPointer<QWidget> shown(page);
    // Held locally so the awaited answer goes into the calibration that was open when the page was
    // pushed.
    CalibracaoPtr c = calibracao;
    // The speed page edits a copy: left by "back", the calibration keeps its speed.
    std::shared_ptr<Velocidade> velocidade =
        c->velocidade ? std::make_shared<Velocidade>(*c->velocidade) : std::make_shared<Velocidade>();
    QWidget* next = new ColetaVelocidadePage(velocidade);
    const std::optional<VelocidadePtr> back = co_await Nav::push<VelocidadePtr>(page, next);
    // Nothing is written if the controller is gone, the page was left without a result, or the
    // page returned a null pointer.
    if (!self || !back || !*back)
        co_return;
    c->velocidade = *back;
    // shown is a QPointer, so a page destroyed meanwhile reaches save as null rather than as a
    // dangling pointer.
    save(shown);
}

bool CalibracaoPasoPassoController::aplicarValor(QWidget* page, StepValueKind kind, std::optional<double> value)
{
    // A value that SprayerSteps::accepts rejects leaves both the field and the stored record
    // untouched and returns false.
    if (!SprayerSteps::accepts(value))
        return false;
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        calibracao->faixaAplicacao = value;
        break;
    case StepValueKind::espacamento:
        calibracao->espacamento = value;
        break;
    case StepValueKind::vazaoDesejada:
        calibracao->vazaoDesejada = value;
        break;
    case StepValueKind::pressaoAtual:
        calibracao->pressaoAtual = value;
        break;
    case StepValueKind::constante:
        calibracao->constante = value;
        break;
    }
    save(page);
    return true;
}

QCoro::Task<> CalibracaoPasoPassoController::setValor(QWidget* page, StepValueKind kind)
{
    QPointer<CalibracaoPasoPassoController> self(this);
    QPointer<QWidget> shown(page);
    // The current value preloads the step page; an unset field passes nullopt, so the page opens
    // with no value.
    std::optional<double> atual;
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        atual = calibracao->faixaAplicacao;
        break;
    case StepValueKind::espacamento:
        atual = calibracao->espacamento;
        break;
    case StepValueKind::vazaoDesejada:
        atual = calibracao->vazaoDesejada;
        break;
    case StepValueKind::pressaoAtual:
        atual = calibracao->pressaoAtual;
        break;
    case StepValueKind::constante:
        atual = calibracao->constante;
        break;
    }
    QWidget* next = new StepValuePage(kind, atual);
    const std::optional<double> back = co_await Nav::push<double>(page, next);
    if (!self)
        co_return;
    // Leaving the page without an answer gives nullopt, and aplicarValor filters that out through
    // accepts.
    aplicarValor(shown, kind, back);
}

QCoro::Task<> CalibracaoPasoPassoController::setConstante(QWidget* page)
{
    QPointer<CalibracaoPasoPassoController> self(this);
    QPointer<QWidget> shown(page);
    const std::optional<EnumTipoPorporcionalConstante> tipo = calibracao->tipoConstante;
    QWidget* next = new StepValuePage(StepValueKind::constante, calibracao->constante, tipo);
    const std::optional<ConstanteEscolha> back = co_await Nav::push<ConstanteEscolha>(page, next);
    if (!self || !back)
        co_return;
    // The constant and its type are applied separately. A rejected constant still lets a chosen
    // type be stored with its own save, and when both are given the record is saved twice.
    aplicarValor(shown, StepValueKind::constante, back->constante);
    if (back->tipo) {
        calibracao->tipoConstante = *back->tipo;
        save(shown);
    }
}

QCoro::Task<> CalibracaoPasoPassoController::setColeta(QWidget* page)
{
    QPointer<CalibracaoPasoPassoController> self(this);
    QWidget* next = new ColetaBicosPage(calibracao);
    // Awaited only to learn when the page closes; the page's result is not used.
    co_await Nav::push(page, next);
    // The collections page stores each change as it is made: nothing is left to save.
    if (self)
        emit changed();
}

void CalibracaoPasoPassoController::setCalibracao(QWidget* page)
{
    // Without a page to push from, no result page is opened.
    if (!page)
        return;
    QWidget* resultado = new ResultadoCalibracaoPage(calibracao);
    // Started without awaiting: this returns at once, and nothing here waits for the result page
    // to close.
    Async::start(Nav::push(page, resultado));
}
