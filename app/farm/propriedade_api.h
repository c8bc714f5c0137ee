#pragma once

#include "common/seeded_record.h"
#include "farm/proprietario_api.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A property (tb_propriedade) with its loaded owner.
class PropriedadeApi : public SeededRecord {
public:
    std::optional<ProprietarioApi> proprietario;
    QString nome;
    QString cidade;

    // The row's own columns; the owner stays empty (the repository loads it).
    static PropriedadeApi fromColumns(const QVariantMap& row);
    // The row with its owner (empty when it is gone).
    static PropriedadeApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
    // Nothing for no id or no row.
    static std::optional<PropriedadeApi> getById(std::optional<qint64> id);
};
