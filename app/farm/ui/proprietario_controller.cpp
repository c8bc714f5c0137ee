/*
 * Keeps the owner being edited and carries out its save and delete for ProprietarioPage. The page
 * binds its inputs to nome and cidade and to the setters. Save validates through firstFailure,
 * writes the row and closes the page with the owner's API form, which is the value
 * PropriedadeController::cadastraProprietario awaits. The coroutines hold a QPointer to the page
 * because it may close while a confirmation is open.
 */
#include "farm/ui/proprietario_controller.h"

#include "common/uuid_generate.h"
#include "farm/proprietario_repository.h"
#include "kit/form_flow.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

ProprietarioController::ProprietarioController(QObject* parent) : QObject(parent) {}

void ProprietarioController::initController(const std::optional<Proprietario>& record)
{
    // A new owner is marked non-default at once. Only a loaded owner emits changed, after its two
    // texts are copied to their controllers.
    if (!record) {
        proprietario = Proprietario();
        proprietario.uuid = UuidGenerate::newUuidV4();
        proprietario.isDefault = false;
        return;
    }
    proprietario = *record;
    nome.setText(proprietario.nome);
    cidade.setText(proprietario.cidade);
    emit changed();
}

std::optional<QString> ProprietarioController::firstFailure(const AppLocalizations& texts) const
{
    if (proprietario.nome.isEmpty())
        return texts.informeONome();
    return std::nullopt;
}

QCoro::Task<> ProprietarioController::saveProprietario(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Nothing is written without a catalogue or while the name is empty.
    if (!texts || !FormFlow::passes(page, firstFailure(*texts)))
        co_return;
    proprietario.isDefault = false;
    proprietario.i18nKey = QString();
    proprietario.baseCode = QString();
    if (!ProprietarioRepository().insert(proprietario)) {
        FormFlow::writeFailed(shown);
        co_return; // the form stays as it is
    }
    FormFlow::closeWith(shown, proprietario.toApi());
}

QCoro::Task<> ProprietarioController::deleteProprietario(QWidget* page)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    const QString subtitle = texts ? texts->proprietarioConfirmarExclusaoSubtitulo() : QString();
    const bool confirmed = co_await FormFlow::confirmDelete(page, subtitle);
    if (!confirmed)
        co_return;
    // An owner with no id was never written, so confirming only closes the page. The repository
    // receives the owner in API form.
    if (proprietario.id && !ProprietarioRepository().deleteFromAllRegister(proprietario.toApi())) {
        FormFlow::writeFailed(shown);
        co_return;
    }
    FormFlow::close(shown);
}
