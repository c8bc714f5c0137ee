/*
 * Converts a buffer pH into a lime dose with a calibration profile. coluna picks the dose column
 * for the target pH, interpolate reads that column at the buffer pH over the profile rows, and the
 * t/ac result becomes kg/ha scaled by the PRNT. FormulaSMP also uses interpolate for its own
 * table.
 */
#include "liming/formula_usa_buffer_ph.h"

#include "catalogs/calcario_api.h"
#include "liming/calagem_entradas.h"
#include "liming/usa_buffer_ph_calibration_profile.h"

#include <cmath>

DoseCalagem FormulaUsaBufferPh::calcular(const CalcarioApi& calcario, const UsaBufferPhCalibrationProfile& profile,
                                         std::optional<double> bufferPh, std::optional<double> phAlvo)
{
    if (!bufferPh || !std::isfinite(*bufferPh))
        return MotivoSemDose::faltaIndice;
    if (!phAlvo)
        return MotivoSemDose::faltaAlvo;
    // A target that matches no column still gets the nearest one; only an empty list or a
    // non-finite target yields alvoInvalido.
    const auto col = coluna(profile.targetPhs, *phAlvo);
    if (!col)
        return MotivoSemDose::alvoInvalido;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, CalagemEntradas::PrntAusente::vale100);
    if (!prnt.temDose())
        return prnt;

    QList<double> xs, ys;
    for (const auto& row : profile.rows) {
        xs.append(row[0]);
        // Column 0 of a row is the buffer pH and the dose columns follow it, hence the + 1.
        ys.append(row[size_t(*col) + 1]);
    }
    const double tAc = interpolate(xs, ys, *bufferPh);
    return CalagemEntradas::dose(tAc * kKgHaPorTonAcre * 100.0 / *prnt.dose());
}

std::optional<int> FormulaUsaBufferPh::coluna(const QList<double>& targetPhs, double phAlvo)
{
    if (targetPhs.isEmpty() || !std::isfinite(phAlvo))
        return std::nullopt;
    for (int i = 0; i < targetPhs.size(); ++i)
        if (targetPhs[i] == phAlvo)
            return i;
    // The nearest search uses a strict <, so ties keep the earlier column. For example, targets
    // 6.0 and 6.5 with 6.25 pick 6.0.
    int melhor = 0;
    for (int i = 1; i < targetPhs.size(); ++i)
        if (std::abs(targetPhs[i] - phAlvo) < std::abs(targetPhs[melhor] - phAlvo))
            melhor = i;
    return melhor;
}

double FormulaUsaBufferPh::interpolate(const QList<double>& xs, const QList<double>& ys, double x)
{
    if (xs.isEmpty() || xs.size() != ys.size())
        return 0.0;
    // These end tests assume xs descend. For example, over points 6.8 and 6.0, x 7.0 gives the
    // first y and 5.5 the last.
    if (x >= xs.first())
        return ys.first();
    if (x <= xs.last())
        return ys.last();
    for (int i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1];
        // Either orientation of a pair is accepted. For example, a = 6.8 (y 0) and b = 6.4 (y 2)
        // give 1 at x 6.6. A repeated x takes the earlier y instead of dividing by zero.
        if ((a >= x && x >= b) || (a <= x && x <= b)) {
            if (a == b)
                return ys[i];
            return ys[i] + (x - a) / (b - a) * (ys[i + 1] - ys[i]);
        }
    }
    // Reached when no segment brackets x, as for a NaN x.
    return ys.last();
}
