#include "db/ui/backup_export_controller.h"

#include "common/app_error.h"
#include "db/backup_cipher.h"
#include "common/logging.h"
#include "common/share_app.h"
#include "common/ui/nav.h"
#include "db/backup_service.h"
#include "db/ui/modal_solicitar_senha.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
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
    QPointer<BackupExportController> self(this);
    QPointer<QWidget> page(context);
    setLoading(true);
    try {
        const QString databasePath = co_await getLocalDatabasePath();
        if (!self || !page)
            co_return;
        QString title = t().backupExportSenhaTitulo();
        QString description = t().backupExportSenhaDescricao();
        const std::optional<QString> password = co_await modalSolicitarSenha(page, title, description);
        if (!self || !page)
            co_return;
        if (!password || password->isEmpty()) {
            SnackBarApp::show(page, t().backupSenhaNaoInformada(), Status::error, 5);
            setLoading(false);
            co_return;
        }
        const QString backupPath = co_await criptografarBanco(databasePath, *password);
        if (!self || !page)
            co_return;
        const QRectF anchor = anchorOf(page);
        QString shareText = t().backupNomeArquivoCompartilhar();
        co_await ShareApp().shareFile(backupPath, shareText, anchor);
        if (!self || !page)
            co_return;
        SnackBarApp::show(page, t().backupExportadoSucesso(), Status::info, 5);
        Nav::pop(page);
        setLoading(false);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        qCWarning(lcApp).noquote() << u"Erro ao exportar backup\n"_s + describeException(error) + u"\n"_s
                                          + stackTraceOf(error);
        if (!self)
            co_return;
        setLoading(false);
        if (page)
            SnackBarApp::show(page, t().backupExportErro(backupFailureText(t(), error)), Status::error, 5);
    }
}
