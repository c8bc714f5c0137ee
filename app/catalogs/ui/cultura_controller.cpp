/*
 * Holds the crop form's state and runs its save and delete. initController either starts a new
 * crop with a fresh UUID or copies a record into the crop and its two text controllers. The
 * setters write typed text straight into the crop. saveCampo validates the crop, then inserts it
 * and closes the page with it.
 */
#include "catalogs/ui/cultura_controller.h"

#include "catalogs/cultura_repository.h"
#include "common/uuid_generate.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

CulturaController::CulturaController(QObject* parent) : QObject(parent) {}

void CulturaController::initController(const std::optional<CulturaApi>& record)
{
    // A new crop gets a fresh UUID and isDefault false. It returns without emitting changed and
    // leaves the text controllers untouched.
    if (!record) {
        cultura = CulturaApi();
        cultura.uuid = UuidGenerate::newUuidV4();
        cultura.isDefault = false;
        return;
    }
    cultura = *record;
    nome.setText(cultura.nome);
    nomeCientifico.setText(cultura.nomeCientifico);
    emit changed();
}

std::optional<QString> CulturaController::firstFailure(const AppLocalizations& texts) const
{
    if (cultura.nome.isEmpty())
        return texts.informeONome();
    return std::nullopt;
}

QCoro::Task<> CulturaController::saveCampo(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Saving stops when there is no catalogue yet, or when the name is empty, which is the only
    // check in firstFailure.
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // Clearing these three fields stores the crop as an ordinary row, named by its own text
    // instead of a translation key.
    cultura.isDefault = false;
    cultura.i18nKey = QString();
    cultura.baseCode = QString();
    if (!CulturaRepository().insertApi(cultura)) {
        FormFlow::writeFailed(shown); // logged by the repository; the form stays as it is
        co_return;
    }
    FormFlow::closeWith(shown, cultura);
}

QCoro::Task<> CulturaController::deleteCultura(QWidget* page)
{
    QPointer<QWidget> shown(page);
    FormFlow::Deletion deletion;
    if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
        deletion.subtitle = texts->culturaConfirmarExclusaoSubtitulo();
    // The lambda captures a copy of the crop as it is when the delete starts.
    deletion.remove = [record = cultura] { return CulturaRepository().deleteFromAllRegister(record); };
    if (co_await FormFlow::confirmThenDelete(page, std::move(deletion)))
        FormFlow::close(shown);
}
