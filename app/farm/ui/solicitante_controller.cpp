/*
 * Keeps the requester being edited and performs its save and delete for SolicitantePage. Inputs
 * write through setNome, setFuncao and setRegistro. Save rejects an empty name, writes the record
 * and closes the page with it. Delete asks first and skips the repository for a requester that has
 * no id yet.
 */
#include "farm/ui/solicitante_controller.h"

#include "common/uuid_generate.h"
#include "farm/solicitante_repository.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

SolicitanteController::SolicitanteController(QObject* parent) : QObject(parent) {}

void SolicitanteController::initController(const std::optional<SolicitanteApi>& record)
{
    // A blank requester gets only a new uuid. changed is emitted only for a loaded one, whose
    // three texts are copied into their controllers.
    if (!record) {
        solicitante = SolicitanteApi();
        solicitante.uuid = UuidGenerate::newUuidV4();
        return;
    }
    solicitante = *record;
    nome.setText(solicitante.nome);
    funcao.setText(solicitante.funcao);
    registro.setText(solicitante.registro);
    emit changed();
}

std::optional<QString> SolicitanteController::firstFailure(const AppLocalizations& texts) const
{
    if (solicitante.nome.isEmpty())
        return texts.informeONome();
    return std::nullopt;
}

QCoro::Task<> SolicitanteController::saveSolicitante(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // A missing catalogue or an empty name stops here with nothing written; role and registration
    // may be empty.
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    // Every save writes isDefault false and empty keys, whatever the loaded record held.
    solicitante.isDefault = false;
    solicitante.i18nKey = QString();
    solicitante.baseCode = QString();
    if (!SolicitanteRepository().insert(solicitante)) {
        FormFlow::writeFailed(shown);
        co_return; // the form stays as it is
    }
    FormFlow::closeWith(shown, solicitante);
}

QCoro::Task<> SolicitanteController::deleteSolicitante(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->solicitanteConfirmarExclusaoSubtitulo() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    if (!confirmed)
        co_return;
    // No id means the requester was never stored, so confirming just closes the page. A failed
    // delete keeps the page open after the failure notice.
    if (solicitante.id && !SolicitanteRepository().deleteFromAllRegister(solicitante)) {
        FormFlow::writeFailed(shown);
        co_return;
    }
    FormFlow::close(shown);
}
