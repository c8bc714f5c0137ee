#pragma once

#include "common/ui/nav.h"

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
// After a repository write answered its fallback: shows the full-disk message
// as an error when that was the cause (any other failure is in the log only).
void writeFailed(QWidget* page);

// The delete question with the catalogue's title and the given subtitle;
// true only when the person confirmed.
QCoro::Task<bool> confirmDelete(QWidget* page, QString subtitle);

// Opens the page from a list page and, once it has closed, runs `reload`
// (while the list page still exists). Answers what the page answered.
QCoro::Task<std::optional<QVariant>> openThenReload(QWidget* listPage, QWidget* page, std::function<void()> reload);

} // namespace FormFlow
