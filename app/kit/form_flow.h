#pragma once

#include "common/ui/nav.h"
#include "kit/input_style.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

// The rules every record form and list page follows:
// - save: the controller answers its first failing check's message (checks
//   in their fixed order); `passes` shows it as a warning and stops the save;
//   after the write the page closes with the saved record, but only while it
//   is still the page shown;
// - "back" writes nothing (the navigator's own back);
// - delete: asks first, and after the delete closes the page without a result;
// - a list page reloads after every page it opened has closed;
// - a write that failed stays on the page; a full disk says so.
namespace FormFlow {

// True when there is no failure; otherwise shows it as a warning message.
bool passes(QWidget* page, const std::optional<QString>& firstFailure);

// The page still exists and is the top page of its navigator.
bool isShown(const QPointer<QWidget>& page);

template<typename T>
void closeWith(const QPointer<QWidget>& page, const T& saved)
{
    if (isShown(page))
        Nav::pop(page.data(), saved);
}
void close(const QPointer<QWidget>& page);

// The message for a write that failed because the disk (or the database's
// size limit) is full; nothing for any other failure.
std::optional<QString> fullDiskMessage(std::exception_ptr failure);
// After a repository write answered its fallback: says so as an error, with
// the full-disk message when that was the cause and otherwise the general
// erroGravarAlteracao. A write never fails in silence; the page stays as it was.
void writeFailed(QWidget* page);
// The same for a write that threw `failure` (already logged by the caller);
// `message`, when given, replaces the general text for any other cause.
void writeFailed(QWidget* page, std::exception_ptr failure, const QString& message = {});
// Runs a repository write that throws when it fails. True when it went
// through; otherwise the failure is logged under `logLabel`, said through
// writeFailed (with `message` for any cause but a full disk) and false.
bool written(QWidget* page, const std::function<void()>& write, const QString& logLabel, const QString& message = {});

// The delete question with the catalogue's title and the given subtitle;
// true only when the person confirmed.
QCoro::Task<bool> confirmDelete(QWidget* page, QString subtitle);
// The whole delete of a stored record: asks (nothing happens unless the
// person confirms), runs `remove` and, when it failed, says so through
// writeFailed. A false without an error means the row was already gone,
// which counts as deleted. True when the record is no longer stored.
struct Deletion {
    QString subtitle; // the question's; empty: the catalogue's default
    std::function<bool()> remove; // the repository's delete
    QString logLabel; // names what `remove` throws in the exception log
    QString failureText; // replaces the general failure message
};
// Build the Deletion as a named local before awaiting this.
QCoro::Task<bool> confirmThenDelete(QWidget* page, Deletion deletion);

// The delete of one row of a list a form edits (`rows`, owned by `owner`):
// a stored row is deleted through `remove(id)` after the question, then
// taken out of the list while it still stands at `index`; a row never
// stored is taken out at once. The focused field ends its edit first. True
// when the row left the list (and `owner` is still there).
// Build `remove` as a named local before awaiting this.
template<typename Row>
QCoro::Task<bool> deleteRow(QWidget* page, QObject* owner, QList<Row>* rows, qsizetype index,
                            std::function<bool(qint64)> remove)
{
    if (index < 0 || index >= rows->size())
        co_return false;
    QPointer<QObject> alive(owner);
    const std::optional<qint64> id = (*rows)[index].id;
    if (id) {
        Deletion deletion;
        deletion.remove = [remove, id] { return remove(*id); };
        const bool deleted = co_await confirmThenDelete(page, std::move(deletion));
        if (!alive || !deleted || index >= rows->size() || (*rows)[index].id != id)
            co_return false;
    }
    InputStyle::releaseFocus();
    rows->removeAt(index);
    co_return true;
}

// Opens the page from a list page and, once it has closed, runs `reload`
// (while the list page still exists). Answers what the page answered.
QCoro::Task<std::optional<QVariant>> openThenReload(QWidget* listPage, QWidget* page, std::function<void()> reload);

} // namespace FormFlow
