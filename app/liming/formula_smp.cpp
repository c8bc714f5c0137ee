/*
 * Turns an SMP index and a pH target into a lime dose from the SMPConst table. It interpolates
 * between rows with FormulaUsaBufferPh::interpolate and scales the result by the PRNT.
 */
#include "liming/formula_smp.h"

#include "catalogs/calcario_api.h"
#include "liming/calagem_entradas.h"
#include "liming/formula_usa_buffer_ph.h"
#include "liming/smp_const.h"

#include <cmath>

DoseCalagem FormulaSMP::calcular(std::optional<double> indiceSmp, const CalcarioApi& calcario,
                                 std::optional<double> phAlvo)
{
    if (!indiceSmp || !std::isfinite(*indiceSmp))
        return MotivoSemDose::faltaIndice;
    if (!phAlvo)
        return MotivoSemDose::faltaAlvo;
    // Column 0 of each table row holds the index, so target i sits in column i + 1. The target
    // must match exactly; for example, 6.0 at alvos position 1 selects column 2.
    int coluna = -1;
    for (int i = 0; i < int(SMPConst::alvos().size()); ++i)
        if (SMPConst::alvos()[size_t(i)] == *phAlvo)
            coluna = i + 1;
    if (coluna < 0)
        return MotivoSemDose::alvoInvalido;
    const DoseCalagem prnt = CalagemEntradas::prnt(calcario, CalagemEntradas::PrntAusente::vale100);
    if (!prnt.temDose())
        return prnt;

    QList<double> indices, necessidades;
    std::optional<double> tHa;
    // The whole column is collected for interpolation even when an exact row exists; that row's
    // value is then used directly.
    for (const auto& row : SMPConst::tabela()) {
        indices.append(row[0]);
        necessidades.append(row[size_t(coluna)]);
        if (row[0] == *indiceSmp)
            tHa = row[size_t(coluna)];
    }
    // Off the grid the buffer-pH rule applies: linear between neighbouring
    // rows, the end rows beyond them.
    if (!tHa)
        tHa = FormulaUsaBufferPh::interpolate(indices, necessidades, *indiceSmp);
    // Converts t/ha to kg/ha of this lime. For example, 2.4 t/ha with PRNT 80 gives 3000 kg/ha.
    return CalagemEntradas::dose(*tHa * 1000.0 * 100.0 / *prnt.dose());
}
