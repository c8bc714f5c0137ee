/*
 * Turns a calibration's current and desired rates, pressure and flow-meter constant into a
 * recommended pressure and constant, and provides the per-nozzle deviation and the two limit
 * checks. Each recommendation first screens its inputs with positive and then passes its result
 * through ifFinite. A missing, non-positive or non-finite input therefore gives nothing rather
 * than 0, nan or inf.
 */
#include "calibration/sprayer_adjustment.h"

#include "calibration/vazao_pressao_calculator.h"

#include <cmath>

namespace SprayerAdjustment {

namespace {

// True only for a present value that is above zero and finite; NaN also fails the > 0 test.
bool positive(const std::optional<double>& value) { return value && *value > 0 && std::isfinite(*value); }

std::optional<double> ifFinite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> recommendedPressure(std::optional<double> pressaoAtual, std::optional<double> vazaoAtual,
                                          std::optional<double> vazaoDesejada)
{
    if (!positive(pressaoAtual) || !positive(vazaoAtual) || !positive(vazaoDesejada))
        return std::nullopt;
    // The calculator is built from the current rate and pressure and is asked for the pressure
    // that gives the desired rate.
    return ifFinite(VazaoPressaoCalculator(*vazaoAtual, *pressaoAtual).calculatePressaoFromVazao(*vazaoDesejada));
}

std::optional<double> recommendedConstant(EnumTipoPorporcionalConstante tipo, std::optional<double> vazaoAtual,
                                          std::optional<double> constante, std::optional<double> vazaoDesejada)
{
    if (!positive(vazaoAtual) || !positive(constante) || !positive(vazaoDesejada))
        return std::nullopt;
    const double c = *vazaoAtual, k = *constante, d = *vazaoDesejada;
    // Example: C 100, K 50, D 120 gives 120 · 50 / 100 = 60 for direta, and 100 · 50 / 120 ≈ 41.67
    // for inversa.
    return ifFinite(tipo == EnumTipoPorporcionalConstante::direta ? d * k / c : c * k / d);
}

std::optional<double> deviationPercent(std::optional<double> vazao, double media)
{
    if (!(media > 0) || !std::isfinite(media))
        return std::nullopt;
    // Example: a mean of 2.0 and a flow of 1.8 give 0.2 / 2 · 100 = 10 %, which mustReplace flags.
    return ifFinite(std::abs(vazao.value_or(0) - media) / media * 100);
}

// The limits are exact percentages: a value that only differs from one by the
// rounding of its arithmetic (1.07 against 1.00 gives 7.000000000000006) is on
// the limit, and the limit itself passes.
bool mustReplace(double deviation) { return deviation > 7 + 1e-9; }

// The same rounding allowance as mustReplace applies: a coefficient that is 10 up to rounding
// passes.
bool coefficientTooHigh(double cv) { return cv > 10 + 1e-9; }

} // namespace SprayerAdjustment
