/*
 * Loads the seeder list from the repository and runs the actions the list page starts: the form to
 * add or edit a seeder, a confirmed delete, and the choice between a seed and a fertilizer
 * regulation. Each action that can change the stored seeders ends by calling getPlantadeiras. That
 * call replaces the list and emits changed so the page redraws; if the read fails, it logs the
 * error and emits falha with a localized message. The coroutines hold QPointer guards, so no step
 * runs on a controller or page that closed while a form or modal was open.
 */
#include "calibration/ui/plantadeiras_controller.h"

#include "calibration/plantadeira_repository.h"
#include "calibration/ui/modal_select_tipo_regulagem_plantadeira.h"
#include "calibration/ui/plantadeira_page.h"
#include "calibration/ui/regulagem_plantadeira_page.h"
#include "common/app_exception_logger.h"
#include "common/ui/nav.h"
#include "kit/form_flow.h"
#include "kit/modal_confirm_action.h"
#include "kit/operation.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

bool PlantadeirasController::getPlantadeiras()
{
    try {
        // If the read throws, the assignment never happens, so the list read last stays as it was.
        plantadeiras = PlantadeiraRepository().selectApi();
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"Plantadeiras não lidas"_s);
        // With no catalogue loaded, the failure is only logged and no message is emitted.
        if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
            emit falha(texts->plantadeiraErroCarregar());
        return false;
    }
    emit changed();
    return true;
}

QCoro::Task<> PlantadeirasController::addPlantadeira(QWidget* page)
{
    QPointer<PlantadeirasController> self(this);
    // The reload runs once the form closes, which may be after this controller is gone; the
    // guarded pointer turns it into a no-op then.
    const std::function<void()> reload = [self] {
        if (self)
            self->getPlantadeiras();
    };
    // Built without a parent and handed to FormFlow::openThenReload, with the list page as
    // context.
    QWidget* editor = new PlantadeiraPage;
    co_await FormFlow::openThenReload(page, editor, reload);
}

QCoro::Task<> PlantadeirasController::onEditClick(QWidget* page, PlantadeiraApi plantadeira)
{
    QPointer<PlantadeirasController> self(this);
    const std::function<void()> reload = [self] {
        if (self)
            self->getPlantadeiras();
    };
    QWidget* editor = new PlantadeiraPage(plantadeira);
    co_await FormFlow::openThenReload(page, editor, reload);
}

QCoro::Task<> PlantadeirasController::onDeleteClick(QWidget* page, PlantadeiraApi plantadeira)
{
    QPointer<PlantadeirasController> self(this);
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    QWidget* context = page;
    const std::optional<QString> title = texts->plantadeiraConfirmarExclusao(plantadeira.nome.value_or(QString()));
    const std::optional<QString> subtitle;
    const std::optional<bool> confirmed = co_await ModalConfirmAction::confirmDelete(context, title, subtitle);
    // Anything but an explicit true, such as a dismissed modal or a false, leaves the seeder
    // stored. The guards also stop here if the page or the controller closed during the question.
    if (!self || !shown || confirmed != true)
        co_return;
    // The catalogue may have been replaced while the question was open.
    Operation op(this, page, {}, u"Plantadeira não excluída"_s, Operation::saying(t().plantadeiraErroExcluir()));
    // When run returns false, the reload is skipped and the list shown is still the one read last.
    if (!op.run([&plantadeira] { PlantadeiraRepository().deleteApi(plantadeira); }))
        co_return;
    getPlantadeiras();
}

QCoro::Task<> PlantadeirasController::onSelectPlantadeira(QWidget* page, PlantadeiraApi plantadeira)
{
    QPointer<QWidget> shown(page);
    QWidget* context = page;
    const std::optional<QString> tipo = co_await modalSelectTipoRegulagemPlantadeira(context);
    // Stops when the picker was dismissed or the list page is no longer shown.
    if (!tipo || !FormFlow::isShown(shown))
        co_return;
    // Only the answer SEMENTE opens the seed regulation; any other answer opens the fertilizer
    // regulation.
    const auto kind = *tipo == u"SEMENTE"_s ? RegulagemPlantadeiraController::Tipo::semente
                                              : RegulagemPlantadeiraController::Tipo::adubo;
    QWidget* regulation = new RegulagemPlantadeiraPage(kind, plantadeira);
    co_await Nav::push(context, regulation);
}
