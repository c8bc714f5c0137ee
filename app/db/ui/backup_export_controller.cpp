/*
 * Runs the backup export as one coroutine: it finds the local database, asks for a new password
 * twice, encrypts the database through BackupService, hands the resulting file to the platform's
 * share sheet, then shows a success message and closes the page. An Operation object ties the busy
 * flag to setLoading, so the page's busy layer follows it through the changed signal. After each
 * co_await the flow stops quietly once op.alive() is false. Any exception ends in op.failed.
 */
#include "db/ui/backup_export_controller.h"

#include "common/app_error.h"
#include "db/backup_cipher.h"
#include "common/share_app.h"
#include "common/ui/nav.h"
#include "db/backup_service.h"
#include "db/ui/modal_solicitar_senha.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Where a share sheet would be anchored: the page's area in window
// coordinates, or a 1 × 1 square at the origin when the page has no size.
QRectF anchorOf(QWidget* page)
{
    if (!page || page->width() <= 0 || page->height() <= 0)
        return QRectF(0, 0, 1, 1);
    return QRectF(page->mapTo(page->window(), QPoint(0, 0)), page->size());
}

} // namespace

BackupExportController::BackupExportController(QObject* parent) : QObject(parent) {}

void BackupExportController::setLoading(bool loading)
{
    // The signal is emitted on every call, even when the value does not change, so the page
    // re-reads both controllers' loading() each time.
    m_loading = loading;
    emit changed();
}

QCoro::Task<QString> BackupExportController::getLocalDatabasePath()
{
    const QString path = co_await BackupService::getLocalDatabasePath();
    co_return path;
}

QCoro::Task<QString> BackupExportController::criptografarBanco(QString databasePath, QString password)
{
    const QString backup = co_await BackupService::criptografarBanco(databasePath, password);
    co_return backup;
}

QCoro::Task<> BackupExportController::exportData(QWidget* context)
{
    // The busy setter, the log text and a maker of the user's message from the caught exception
    // all go to the Operation; the error text is built only when a failure reaches op.failed.
    Operation op(this, context, [this](bool on) { setLoading(on); }, u"Erro ao exportar backup"_s,
                 [](std::exception_ptr error) { return t().backupExportErro(backupFailureText(t(), error)); });
    // Set before the first await: the page refuses new card clicks while either controller reports
    // loading().
    op.setBusy(true);
    try {
        const QString databasePath = co_await getLocalDatabasePath();
        if (!op.alive())
            co_return;
        QString title = t().backupExportSenhaTitulo();
        QString description = t().backupExportSenhaDescricao();
        const std::optional<QString> password = co_await modalCriarSenha(op.page(), title, description);
        if (!op.alive())
            co_return;
        // A cancelled dialog gives nullopt and an empty text gives "", and check stops on both
        // with the same message.
        if (!op.check({{password && !password->isEmpty(), t().backupSenhaNaoInformada()}}))
            co_return;
        // The password is dereferenced only after the check above has confirmed it holds a value.
        const QString backupPath = co_await criptografarBanco(databasePath, *password);
        if (!op.alive())
            co_return;
        const QRectF anchor = anchorOf(op.page());
        QString shareText = t().backupNomeArquivoCompartilhar();
        co_await ShareApp().shareFile(backupPath, shareText, anchor);
        if (!op.alive())
            co_return;
        SnackBarApp::show(op.page(), t().backupExportadoSucesso(), Status::info, Operation::kMessageSeconds);
        // The page is popped only after the message is shown on it, so the snack bar uses the page
        // as its context before it closes.
        Nav::pop(op.page());
    } catch (...) {
        op.failed(std::current_exception());
    }
}
