#pragma once

#include "common/stored_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// An N-P-K formulation (tb_formulacao_adubo); grades in whole percent. A row
// with a fractional grade cannot be read.
class FormulacaoAduboApi : public StoredRecord {
public:
    QString fabricante;
    std::optional<qint64> vN, vP, vK;

    static FormulacaoAduboApi fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
