/*
 * Drives the calibration history list. getCalibracoes loads the list and emits changed around the
 * load. Delete, open and add each await a dialog or a pushed page and then reload the list. After
 * each await, QPointer checks confirm that both the controller and the page still exist before the
 * list is touched.
 */
#include "calibration/ui/calibracao_historico_controller.h"

#include "calibration/calibracao_repository.h"
#include "calibration/ui/calibracao_passo_passo_page.h"
#include "calibration/ui/calibracao_resultado_page.h"
#include "calibration/ui/nova_calibracao_page.h"
#include "calibration/ui/selecao_modo_calibracao_page.h"
#include "calibration/ui/step_results.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/read_whole.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

CalibracaoHistoricoController::CalibracaoHistoricoController(QObject* parent) : QObject(parent) {}

void CalibracaoHistoricoController::getCalibracoes(QWidget* page)
{
    // changed is emitted while loading is true, so the view can show progress; the repository call
    // runs synchronously between the two signals.
    loading = true;
    emit changed();
    std::optional<RecordList<CalibracaoPtr>> loaded = CalibracaoRepository().loadHistorico();
    loading = false;
    // On failure the previous list is kept, and the error is shown only when a page is given.
    if (loaded)
        calibracoes = *loaded;
    else if (page)
        SnackBarApp::show(page, t().calibracaoHistoricoErroCarregar(), Status::error);
    emit changed();
}

QCoro::Task<> CalibracaoHistoricoController::onTapDelete(QWidget* page, std::optional<qint64> id)
{
    QPointer<CalibracaoHistoricoController> self(this);
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    deletion.remove = [id] { return CalibracaoRepository().deleteCalibracao(id); };
    deletion.failureText = t().calibracaoHistoricoErroExcluir();
    const bool deleted = co_await FormFlow::confirmThenDelete(page, std::move(deletion));
    // Nothing is reloaded when the deletion was refused or failed, or when the page or the
    // controller was destroyed during the dialog.
    if (!deleted || !self || !shown)
        co_return;
    getCalibracoes(shown);
}

QCoro::Task<> CalibracaoHistoricoController::openCalibracao(QWidget* page, CalibracaoPtr calibracao)
{
    if (!page || !calibracao)
        co_return;
    QPointer<QWidget> shown(page);
    QPointer<CalibracaoHistoricoController> self(this);
    // The list holds the calibrations without their collections.
    const std::optional<Calibracao> whole = ReadWhole::opened(
        *calibracao,
        [](qint64 id) {
            const CalibracaoPtr read = CalibracaoRepository().selectById(id);
            return read ? std::optional<Calibracao>(*read) : std::nullopt;
        },
        [this, page] { getCalibracoes(page); },
        ReadWhole::reported(page, u"Erro ao ler calibração"_s, t().calibracaoHistoricoErroCarregar()));
    // A read that returns nothing opens no page; reporting the error and reloading the list are
    // left to the callbacks passed above.
    if (!whole)
        co_return;
    calibracao = std::make_shared<Calibracao>(*whole);
    QWidget* next = nullptr;
    // A calibration with no mode counts as quick and opens the result page; any other mode opens
    // the step-by-step page.
    if (calibracao->tipoCalibracao.value_or(EnumTipoCalibracao::rapido) == EnumTipoCalibracao::rapido)
        next = new CalibracaoResultadoPage(calibracao);
    else
        next = new CalibracaoPassoPassoPage(calibracao);
    // The list is read again once the pushed page closes, so changes made there appear.
    co_await Nav::push(page, next);
    if (!shown || !self)
        co_return;
    getCalibracoes(shown);
}

QCoro::Task<> CalibracaoHistoricoController::addCalibracao(QWidget* page)
{
    if (!page)
        co_return;
    QPointer<QWidget> shown(page);
    QPointer<CalibracaoHistoricoController> self(this);
    QWidget* selecao = new SelecaoModoCalibracaoPage;
    // An empty result means the selection page was left without choosing a mode.
    const std::optional<EnumTipoCalibracao> tipo = co_await Nav::push<EnumTipoCalibracao>(page, selecao);
    if (!tipo || !shown || !self)
        co_return;
    QWidget* next = nullptr;
    if (*tipo == EnumTipoCalibracao::rapido) {
        // The quick form makes its own record, stored without a mode as
        // quick calibrations always were.
        next = new NovaCalibracaoPage;
    } else {
        // A non-quick mode starts from an empty calibration that already carries the chosen mode.
        auto calibracao = std::make_shared<Calibracao>();
        calibracao->tipoCalibracao = *tipo;
        next = new CalibracaoPassoPassoPage(calibracao);
    }
    QWidget* context = shown.data();
    co_await Nav::push(context, next);
    if (!shown || !self)
        co_return;
    getCalibracoes(shown);
}
