#pragma once

#include "liming/resultado_calagem.h"

#include <QList>

#include <optional>

class CalcarioApi;
class UsaBufferPhCalibrationProfile;

// Lime need by a US buffer-pH calibration profile.
class FormulaUsaBufferPh {
public:
    // t/ac of the profile's column for the target (the equal target, else the
    // nearest, the first on ties), interpolated at the buffer pH, in kg/ha of
    // the lime: × 2241.7 × 100 ÷ PRNT (an absent PRNT counts 100).
    static DoseCalagem calcular(const CalcarioApi& calcario, const UsaBufferPhCalibrationProfile& profile,
                                std::optional<double> bufferPh, std::optional<double> phAlvo);

    // The index of the dose column for the target in `targetPhs`, or nothing
    // for no targets or a target that is not a number.
    static std::optional<int> coluna(const QList<double>& targetPhs, double phAlvo);

    // Piecewise-linear ys at x over the points (xs, ys), xs running down as
    // the tables do: x at or above the first point takes the first y, at or
    // below the last point the last y. Empty or unequal lists give 0.
    static double interpolate(const QList<double>& xs, const QList<double>& ys, double x);

    // Tons per acre to kilograms per hectare.
    static constexpr double kKgHaPorTonAcre = 2241.7;
};
