#pragma once

// Why a liming formula gives no dose. A page shows one message per reason;
// a formula never answers a number in place of one of these.
enum class MotivoSemDose {
    // A soil value the method reads is absent, or stored in a unit it cannot
    // be converted from.
    faltaNutriente,
    // The texture is absent or its code is not one of the eight classes.
    faltaTextura,
    // The lime has no PRNT and the method has no default for it.
    faltaPrnt,
    // The PRNT is 0 or below: no amount of that lime neutralises anything.
    prntInvalido,
    // A product lacks a content the method reads (CaO or MgO of a lime), or
    // holds one outside 0 to 100 % (K2O of the potassium source).
    faltaTeorProduto,
    // The laboratory's buffer index (SMP index or buffer pH) is absent.
    faltaIndice,
    // The target (pH, base saturation) is absent.
    faltaAlvo,
    // The target is not one the method's table holds.
    alvoInvalido,
    // The CTC is 0 (or below): there is no base saturation to raise.
    ctcZero,
    // The two limes bring CaO and MgO in the same proportion, or the
    // calcitic lime brings no CaO: the two doses have no single answer.
    sistemaImpossivel,
    // The inputs are numbers, but the arithmetic leaves the range of real
    // numbers (an input past the largest double, a value that is not one).
    resultadoInvalido,
};
