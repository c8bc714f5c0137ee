#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Hands a finished PDF to the platform's print dialog.
class PrintingApp {
public:
    // True when the document was printed, false when the dialog was closed.
    // A file that cannot be printed, or a failure of the channel, throws.
    static QCoro::Task<bool> printPdf(QString path, QString name);
};
