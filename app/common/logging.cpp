/*
 * Defines the five categories the header declares, binding each to its name.
 */
#include "common/logging.h"

Q_LOGGING_CATEGORY(lcExceptions, "app.exceptions")
Q_LOGGING_CATEGORY(lcDb, "app.db")
Q_LOGGING_CATEGORY(lcNav, "app.nav")
Q_LOGGING_CATEGORY(lcHttp, "app.http")
Q_LOGGING_CATEGORY(lcApp, "app")
