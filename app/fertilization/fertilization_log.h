#pragma once

#include <QLoggingCategory>

// "app.fertilization.solution": the solutions of the source-dose systems, one
// line per variable. Off by default; turn it on with
// QT_LOGGING_RULES="app.fertilization.solution.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSolucao)
