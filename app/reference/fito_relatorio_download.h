#pragma once

#include "common/http_exchange.h"

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

// Fetches one report of the registry's report server into a file, with the
// rules of every web client (HttpExchange: HTTPS, redirects only within the
// address's origin, certificates verified, a cap on the body as it arrives,
// an overall deadline). Only a final 2xx answer whose body starts with
// "%PDF-" counts; the body goes to a temporary file beside the target that
// takes the target's name only when whole, so a failure leaves no file and
// no older one damaged.
namespace FitoRelatorioDownload {

// A larger body (or announced length) is refused.
inline constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

// Limits of the request (tests shorten them).
HttpLimits limits();
void setLimits(const HttpLimits& limits);

// Answers an empty text when `path` holds the report; otherwise why not (for the log).
QCoro::Task<QString> baixar(QUrl url, QString path);

} // namespace FitoRelatorioDownload
