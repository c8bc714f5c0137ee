#pragma once

#include "common/record_values.h"

#include <QVariantMap>

#include <optional>

// A band of a soil reference quantity: lower and upper bound, both inclusive.
class Teor {
public:
    std::optional<double> de;
    std::optional<double> ate;

    static Teor fromMap(const QVariantMap& map)
    {
        using namespace Qt::StringLiterals;
        return Teor{RecordValues::readReal(map, u"de"_s), RecordValues::readReal(map, u"ate"_s)};
    }
};
