#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Where Api finds the bearer token of its requests. The session lives in the
// shell, which installs its reader at start-up; without one (a program that
// has no session) the token is the empty text.
class ApiToken {
public:
    using Reader = QCoro::Task<QString> (*)();

    static void install(Reader reader);
    // The installed reader's token; what it throws reaches the caller.
    static QCoro::Task<QString> read();
};
