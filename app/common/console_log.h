#pragma once

#include <QByteArray>
#include <QString>

namespace ConsoleLog {

// The filter the console starts with. A release build keeps warnings and
// errors; a debug build, or GLEBORA_DEBUG=1 (or "true"), keeps every line.
// QT_LOGGING_RULES, when set, still wins over this.
QString rules(bool debugBuild, const QByteArray& gleboraDebug);

// Installs rules() for this build and the environment; called once at start.
void apply();

} // namespace ConsoleLog
