/*
 * Converts a nutrient's stored value between its analysis unit and cmolc/dm³ or mg/dm³, using a
 * per-element factor built from molar mass and valence.
 */
#include "farm/nutriente.h"

#include <cmath>

namespace {

std::optional<double> finiteOrNone(double v) { return std::isfinite(v) ? std::optional<double>(v) : std::nullopt; }

// mg per cmolc: M / z / 100 * 1000.
double fator(EnNutriente n)
{
    // For M = 40 and valence 2: 40 / 2 / 100 * 1000 = 200 mg per cmolc, so 0.5 cmolc/dm³ is 100
    // mg/dm³.
    return EnNutrienteOps::massaMolar(n) / EnNutrienteOps::valencia(n) / 100.0 * 1000.0;
}

} // namespace

std::optional<double> Nutriente::valorCmolCdm3() const
{
    if (!valor)
        return std::nullopt;
    const double v = *valor;
    if (unidade == kMmolc)
        return finiteOrNone(v / 10.0);
    if (unidade == kCmolc)
        return finiteOrNone(v);
    if (unidade == kMgDm3)
        return finiteOrNone(v / fator(nutriente));
    if (unidade == kGDm3)
        return finiteOrNone((v * 1000.0) / fator(nutriente));
    return finiteOrNone(v);
}

std::optional<double> Nutriente::valormgdm3() const
{
    if (!valor)
        return std::nullopt;
    const double v = *valor;
    if (unidade == kMmolc)
        return finiteOrNone(v / 10.0 * fator(nutriente));
    if (unidade == kCmolc)
        return finiteOrNone(v * fator(nutriente));
    if (unidade == kMgDm3)
        return finiteOrNone(v);
    if (unidade == kGDm3)
        return finiteOrNone(v * 1000.0);
    return finiteOrNone(v);
}

std::optional<double> Nutriente::valorNaUnidade(double cmolc) const
{
    if (unidade == kMmolc)
        return finiteOrNone(cmolc * 10.0);
    if (unidade == kCmolc)
        return finiteOrNone(cmolc);
    if (unidade == kMgDm3)
        return finiteOrNone(cmolc * fator(nutriente));
    // With factor 200, 0.5 cmolc/dm³ stored in g/dm³ is 0.5 * 200 / 1000 = 0.1.
    if (unidade == kGDm3)
        return finiteOrNone(cmolc * fator(nutriente) / 1000.0);
    return finiteOrNone(cmolc);
}
