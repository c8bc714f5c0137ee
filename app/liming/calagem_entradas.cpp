/*
 * Reads the inputs the liming formulas share: nutrient slots in cmolc/dm³, the texture code, a
 * checked PRNT, the CaO and MgO content check, and the final dose clamp. Each failed check gives a
 * MotivoSemDose, which the calling formula returns as it is.
 */
#include "liming/calagem_entradas.h"

#include "catalogs/calcario_api.h"
#include "common/value_range.h"
#include "farm/analise_api.h"

#include <cmath>

namespace CalagemEntradas {

std::optional<double> cmolc(const std::optional<Nutriente>& slot)
{
    // An absent slot gives nothing at once; otherwise the slot's own conversion decides the
    // answer.
    return slot ? slot->valorCmolCdm3() : std::nullopt;
}

std::optional<double> cmolcOuZero(const std::optional<Nutriente>& slot)
{
    // An empty slot, or a slot with an empty value, counts 0 so formulas that accept missing
    // nutrients still run. For example, an absent Mg gives 0.0.
    if (!slot || !slot->valor)
        return 0.0;
    return slot->valorCmolCdm3();
}

std::optional<int> codigoTextura(const AnaliseApi& analise)
{
    const auto tipo = analise.enTipoSolo();
    return tipo ? std::optional<int>(EnTipoSoloOps::codigo(*tipo)) : std::nullopt;
}

DoseCalagem prnt(const CalcarioApi& calcario, PrntAusente ausente)
{
    if (!calcario.prnt)
        return ausente == PrntAusente::vale100 ? DoseCalagem(100.0) : DoseCalagem(MotivoSemDose::faltaPrnt);
    // The range test runs only on a stored PRNT, so the 100 that vale100 gives is never
    // range-checked.
    if (!ValueRanges::of(Quantity::prnt).contains(*calcario.prnt))
        return MotivoSemDose::prntInvalido;
    return *calcario.prnt;
}

bool teoresValidos(const CalcarioApi& calcario)
{
    const ValueRange percent = ValueRanges::of(Quantity::percent);
    // Absent contents become 0, which lies inside the percent range, so they pass. For example,
    // CaO 60 and MgO 45 fail only because their sum is 105.
    const double cao = calcario.cao.value_or(0);
    const double mgo = calcario.mgo.value_or(0);
    return percent.contains(cao) && percent.contains(mgo) && cao + mgo <= 100;
}

DoseCalagem dose(double kgHa)
{
    // Without this test a NaN would fail `kgHa > 0` below and come out as 0, that is, no lime.
    if (!std::isfinite(kgHa))
        return MotivoSemDose::resultadoInvalido;
    // A -0 is 0 as well, so no page ever prints "-0".
    return kgHa > 0 ? kgHa : 0.0;
}

} // namespace CalagemEntradas
