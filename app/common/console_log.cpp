#include "common/console_log.h"

#include <QLoggingCategory>

namespace ConsoleLog {

QString rules(bool debugBuild, const QByteArray& gleboraDebug)
{
    const QByteArray asked = gleboraDebug.trimmed().toLower();
    if (debugBuild || asked == "1" || asked == "true")
        return {};
    return QStringLiteral("*.debug=false\n*.info=false");
}

void apply()
{
#ifdef QT_NO_DEBUG
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    const QString filter = rules(debugBuild, qgetenv("GLEBORA_DEBUG"));
    // Rules from QT_LOGGING_RULES are applied after these, so they still win.
    if (!filter.isEmpty())
        QLoggingCategory::setFilterRules(filter);
}

} // namespace ConsoleLog
