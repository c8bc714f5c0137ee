#pragma once

#include <optional>

// The dose of a planting formula sized on phosphorus, with what it delivers
// of the other two nutrients.
struct FormulatedDose {
    // kg/ha of product; 0 when it has no finite value.
    double qtdFormulado = 0.0;
    // N and K2O the dose brings, kg/ha.
    double nFornecido = 0.0;
    double kFornecido = 0.0;
    // N and K2O delivered, % of the planting need; none where that need is 0
    // (there is no share of nothing: callers show the kg/ha brought instead).
    std::optional<double> percentualN;
    double percentualP = 100.0;
    std::optional<double> percentualK;
    // The planting percentage at which the formula's N (K2O) would exactly
    // meet the planting share: delivered % of the total need. Not finite when
    // the total need is 0; callers show such a value as no value.
    double ajusteN = 0.0;
    double ajusteK = 0.0;
};

// Why a planting formula has no dose: the dose is sized on P2O5, so it needs
// grades a product can have, P2O5 in the formula and P2O5 to apply at planting.
enum class SemDoseFormulado { gradesForaDaRegra, formulaSemFosforo, plantioSemFosforo };
