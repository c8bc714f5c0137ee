#pragma once

#include <QString>

// What the report kit reads of the professional's profile: whether reports
// are customised, whether the recommendation reports keep their notice, and
// who signs them.
struct ReportProfessional {
    bool personalizarRelatorio = false;
    bool exibirAviso = true;
    QString nome;
    QString formacao;
    QString registro;
};
