/*
 * Keeps the N dose consistent with the phase and pasture type: renewal caps it at 50 kg/ha, and
 * grasses in maintenance with no N start at 50.
 */
#include "fertilization/adubacao_pastagem_acre_entrada.h"

#include <cmath>

bool AdubacaoPastagemAcreEntrada::setDoseN(double value)
{
    double dose = std::isfinite(value) && value > 0 ? value : 0.0;
    if (renovacao && dose > kDoseNReferencia)
        dose = kDoseNReferencia;
    doseN = dose;
    // NaN stores 0 and answers true; 80 in renewal stores 50 and answers true.
    return dose != value;
}

void AdubacaoPastagemAcreEntrada::setRenovacao(bool value)
{
    renovacao = value;
    if (renovacao && doseN > kDoseNReferencia)
        doseN = kDoseNReferencia;
    else if (!renovacao && !pastoConsorciado && doseN == 0.0)
        doseN = kDoseNReferencia;
}

void AdubacaoPastagemAcreEntrada::setPastoConsorciado(bool value)
{
    pastoConsorciado = value;
    if (!pastoConsorciado && !renovacao && doseN == 0.0)
        doseN = kDoseNReferencia;
}
