#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class AuthRepository;
class Operation;

// What the three account screens share.
namespace AccountForm {

// The e-mail pattern "^[\w\.-]+@[\w\.-]+\.\w+$" over the whole text, with \w
// the ASCII letters, the digits and the underscore only; nothing is trimmed.
bool emailValido(const QString& email);

// The pause before each request, while the busy layer shows (one second;
// tests shorten it).
std::chrono::milliseconds pause();
void setPause(std::chrono::milliseconds pause);

// A request of the service that answers its failure as text.
using Request = std::function<QCoro::Task<std::optional<QString>>(AuthRepository&)>;

// The account screens' request, once their fields pass their checks: the busy
// layer, the pause, then the request. True when it answered no error and the
// page is still there; otherwise the error is shown and the busy layer gone.
QCoro::Task<bool> send(Operation& op, Request request);

} // namespace AccountForm
