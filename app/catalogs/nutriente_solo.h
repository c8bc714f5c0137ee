#pragma once

#include "common/stored_record.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A value cell of a nutrient table (tb_nutriente_solo): for one class and
// one range, the content (mg/dm³) from which and up to which the class
// applies; no `ate` means no upper end.
class NutrienteSolo : public StoredRecord {
public:
    std::optional<qint64> idNutrienteTabelaInterpretacao;
    std::optional<qint64> idNivelSolo;
    std::optional<qint64> idTeorSolo;
    std::optional<double> de;
    std::optional<double> ate;
    std::optional<double> qtd;

    static NutrienteSolo fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
