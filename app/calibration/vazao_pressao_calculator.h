#pragma once

// The pressure that gives a flow, from one flow measured at a known pressure:
// flow grows with the square root of pressure, so P = Pref · (Q / Qref)².
class VazaoPressaoCalculator {
public:
    VazaoPressaoCalculator(double vazaoReferencia, double pressaoReferencia)
        : vazaoReferencia(vazaoReferencia), pressaoReferencia(pressaoReferencia)
    {
    }

    const double vazaoReferencia; // same unit as the flow asked about (L/ha)
    const double pressaoReferencia; // psi

    // Throws InvalidArgumentError unless the flow is above zero. A reference
    // flow of zero is not checked here: the quotient is then infinite.
    double calculatePressaoFromVazao(double vazao) const;
};
