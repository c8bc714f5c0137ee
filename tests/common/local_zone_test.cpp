#include "common/local_zone.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

// The offsets from UTC of a winter and a summer local time of either hemisphere.
std::pair<int, int> offsets()
{
    return {QDateTime(QDate(2024, 1, 15), QTime(12, 0)).offsetFromUtc(),
            QDateTime(QDate(2024, 7, 15), QTime(12, 0)).offsetFromUtc()};
}

// Puts TZ back as the test found it.
class KeepTz {
public:
    KeepTz()
    {
        if (qEnvironmentVariableIsSet("TZ"))
            m_tz = qgetenv("TZ");
    }
    ~KeepTz()
    {
        if (m_tz)
            qputenv("TZ", *m_tz);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    std::optional<QByteArray> m_tz;
};

} // namespace

TEST(LocalZone, ReadsTheSystemZoneOnceAndLeavesAZoneThePersonSet)
{
    KeepTz keep;
    qunsetenv("TZ");
    tzset();
    const QByteArray systemId = QTimeZone::systemTimeZoneId();
    const auto systemOffsets = offsets();
    LocalZone::settle();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemId);
    EXPECT_EQ(offsets(), systemOffsets);

    // Rules written out, so no zone file is needed.
    qputenv("TZ", "<-03>3");
    tzset();
    LocalZone::settle();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("<-03>3"));
    EXPECT_EQ(offsets(), std::make_pair(-3 * 3600, -3 * 3600));
    qputenv("TZ", "WET0WEST,M3.5.0/1,M10.5.0");
    tzset();
    LocalZone::settle();
    EXPECT_EQ(offsets(), std::make_pair(0, 3600));
}
