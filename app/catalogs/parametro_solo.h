#pragma once

#include "catalogs/parametros.h"
#include "catalogs/teor.h"

#include <QVariantMap>

#include <optional>

// One soil class of the reference bands: its clay range (none for the
// general class) and its bands.
class ParametroSolo {
public:
    std::optional<Teor> teorArgila;
    std::optional<Parametros> parametros;

    static ParametroSolo fromMap(const QVariantMap& map);

    // The class for a clay content in %: the first whose range holds it
    // (both ends inclusive, so 15 is sandy and 35 medium); the general class
    // when there is no content, and also for a content outside 0..100 or not
    // a number, which no class range holds.
    ParametroSolo getParametro(std::optional<double> teorArgila) const;
};
