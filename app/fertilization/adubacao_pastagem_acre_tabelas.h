#pragma once

#include "fertilization/prem_faixa_config.h"

#include <array>
#include <optional>

// The fixed tables of pasture fertilization in Acre: the P-rem bands with
// their P2O5 doses, the clay content that stands for P-rem when none was
// measured, and the K2O doses. Static only.
class AdubacaoPastagemAcreTabelas {
public:
    AdubacaoPastagemAcreTabelas() = delete;

    // The five bands in search order.
    static const std::array<PremFaixaConfig, 5>& faixas();

    // The first band whose range holds the value. The bands cover every
    // number: a value in the 0.1 gap the table leaves after 9.0 or after 18.0
    // belongs to the band below the gap. Nothing for a value that is not a
    // number.
    static std::optional<PremFaixaConfig> faixaPorPrem(double prem);

    // P2O5 kg/ha for renewal: up to pBaixo the low-P dose, up to pMedio the
    // medium one, else 0.
    static std::optional<double> doseP2O5Renovacao(double pSolo, double prem);
    // P2O5 kg/ha for maintenance: up to pBaixo the maintenance dose, else 0.
    static std::optional<double> doseP2O5Manutencao(double pSolo, double prem);

    // The P-rem (mg/dm³) that a clay content (%) stands for: above 60 → 2.9;
    // 51 to 60 → 6; 36 to below 51 → 13; 15 to below 36 → 27; below 15 → 37.
    static double premPorArgila(double argila);

    // K2O kg/ha by soil K (mg/dm³: below 25 low, 25 to 50 medium, above 50
    // adequate), phase and pasture type; intensified maintenance of grasses
    // (N above 50 kg/ha) doubles the grasses' doses.
    static double doseK2O(double kSolo, bool renovacao, bool pastoConsorciado, bool intensificacao);
};
