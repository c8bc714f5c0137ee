#pragma once

#include "liming/resultado_calagem.h"

#include <optional>

class AnaliseApi;
class CalcarioApi;
class Nutriente;

// The reading of inputs that every liming formula shares, each with the
// reason it gives when the input cannot be used.
namespace CalagemEntradas {

// The slot's value in cmolc/dm³; nothing when the slot or its value is
// absent or its unit does not convert.
std::optional<double> cmolc(const std::optional<Nutriente>& slot);

// The slot's value in cmolc/dm³ where an absent slot or value counts 0;
// nothing only when a value is there but does not convert.
std::optional<double> cmolcOuZero(const std::optional<Nutriente>& slot);

// The texture class code (1 to 8) of the analysis, or nothing.
std::optional<int> codigoTextura(const AnaliseApi& analise);

enum class PrntAusente { falta, vale100 };
// The lime's PRNT (%): absent gives 100 or `faltaPrnt` as the method says;
// 0, below 0, above 200 % (no lime reaches it; an old row may hold it) or not
// a number gives `prntInvalido`.
DoseCalagem prnt(const CalcarioApi& calcario, PrntAusente ausente);

// Whether the lime's CaO and MgO are contents a lime can hold: each 0 to 100 %
// and together at most 100 %. An absent one passes (the estimate has its own).
bool teoresValidos(const CalcarioApi& calcario);

// A computed dose: a value past the range of real numbers gives
// `resultadoInvalido`; a dose below 0 is no lime at all.
DoseCalagem dose(double kgHa);

} // namespace CalagemEntradas
