#pragma once

#include <QString>

// Where a test finds the files of the source tree and the programs of the build.
namespace TestPaths {

// The source tree this build was configured from (test data, the README, app/).
QString sourceDir();
// The folder of the built programs: this test program's own.
QString binDir();

} // namespace TestPaths
