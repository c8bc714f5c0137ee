#include "fertilization/adubacao_completa_api.h"

#include "fertilization/fertilization_log.h"

#include <algorithm>
#include <cmath>

namespace {

double v(const std::optional<double>& value) { return value.value_or(0.0); }

double parte(const std::optional<double>& total, const std::optional<double>& porcento)
{
    return v(total) * v(porcento) / 100.0;
}

double finitoOuZero(double value) { return std::isfinite(value) ? value : 0.0; }

// Each non-zero amount over the smallest non-zero one; zeros stay 0.
NpkProportion proporcao(double n, double p, double k)
{
    double menor = 0.0;
    for (double amount : {n, p, k})
        if (amount != 0.0 && (menor == 0.0 || amount < menor))
            menor = amount;
    if (menor == 0.0)
        return {};
    auto escala = [menor](double amount) { return amount != 0.0 ? amount / menor : 0.0; };
    return {escala(n), escala(p), escala(k)};
}

} // namespace

double AdubacaoCompletaApi::getProducaoEstimada() const
{
    double fator = 1.0;
    if (unidadeProducaoEstimada == kSacas60KgHa)
        fator = 60.0;
    else if (unidadeProducaoEstimada == kArrobasHa)
        fator = 15.0;
    return v(producaoEstimada) * fator;
}

double AdubacaoCompletaApi::getNitrogenioPlantio() const { return parte(qtdNitrogenio, plantioPorcentoNitrogenio); }
double AdubacaoCompletaApi::getFosforoPlantio() const { return parte(qtdFosforo, plantioPorcentoFosforo); }
double AdubacaoCompletaApi::getPotassioPlantio() const { return parte(qtdPotassio, plantioPorcentoPotassio); }
double AdubacaoCompletaApi::getNitrogenioLanco() const { return parte(qtdNitrogenio, lancoPorcentoNitrogenio); }
double AdubacaoCompletaApi::getFosforoLanco() const { return parte(qtdFosforo, lancoPorcentoFosforo); }
double AdubacaoCompletaApi::getPotassioLanco() const { return parte(qtdPotassio, lancoPorcentoPotassio); }

double AdubacaoCompletaApi::getMetrosLineares() const
{
    const double espacamento = v(linhaEspacamento);
    if (espacamento == 0.0)
        return 0.0;
    return 100.0 / (espacamento / 100.0) * 100.0;
}

NpkProportion AdubacaoCompletaApi::getProporcaoFormuladoPlantio() const
{
    if (!plantioAplicarN && !plantioAplicarP && !plantioAplicarK)
        return {};
    const double n = plantioAplicarN ? getNitrogenioPlantio() : 0.0;
    const double p = plantioAplicarP ? getFosforoPlantio() : 0.0;
    const double k = plantioAplicarK ? getPotassioPlantio() : 0.0;
    return proporcao(n, p, k);
}

NpkProportion AdubacaoCompletaApi::getProporcaoFormuladoLanco() const
{
    const double n = lancoAplicarN ? getNitrogenioLanco() : 0.0;
    const double p = lancoAplicarP ? getFosforoLanco() : 0.0;
    const double k = lancoAplicarK ? getPotassioLanco() : 0.0;
    if (n + p + k == 0.0)
        return {};
    qCDebug(lcSolucao) << "N:" << n << "P2O5:" << p << "K2O:" << k;
    return proporcao(n, p, k);
}

FormulatedDose AdubacaoCompletaApi::getQtdFormuladoPlantio() const
{
    const double qtdFormulado = getFosforoPlantio() * 100.0 / v(plantioFormuladoP);
    const double nFornecido = qtdFormulado * v(plantioFormuladoN) / 100.0;
    const double kFornecido = qtdFormulado * v(plantioFormuladoK) / 100.0;
    FormulatedDose dose;
    dose.qtdFormulado = finitoOuZero(qtdFormulado);
    dose.percentualN = finitoOuZero(nFornecido * 100.0 / getNitrogenioPlantio());
    dose.percentualP = 100.0;
    dose.percentualK = finitoOuZero(kFornecido * 100.0 / getPotassioPlantio());
    dose.ajusteN = nFornecido * 100.0 / v(qtdNitrogenio);
    dose.ajusteK = kFornecido * 100.0 / v(qtdPotassio);
    return dose;
}

std::optional<double> AdubacaoCompletaApi::getValormgdm3(std::optional<double> valor, const QString& unidade,
                                                         double massaAtomica)
{
    if (!valor)
        return std::nullopt;
    if (unidade == Nutriente::kMmolc)
        return *valor / 10.0 * (massaAtomica / 100.0 * 1000.0);
    if (unidade == Nutriente::kCmolc)
        return *valor * massaAtomica / 100.0 * 1000.0;
    if (unidade == Nutriente::kGDm3)
        return *valor * 1000.0;
    return *valor;
}
