#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Opens a file with the application the system associates with its type.
class OpenFileApp {
public:
    // Waits for the request to be handled; what the platform answers is not
    // examined. A failure of the channel reaches the caller.
    static QCoro::Task<> open(QString path);
};
