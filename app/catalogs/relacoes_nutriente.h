#pragma once

#include "common/record_values.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The band of one nutrient ratio, found by its exact name ("Ca/Mg", "Ca/K",
// "Mg/K", "(Ca+Mg)/K", "K/√(Ca+Mg)").
class RelacoesNutriente {
public:
    QString parametro;
    std::optional<double> de;
    std::optional<double> ate;

    static RelacoesNutriente fromMap(const QVariantMap& map)
    {
        using namespace Qt::StringLiterals;
        return RelacoesNutriente{RecordValues::readText(map, u"parametro"_s), RecordValues::readReal(map, u"de"_s),
                                 RecordValues::readReal(map, u"ate"_s)};
    }
};
