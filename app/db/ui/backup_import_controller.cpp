/*
 * Runs the backup import as one coroutine: it finds the local database path, lets the user pick a
 * file, refuses a missing or unrecognised file, asks for the backup's password once, and decrypts
 * the chosen file into the database path through BackupService. File refusals are logged and
 * reported through op.fail. A missing password is reported through op.check. Any exception ends in
 * op.failed, which leaves the busy flag to the Operation.
 */
#include "db/ui/backup_import_controller.h"

#include "common/app_error.h"
#include "db/backup_cipher.h"
#include "common/file_picker_app.h"
#include "common/logging.h"
#include "common/ui/nav.h"
#include "db/backup_service.h"
#include "db/ui/modal_solicitar_senha.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QWidget>

using namespace Qt::StringLiterals;

BackupImportController::BackupImportController(QObject* parent) : QObject(parent) {}

void BackupImportController::setLoading(bool loading)
{
    m_loading = loading;
    emit changed();
}

// Delegates the test entirely to BackupService, which makes the judgment from the path it is
// given.
bool BackupImportController::arquivoPareceCriptografado(const QString& path) const
{
    return BackupService::arquivoPareceCriptografado(path);
}

QCoro::Task<> BackupImportController::descriptografarBanco(QString chosenPath, QString databasePath, QString password)
{
    co_await BackupService::descriptografarBanco(chosenPath, databasePath, password);
}

QCoro::Task<> BackupImportController::inportData(QWidget* context)
{
    Operation op(this, context, [this](bool on) { setLoading(on); }, t().backupImportErroLog(),
                 [](std::exception_ptr error) { return t().backupImportErro(backupFailureText(t(), error)); });
    try {
        op.setBusy(true);
        const QString databasePath = co_await BackupService::getLocalDatabasePath();
        if (!op.alive())
            co_return;

        FilePickerApp picker;
        const bool anyType = true;
        const FilePanels::Kind offered = FilePanels::Kind::Backup;
        // anyType is true and the Backup kind is offered, so the picker is not limited to backup
        // files alone.
        const std::optional<QString> chosen = co_await picker.get(anyType, offered);
        if (!op.alive())
            co_return;
        // firstFailing answers the message of the first false condition, in order. A cancelled
        // picker therefore reports "no file" and never reaches the second test, which also guards
        // with chosen so *chosen is not read when it is empty.
        const std::optional<QString> refused = Operation::firstFailing(
            {{chosen.has_value(), t().backupImportNenhumArquivo()},
             {chosen && arquivoPareceCriptografado(*chosen), t().backupImportArquivoInvalido()}});
        if (refused) {
            qCInfo(lcApp).noquote() << *refused;
            op.fail(*refused);
            co_return;
        }

        const std::optional<QString> password = co_await modalSolicitarSenha(op.page());
        if (!op.alive())
            co_return;
        if (!op.check({{password && !password->isEmpty(), t().backupSenhaNaoInformada()}}))
            co_return;

        // The decryption and the success log run before the alive check, so they complete even
        // when the page has gone; only the message and the pop depend on the page.
        co_await descriptografarBanco(*chosen, databasePath, *password);
        const QString done = t().backupImportadoSucesso();
        qCInfo(lcApp).noquote() << done;
        if (!op.alive())
            co_return;
        SnackBarApp::show(op.page(), done, Status::info, Operation::kMessageSeconds);
        // Closes the backup page, the top page of the application's navigator.
        Nav::pop(op.page());
    } catch (...) {
        op.failed(std::current_exception());
    }
}
