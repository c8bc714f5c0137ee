#pragma once

#include <QString>

// The calling thread's stack, one frame per line (as far as the binary's symbols allow).
QString currentStackTrace(int skipFrames = 1);
