/*
 * Holds the Acre pasture tables as constants: five P-rem bands searched by one lookup that both
 * P2O5 dose functions share, the clay-to-P-rem scale and the K2O scale. Every function reads only
 * constants.
 */
#include "fertilization/adubacao_pastagem_acre_tabelas.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

const std::array<PremFaixaConfig, 5>& AdubacaoPastagemAcreTabelas::faixas()
{
    // Built on the first call and returned by reference, so every caller sees the same array.
    static const std::array<PremFaixaConfig, 5> kFaixas{{
        {-kInf, 3.0, 2.0, 2.5, 70, 40, 40},
        {3.0, 9.0, 3.0, 4.0, 60, 30, 35},
        {9.1, 18.0, 4.0, 5.0, 50, 25, 30},
        {18.1, 36.0, 5.0, 6.0, 40, 20, 25},
        {36.0, kInf, 6.0, 9.0, 30, 15, 20},
    }};
    return kFaixas;
}

std::optional<PremFaixaConfig> AdubacaoPastagemAcreTabelas::faixaPorPrem(double prem)
{
    if (std::isnan(prem))
        return std::nullopt;
    const auto& bands = faixas();
    for (size_t i = 0; i < bands.size(); ++i) {
        const PremFaixaConfig& band = bands[i];
        if (prem < band.premMin)
            continue;
        // Where the next band starts above this one's end, this band reaches
        // up to that start, so no value falls between two bands.
        const bool gapAfter = i + 1 < bands.size() && bands[i + 1].premMin > band.premMax;
        // Traced: 9.05 fails the first band (not ≤ 3.0); in the second, the next start 9.1 lies
        // above 9.0, so the test is 9.05 < 9.1 and the second band is returned. Where bands touch,
        // as at 3.0 and 36.0, the lower band keeps the shared value.
        if (gapAfter ? prem < bands[i + 1].premMin : prem <= band.premMax)
            return band;
    }
    return std::nullopt;
}

std::optional<double> AdubacaoPastagemAcreTabelas::doseP2O5Renovacao(double pSolo, double prem)
{
    const auto band = faixaPorPrem(prem);
    if (!band)
        return std::nullopt;
    if (pSolo <= band->pBaixo)
        return band->doseRenovacaoBaixa;
    if (pSolo <= band->pMedio)
        return band->doseRenovacaoMedia;
    // No value comes back only when the P-rem finds no band; a soil P above pMedio gives 0.
    return 0.0;
}

std::optional<double> AdubacaoPastagemAcreTabelas::doseP2O5Manutencao(double pSolo, double prem)
{
    const auto band = faixaPorPrem(prem);
    if (!band)
        return std::nullopt;
    return pSolo <= band->pBaixo ? band->doseManutencao : 0.0;
}

double AdubacaoPastagemAcreTabelas::premPorArgila(double argila)
{
    // Tested from the top down: 60 gives 6, 50.5 gives 13.
    if (argila > 60)
        return 2.9;
    if (argila >= 51)
        return 6;
    if (argila >= 36)
        return 13;
    if (argila >= 15)
        return 27;
    return 37;
}

double AdubacaoPastagemAcreTabelas::doseK2O(double kSolo, bool renovacao, bool pastoConsorciado, bool intensificacao)
{
    double baixo = 40;
    double medio = 20;
    // The mixed-pasture doses win even in an intensified maintenance. For kSolo 30 in an
    // intensified maintenance of grasses: 25 ≤ 30 ≤ 50, so 40.
    if (pastoConsorciado) {
        baixo = 60;
        medio = 30;
    } else if (!renovacao && intensificacao) {
        baixo = 80;
        medio = 40;
    }
    if (kSolo < 25)
        return baixo;
    if (kSolo <= 50)
        return medio;
    return 0;
}
