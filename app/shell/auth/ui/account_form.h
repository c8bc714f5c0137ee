#pragma once

#include <QString>

#include <chrono>

// What the three account screens share.
namespace AccountForm {

// The e-mail pattern "^[\w\.-]+@[\w\.-]+\.\w+$" over the whole text, with \w
// the ASCII letters, the digits and the underscore only; nothing is trimmed.
bool emailValido(const QString& email);

// The pause before each request, while the busy layer shows (one second;
// tests shorten it).
std::chrono::milliseconds pause();
void setPause(std::chrono::milliseconds pause);

} // namespace AccountForm
