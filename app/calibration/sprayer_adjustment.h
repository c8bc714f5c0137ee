#pragma once

#include "calibration/enum_tipo_porporcional_constante.h"

#include <optional>

// What the result page and the report both derive from a calibration: the
// pressure and flow-meter constant that bring the sprayer to the desired
// rate, and the checks of each nozzle and of the whole set.
//
// C is the current rate (L/ha), D the desired rate (L/ha), P the current
// pressure (psi), K the flow meter's constant. A recommendation that cannot
// be made (a value absent, not above zero, or a result that is not finite)
// is nothing, which the formatter shows as its dash.
namespace SprayerAdjustment {

// P · (D / C)².
std::optional<double> recommendedPressure(std::optional<double> pressaoAtual, std::optional<double> vazaoAtual,
                                          std::optional<double> vazaoDesejada);

// direta: D · K / C; inversa: C · K / D.
std::optional<double> recommendedConstant(EnumTipoPorporcionalConstante tipo, std::optional<double> vazaoAtual,
                                          std::optional<double> constante, std::optional<double> vazaoDesejada);

// |flow − mean| / mean · 100; a reading without a flow counts as 0 (100 %).
// Nothing when the mean is not above zero.
std::optional<double> deviationPercent(std::optional<double> vazao, double media);

// A nozzle deviating strictly more than 7 % must be replaced.
bool mustReplace(double deviationPercent);

// The nozzles vary too much when the coefficient of variation is strictly above 10 %.
bool coefficientTooHigh(double coeficienteVariacao);

} // namespace SprayerAdjustment
