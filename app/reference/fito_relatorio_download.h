#pragma once

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

// Fetches one report of the registry's report server into a file. The rules of
// every web client: HTTPS (plain HTTP only to this machine), redirects only
// within the address's origin (RedirectGuard), certificates verified. Only a
// final 2xx answer whose body starts with "%PDF-" counts; the body goes to a
// temporary file beside the target that takes the target's name only when
// whole, so a failure leaves no file and no older one damaged.
namespace FitoRelatorioDownload {

// A larger body is refused.
inline constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

// Answers an empty text when `path` holds the report; otherwise why not (for the log).
QCoro::Task<QString> baixar(QUrl url, QString path);

} // namespace FitoRelatorioDownload
