#pragma once

#include <QList>
#include <QString>

// One ordinance document of the sanitary-void tool. Documents are told apart
// by their title.
struct DocumentoVazioSanitario {
    QString titulo;
    QString asset; // the ordinance file
    QString safra;
    QString portaria;
    QString publicacao;

    // The three documents, oldest first.
    static const QList<DocumentoVazioSanitario>& todos();
    // The file read when no document is chosen.
    static QString assetPadrao();
    // The states-and-cities file.
    static QString assetEstados();
};
