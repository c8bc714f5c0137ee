#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// Opens a file with the application the system associates with its type.
class OpenFileApp {
public:
    // What the platform answered.
    enum class Resultado {
        aberto,       // handed to its application
        semAplicativo, // no application opens this kind of file
        semArquivo,   // there is no file at the path
    };

    // Waits for the request to be handled and answers its outcome. A failure
    // of the channel reaches the caller.
    static QCoro::Task<Resultado> open(QString path);
    // Shows a folder in the system's file manager; false when nothing did.
    static QCoro::Task<bool> openFolder(QString path);
};
