/*
 * A requester record: three text columns on top of the seeded-record fields, with map conversion
 * and lookup by id.
 */
#pragma once

#include "common/seeded_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A requester of analyses (tb_solicitante).
class SolicitanteApi : public SeededRecord {
public:
    QString nome;
    QString funcao;
    QString registro;

    static SolicitanteApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    static std::optional<SolicitanteApi> getById(std::optional<qint64> id);
};
