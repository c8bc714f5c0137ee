#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A soil-variable range of a nutrient table (tb_teor_solo): a column of its
// matrix. `classe` is "ARGILA" (clay %), "CTC" or "UNICO"; no `max` means
// no upper bound.
class TeorSolo {
public:
    std::optional<qint64> id;
    std::optional<qint64> idNutrienteTabelaInterpretacao;
    QString classe;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<qint64> ordem;

    static TeorSolo fromMap(const QVariantMap& row);
    QVariantMap toMap() const;

    // "%" for clay ranges, else the empty text.
    QString unidade() const;
};
