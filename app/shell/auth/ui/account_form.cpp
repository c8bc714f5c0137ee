#include "shell/auth/ui/account_form.h"

#include <QRegularExpression>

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
