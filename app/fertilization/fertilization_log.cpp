/*
 * Defines the solution category with warnings as its default threshold, so its debug lines stay
 * off.
 */
#include "fertilization/fertilization_log.h"

Q_LOGGING_CATEGORY(lcSolucao, "app.fertilization.solution", QtWarningMsg)
