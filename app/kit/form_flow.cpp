/*
 * Gathers the steps that form and list pages share around writes, deletes and navigation. A failed
 * write becomes one snack bar message: fullDiskMessage recognises the full-disk cases, writeFailed
 * chooses between that, the caller's text and the general text, and written and confirmThenDelete
 * route each caught failure there. The coroutines keep QPointers to the pages they touch, since a
 * page can be destroyed while a dialog or a pushed page is awaited.
 */
#include "kit/form_flow.h"

#include "common/app_exception_logger.h"
#include "common/db_error.h"
#include "common/file_write_error.h"
#include "common/repository_guard.h"
#include "common/ui/navigator.h"
#include "kit/modal_confirm_action.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace FormFlow {

bool passes(QWidget* page, const std::optional<QString>& firstFailure)
{
    if (!firstFailure)
        return true;
    // A null page still stops the save; only the message is skipped.
    if (page)
        SnackBarApp::show(page, *firstFailure, Status::warning);
    return false;
}

bool isShown(const QPointer<QWidget>& page)
{
    if (!page)
        return false;
    const Navigator* navigator = Navigator::of(page.data());
    return navigator && navigator->top() == page.data();
}

void close(const QPointer<QWidget>& page)
{
    // Pops only while the page is on top of its own navigator, so a page already covered or closed
    // never pops another one.
    if (isShown(page))
        Nav::pop(page.data());
}

std::optional<QString> fullDiskMessage(std::exception_ptr failure)
{
    if (!failure)
        return std::nullopt;
    // The database's file and the application's own files alike.
    bool full = false;
    try {
        // Rethrows only to learn the failure's type; any type other than DbError and
        // FileWriteError counts as not full.
        std::rethrow_exception(failure);
    } catch (const DbError& e) {
        full = e.isFull();
    } catch (const FileWriteError& e) {
        full = e.isFull();
    } catch (...) {
    }
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue there is no text to show, so even a full disk answers nothing.
    if (full && texts)
        return texts->erroDiscoCheio();
    return std::nullopt;
}

void writeFailed(QWidget* page) { writeFailed(page, RepositoryGuard::lastFailure()); }

void writeFailed(QWidget* page, std::exception_ptr failure, const QString& message)
{
    if (!page)
        return;
    std::optional<QString> shown = fullDiskMessage(failure);
    // Order of choice: the full-disk text, then the caller's message, then erroGravarAlteracao.
    // With no catalogue and no message, nothing is shown.
    if (!shown && !message.isEmpty())
        shown = message;
    if (!shown) {
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        if (!texts)
            return;
        shown = texts->erroGravarAlteracao();
    }
    SnackBarApp::show(page, *shown, Status::error);
}

bool written(QWidget* page, const std::function<void()>& write, const QString& logLabel, const QString& message)
{
    try {
        write();
        return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        AppExceptionLogger::logError(failure, logLabel);
        writeFailed(page, failure, message);
        return false;
    }
}

QCoro::Task<bool> confirmDelete(QWidget* page, QString subtitle)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    std::optional<QString> title;
    if (texts)
        title = texts->confirmarExclusao();
    const std::optional<QString> question = subtitle;
    // A dismissed dialog answers no value, which counts as not confirmed.
    const std::optional<bool> answer = co_await ModalConfirmAction::confirmDelete(page, title, question);
    co_return answer.value_or(false);
}

QCoro::Task<bool> confirmThenDelete(QWidget* page, Deletion deletion)
{
    QPointer<QWidget> shown(page);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    QString subtitle = deletion.subtitle;
    if (subtitle.isEmpty() && texts)
        subtitle = texts->modalConfirmDeleteSubtitle();
    const bool confirmed = co_await confirmDelete(page, subtitle);
    if (!confirmed || !deletion.remove)
        co_return false;
    std::exception_ptr failure;
    // Cleared first so that a failure left by an earlier write is not taken for this one.
    RepositoryGuard::lastFailure() = nullptr;
    try {
        if (!deletion.remove())
            failure = RepositoryGuard::lastFailure();
    } catch (...) {
        failure = std::current_exception();
        const QString label = deletion.logLabel.isEmpty() ? u"Erro ao excluir"_s : deletion.logLabel;
        AppExceptionLogger::logError(failure, label);
    }
    if (failure) {
        // shown is null if the page was destroyed while the dialog was open, and writeFailed then
        // shows nothing.
        writeFailed(shown, failure, deletion.failureText);
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<QVariant>> openThenReload(QWidget* listPage, QWidget* page, std::function<void()> reload)
{
    QPointer<QWidget> list(listPage);
    const std::optional<QVariant> result = co_await Nav::push(listPage, page);
    // reload runs only while the list page still exists, whatever the pushed page answered.
    if (list && reload)
        reload();
    co_return result;
}

} // namespace FormFlow
