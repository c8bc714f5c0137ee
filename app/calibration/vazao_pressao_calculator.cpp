/*
 * Gives the pressure for a flow from the square law around one reference point.
 */
#include "calibration/vazao_pressao_calculator.h"

#include "common/invalid_argument_error.h"

using namespace Qt::StringLiterals;

double VazaoPressaoCalculator::calculatePressaoFromVazao(double vazao) const
{
    if (!(vazao > 0))
        throw InvalidArgumentError(u"A vazão deve ser maior que zero."_s);
    // Example: reference 100 at 40 psi, asked 150: ratio 1.5, so 40 · 2.25 = 90 psi.
    const double razao = vazao / vazaoReferencia;
    return pressaoReferencia * razao * razao;
}
