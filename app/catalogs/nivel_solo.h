#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// An availability class of a nutrient table (tb_nivel_solo): a row of its matrix.
class NivelSolo {
public:
    std::optional<qint64> id;
    std::optional<qint64> idNutrienteTabelaInterpretacao;
    bool nivelCritico = false;
    QString nivel;
    std::optional<qint64> ordem;

    static NivelSolo fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};
