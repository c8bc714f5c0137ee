#include "common/local_zone.h"

#include <QtGlobal>

#include <ctime>

namespace LocalZone {

void settle()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The C library's name for "the system's zone file", read once; Qt reads
    // the system zone's name from that file as it does without TZ.
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace LocalZone
