/*
 * Computes the maintenance doses of a simplified fertilization. Each nutrient's need is the export
 * row's amount scaled by the estimated yield according to its unit. The three needs form the right
 * side of a three-by-three system whose columns are the contents of the N, P and K sources as
 * fractions, and the solved doses go to the three dose fields. Every need is computed before any
 * field is written, so a failure leaves the record unchanged.
 */
#include "fertilization/adubacao_manutencao_formula.h"

#include "common/linear_system.h"
#include "fertilization/adubacao_correcao_formula.h"
#include "fertilization/fertilization_log.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Failure = CalculationFailure;
using Nutrient = CalculationFailure::Nutrient;
using Reason = CalculationFailure::Reason;

// Checks the export row, its amount, its unit and then the yield, in that order; the first one
// missing names the failure, tagged with the nutrient.
std::variant<double, CalculationFailure> necessidade(const AdubacaoApi& adubacao, Nutrient nutrient)
{
    if (!adubacao.culturaExportacao)
        return Failure{Reason::noExportRow, nutrient};
    const CulturaExportacaoApi& linha = *adubacao.culturaExportacao;
    const std::optional<double>& valor =
        nutrient == Nutrient::nitrogen ? linha.vN : (nutrient == Nutrient::phosphorus ? linha.vP : linha.vK);
    const QString& unidade =
        nutrient == Nutrient::nitrogen ? linha.uN : (nutrient == Nutrient::phosphorus ? linha.uP : linha.uK);
    if (!valor)
        return Failure{Reason::noExportAmount, nutrient};
    if (unidade.isEmpty())
        return Failure{Reason::noExportUnit, nutrient};
    // exportacao answers 0 for an unknown unit before it looks at the yield, so only a known unit
    // without a yield gives noYield.
    const auto result = AdubacaoManutencaoFormula::exportacao(*valor, unidade, adubacao.producaoEstimada);
    if (!result)
        return Failure{Reason::noYield, nutrient};
    return *result;
}

// A content in percent becomes a fraction: 45 gives 0.45; an absent source or an absent content
// gives 0.
double teorOuZero(const std::optional<AduboSimplesApi>& fonte, std::optional<double> AduboSimplesApi::*teor)
{
    return fonte ? ((*fonte).*teor).value_or(0.0) / 100.0 : 0.0;
}

} // namespace

std::optional<double> AdubacaoManutencaoFormula::exportacao(double valor, const QString& unidade,
                                                            std::optional<double> producao)
{
    const bool conhecida =
        unidade == u"kg/t"_s || unidade == u"g/kg"_s || unidade == u"mg/kg"_s || unidade == u"g/t"_s;
    if (!conhecida)
        return 0.0;
    if (!producao)
        return std::nullopt;
    const double y = *producao;
    // With a yield of 5000 kg/ha: 20 kg/t gives 20 × 5 = 100 kg/ha; 2 g/kg gives 10; 100 mg/kg
    // gives 0.5; 100 g/t gives 0.5.
    if (unidade == u"kg/t"_s)
        return valor * (y / 1000.0);
    if (unidade == u"g/kg"_s)
        return valor * y / 1000.0;
    if (unidade == u"mg/kg"_s)
        return valor * y / 1000000.0;
    return valor * (y / 1000.0) / 1000.0; // g/t
}

std::variant<double, CalculationFailure> AdubacaoManutencaoFormula::calculaNitrogenio(const AdubacaoApi& adubacao)
{
    return necessidade(adubacao, Nutrient::nitrogen);
}

std::variant<double, CalculationFailure> AdubacaoManutencaoFormula::calculaFosforo(const AdubacaoApi& adubacao)
{
    return necessidade(adubacao, Nutrient::phosphorus);
}

std::variant<double, CalculationFailure> AdubacaoManutencaoFormula::calculaPotassio(const AdubacaoApi& adubacao)
{
    return necessidade(adubacao, Nutrient::potassium);
}

std::optional<CalculationFailure> AdubacaoManutencaoFormula::calculaNecessidades(AdubacaoApi& adubacao)
{
    return calcularDose3Adubos(adubacao);
}

std::optional<CalculationFailure> AdubacaoManutencaoFormula::calcularDose3Adubos(AdubacaoApi& adubacao)
{
    std::vector<double> b;
    for (const auto& need : {calculaNitrogenio(adubacao), calculaFosforo(adubacao), calculaPotassio(adubacao)}) {
        if (const auto* failure = std::get_if<CalculationFailure>(&need))
            return *failure;
        b.push_back(std::get<double>(need));
    }
    const std::optional<AduboSimplesApi>* fontes[] = {&adubacao.aduboFonteN, &adubacao.aduboFonteP,
                                                      &adubacao.aduboFonteK};
    std::optional<double> AduboSimplesApi::*const teores[] = {&AduboSimplesApi::teorN, &AduboSimplesApi::teorP,
                                                              &AduboSimplesApi::teorK};
    // Row r holds nutrient r's share in each source c, so row r times the doses is the amount of
    // that nutrient delivered. With only the N source carrying N, at 45%, row 0 is 0.45, 0, 0.
    std::vector<std::vector<double>> a(3, std::vector<double>(3, 0.0));
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            a[r][c] = teorOuZero(*fontes[c], teores[r]);

    const std::vector<double> x = LinearSystem::solve(std::move(a), std::move(b), &lcSolucao());
    std::optional<double>* doses[] = {&adubacao.qtdAduboFonteN, &adubacao.qtdAduboFonteP, &adubacao.qtdAduboFonteK};
    // A finite negative dose is kept as it is; only NaN or infinity becomes kSemSolucao.
    for (size_t i = 0; i < 3; ++i)
        *doses[i] = std::isfinite(x[i]) ? x[i] : AdubacaoCorrecaoFormula::kSemSolucao;
    return std::nullopt;
}
