/*
 * Two list controllers for limestone calibrations, one by tray and one by total collection, share
 * two helpers. carregar loads a repository's records into the list, and abrir pushes a calibration
 * page and reloads the list when it closes. getItens emits changed only after a successful load.
 * Opening an existing calibration never shows a success note; adding a new one does when that page
 * closes with a true result.
 */
#include "calibration/ui/historico_calcario_controllers.h"

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/ui/calcario_bandeja_page.h"
#include "calibration/ui/calcario_total_page.h"
#include "kit/form_flow.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Loads the list; a failed load is logged and said on the page.
template<typename Repository, typename List>
bool carregar(QObject* owner, QWidget* page, List& itens, const QString& logLabel)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    Operation op(owner, page, {}, logLabel,
                 [message = texts ? texts->calibracaoCalcarioErroCarregar() : QString()](std::exception_ptr) {
                     return message;
                 });
    try {
        // The list is assigned only on success, so a throwing selectApi leaves the old list in
        // place.
        itens = Repository().selectApi();
        return true;
    } catch (...) {
        // Every exception type is caught and handed to the operation, and the caller then skips
        // emitting changed.
        op.failed(std::current_exception());
        return false;
    }
}

// Opens a calibration page from a list page; reloads after it closes and
// says "Salvo com sucesso" when it closed with a saved calibration.
template<typename Controller>
QCoro::Task<> abrir(Controller* controller, QWidget* listPage, QWidget* calibrationPage, bool avisarSalvo)
{
    // Both pointers are guarded because either object may be destroyed while the calibration page
    // is open. In that case reload and the snack bar do nothing.
    QPointer<Controller> self(controller);
    QPointer<QWidget> list(listPage);
    const std::function<void()> reload = [self, list] {
        if (self && list)
            self->getItens(list);
    };
    const std::optional<QVariant> result = co_await FormFlow::openThenReload(listPage, calibrationPage, reload);
    // The note shows only for additions, while the list page still exists, and when the page
    // closed with a value that converts to true. A back press gives no value.
    if (!avisarSalvo || !list || !result || !result->toBool())
        co_return;
    if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
        SnackBarApp::show(list, texts->calcarioTotalHistoricoSalvoSucesso(), Status::success);
}

} // namespace

void HistoricoCalcarioBandejaController::getItens(QWidget* page)
{
    if (carregar<CalibracaoCalcarioBandejaRepository>(this, page, itens, u"Erro ao carregar calibrações por bandejas"_s))
        emit changed();
}

QCoro::Task<> HistoricoCalcarioBandejaController::navToCalibracao(QWidget* page, CalibracaoCalcarioBandejaApi calibracao)
{
    // The page is created without a parent; abrir hands it to FormFlow to push.
    QWidget* opened = new CalcarioBandejaPage(calibracao);
    co_await abrir(this, page, opened, false);
}

QCoro::Task<> HistoricoCalcarioBandejaController::addCalibracao(QWidget* page)
{
    QWidget* opened = new CalcarioBandejaPage;
    co_await abrir(this, page, opened, true);
}

void HistoricoCalcarioTotalController::getItens(QWidget* page)
{
    if (carregar<CalibracaoCalcarioTotalRepository>(this, page, itens, u"Erro ao carregar calibrações por coleta total"_s))
        emit changed();
}

QCoro::Task<> HistoricoCalcarioTotalController::navToCalibracao(QWidget* page, CalibracaoCalcarioTotalApi calibracao)
{
    QWidget* opened = new CalcarioTotalPage(calibracao);
    co_await abrir(this, page, opened, false);
}

QCoro::Task<> HistoricoCalcarioTotalController::addCalibracao(QWidget* page)
{
    QWidget* opened = new CalcarioTotalPage;
    co_await abrir(this, page, opened, true);
}
