#pragma once

#include <QLoggingCategory>

// Developer-log names. Every entry goes through one of these; none ever holds
// a password, a token or a passphrase.
Q_DECLARE_LOGGING_CATEGORY(lcExceptions) // "app.exceptions": errors nobody caught, failures of repositories
Q_DECLARE_LOGGING_CATEGORY(lcDb)         // "app.db": database path, queries, migrations
Q_DECLARE_LOGGING_CATEGORY(lcNav)        // "app.nav": page navigation
Q_DECLARE_LOGGING_CATEGORY(lcHttp)       // "app.http": requests to web services
Q_DECLARE_LOGGING_CATEGORY(lcApp)        // "app": everything else
