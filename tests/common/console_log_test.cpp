/*
 * Checks the logging filter text that ConsoleLog::rules builds from the build kind and the
 * gleboraDebug bytes. A release build turns debug and info off unless the bytes read as true after
 * trimming and ignoring case ("1", " TRUE\n"). A debug build gets no rules at all.
 */
#include "common/console_log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ConsoleLog, ReleaseBuildKeepsWarningsUnlessDebugIsAskedFor)
{
    const QString quiet = u"*.debug=false\n*.info=false"_s;
    struct Case {
        bool debugBuild;
        QByteArray gleboraDebug;
        QString expected;
    };
    const QList<Case> cases{
        {false, {}, quiet},
        {false, "0", quiet},
        {false, "no", quiet},
        {false, "1", {}},
        {false, " TRUE\n", {}},
        {true, {}, {}},
        {true, "0", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleLog::rules(c.debugBuild, c.gleboraDebug), c.expected)
            << c.debugBuild << " '" << c.gleboraDebug.constData() << "'";
}
