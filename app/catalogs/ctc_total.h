#pragma once

#include "catalogs/teor.h"

#include <QVariantMap>

#include <optional>

// The bands of the total CTC and of the base saturation V %.
class CtcTotal {
public:
    std::optional<Teor> ctc;
    std::optional<Teor> vPercentual;

    static CtcTotal fromMap(const QVariantMap& map)
    {
        using namespace Qt::StringLiterals;
        CtcTotal c;
        if (map.contains(u"ctc"_s))
            c.ctc = Teor::fromMap(map.value(u"ctc"_s).toMap());
        if (map.contains(u"vPercentual"_s))
            c.vPercentual = Teor::fromMap(map.value(u"vPercentual"_s).toMap());
        return c;
    }
};
