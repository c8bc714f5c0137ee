#pragma once

// The process reads the system's time zone once. Without TZ in the
// environment the C library looks at /etc/localtime again at every
// conversion of a local time (one file check per date a list reads), which
// made lists of thousands of records several times slower. A TZ the person
// set is left as it is. Call it first in the entry point, before any date.
namespace LocalZone {

void settle();

} // namespace LocalZone
