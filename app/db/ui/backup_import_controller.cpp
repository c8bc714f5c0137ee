#include "db/ui/backup_import_controller.h"

#include "common/app_error.h"
#include "db/backup_cipher.h"
#include "common/app_exception_logger.h"
#include "common/file_picker_app.h"
#include "common/logging.h"
#include "common/ui/nav.h"
#include "db/backup_service.h"
#include "db/ui/modal_solicitar_senha.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

BackupImportController::BackupImportController(QObject* parent) : QObject(parent) {}

void BackupImportController::setLoading(bool loading)
{
    m_loading = loading;
    emit changed();
}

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
    QPointer<BackupImportController> self(this);
    QPointer<QWidget> page(context);
    try {
        setLoading(true);
        const QString databasePath = co_await BackupService::getLocalDatabasePath();
        if (!self || !page)
            co_return;

        const std::optional<QString> chosen = co_await FilePickerApp().get(true);
        if (!self || !page)
            co_return;
        if (!chosen) {
            const QString text = t().backupImportNenhumArquivo();
            qCInfo(lcApp).noquote() << text;
            SnackBarApp::show(page, text, Status::error, 5);
            setLoading(false);
            co_return;
        }
        if (!arquivoPareceCriptografado(*chosen)) {
            const QString text = t().backupImportArquivoInvalido();
            qCInfo(lcApp).noquote() << text;
            SnackBarApp::show(page, text, Status::error, 5);
            setLoading(false);
            co_return;
        }

        const std::optional<QString> password = co_await modalSolicitarSenha(page);
        if (!self || !page)
            co_return;
        if (!password || password->isEmpty()) {
            SnackBarApp::show(page, t().backupSenhaNaoInformada(), Status::error, 5);
            setLoading(false);
            co_return;
        }

        co_await descriptografarBanco(*chosen, databasePath, *password);
        const QString done = t().backupImportadoSucesso();
        qCInfo(lcApp).noquote() << done;
        if (!self || !page)
            co_return;
        SnackBarApp::show(page, done, Status::info, 5);
        // Closes the backup page, the top page of the application's navigator.
        Nav::pop(page);
        setLoading(false);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self)
            setLoading(false);
        if (page)
            SnackBarApp::show(page, t().backupImportErro(backupFailureText(t(), error)), Status::error, 5);
        AppExceptionLogger::logError(error, t().backupImportErroLog());
    }
}
