#pragma once

// One band of remaining phosphorus (P-rem, mg/dm³) of the Acre pasture
// tables, with the soil-P limits and the P2O5 doses (kg/ha) that apply in it.
struct PremFaixaConfig {
    double premMin;
    double premMax;
    // Soil P (mg/dm³) up to which the low-P doses apply.
    double pBaixo;
    // Soil P up to which the medium-P renewal dose applies.
    double pMedio;
    double doseRenovacaoBaixa;
    double doseRenovacaoMedia;
    double doseManutencao;

    bool operator==(const PremFaixaConfig&) const = default;
};
