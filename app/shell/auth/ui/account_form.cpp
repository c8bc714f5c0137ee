/*
 * Shared by the account screens: an e-mail check anchored at both ends, a pause that setPause
 * changes for every later send, and send, which puts up the busy layer, waits out that pause, runs
 * the request with its own AuthRepository and shows any failure text through the Operation.
 */
#include "shell/auth/ui/account_form.h"

#include "kit/operation.h"
#include "shell/auth/auth_repository.h"

#include <QRegularExpression>
#include <qcoro/qcorotimer.h>

using namespace std::chrono_literals;

namespace {
std::chrono::milliseconds g_pause = 1000ms;
} // namespace

bool AccountForm::emailValido(const QString& email)
{
    // \A and \z: "$" would also accept a line feed at the end.
    static const QRegularExpression pattern(QStringLiteral(R"(\A[A-Za-z0-9_.-]+@[A-Za-z0-9_.-]+\.[A-Za-z0-9_]+\z)"));
    return pattern.match(email).hasMatch();
}

std::chrono::milliseconds AccountForm::pause() { return g_pause; }

void AccountForm::setPause(std::chrono::milliseconds pause) { g_pause = pause; }

QCoro::Task<bool> AccountForm::send(Operation& op, Request request)
{
    op.setBusy(true);
    co_await QCoro::sleepFor(pause());
    // The page can close during the pause or the request; the Operation is then left untouched and
    // the answer is false.
    if (!op.alive())
        co_return false;
    AuthRepository repository;
    const std::optional<QString> error = co_await request(repository);
    if (!op.alive())
        co_return false;
    if (error) {
        op.fail(*error);
        co_return false;
    }
    co_return true;
}
