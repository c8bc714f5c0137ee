#pragma once

#include "common/stored_record.h"
#include "report/report_professional.h"

#include <QString>
#include <QVariantMap>

// The professional's profile (tb_profissional; only the row with id 1): whether
// reports are customised, and who signs them.
class ProfissionalApi : public StoredRecord {
public:
    ProfissionalApi() { id = 1; }

    // Reports carry the custom logo (and, in the recommendation reports, the
    // professional block).
    bool personalizarRelatorio = false;
    // With customisation on, whether the recommendation reports print their
    // important notice (with customisation off they always do).
    bool exibirAviso = true;
    // Kept and written back as read; nothing changes it.
    bool exibirAssinatura = false;
    QString nome;
    QString nomeEmpresa; // written back as read
    QString cnpj;        // written back as read
    QString formacao;
    QString registro;

    // The profile used while the row is missing: id 1, a new uuid, not
    // customised, notice on, signature off, nothing else.
    static ProfissionalApi padrao();

    // A flag is on only when its column holds 1.
    static ProfissionalApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;

    // What the reports read of the profile.
    ReportProfessional paraRelatorio() const;
};
