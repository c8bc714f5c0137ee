#pragma once

#include <QString>
#include <QVariantList>
#include <qcoro/qcorotask.h>

// What every open and save panel shares: where it opens, and the filters it
// offers. A panel opens in the folder of the file last chosen or saved (kept in
// the preferences), or in the user's documents folder on a first run or when
// that folder has gone.
class FilePanels {
public:
    enum class Kind { Backup, Image, Pdf };

    static QString documentsFolder();
    static QCoro::Task<QString> startFolder();
    // Keeps the folder of a file the user just chose or saved; a failure of the
    // preferences is logged and forgotten.
    static QCoro::Task<> remember(QString chosenFile);

    // The extensions a kind of file has, without the dot.
    static QStringList extensions(Kind kind);
    // The panel's filters, as [{extensions}]: the kind's own, then every file
    // (extension "*") when `withAllFiles`.
    static QVariantList filters(Kind kind, bool withAllFiles);
};
