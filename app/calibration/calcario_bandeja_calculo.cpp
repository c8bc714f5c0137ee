/*
 * Checks the inputs of a tray calibration, turns the masses caught in the trays into the dose
 * actually spread, and works out the speed and opening change that would give the wanted dose.
 * calcular runs verificar first, so it only divides by values known to be positive and finite;
 * verificarParaSalvar puts the equipment name in front of the same checks. preenchimentos and
 * alturaBarra size a bar chart of the masses, and reordenar moves one mass within the list in
 * place.
 */
#include "calibration/calcario_bandeja_calculo.h"

#include <algorithm>
#include <cmath>

namespace CalcarioBandejaCalculo {

namespace {

// An empty optional, NaN, infinity, zero and negatives all fail.
bool positivo(std::optional<double> valor)
{
    return valor && std::isfinite(*valor) && *valor > 0;
}

} // namespace

Falta verificar(const QList<double>& pesos, std::optional<double> largura, std::optional<double> comprimento,
                std::optional<double> velocidade, std::optional<double> dosagem)
{
    if (!positivo(largura))
        return Falta::largura;
    if (!positivo(comprimento))
        return Falta::comprimento;
    if (!positivo(velocidade))
        return Falta::velocidade;
    if (!positivo(dosagem))
        return Falta::dosagem;
    double soma = 0;
    for (double m : pesos) {
        if (!std::isfinite(m) || m < 0)
            return Falta::pesos;
        soma += m;
    }
    // Catches an empty list and all-zero masses (sum 0), and a sum that overflowed to infinity.
    if (!(soma > 0) || !std::isfinite(soma))
        return Falta::pesos;
    return Falta::nenhuma;
}

Falta verificarParaSalvar(const QString& equipamento, const QList<double>& pesos, std::optional<double> largura,
                          std::optional<double> comprimento, std::optional<double> velocidade,
                          std::optional<double> dosagem)
{
    if (equipamento.trimmed().isEmpty())
        return Falta::equipamento;
    return verificar(pesos, largura, comprimento, velocidade, dosagem);
}

std::optional<Resultado> calcular(const QList<double>& pesos, std::optional<double> largura,
                                  std::optional<double> comprimento, std::optional<double> velocidade,
                                  std::optional<double> dosagem)
{
    if (verificar(pesos, largura, comprimento, velocidade, dosagem) != Falta::nenhuma)
        return std::nullopt;
    double soma = 0;
    for (double m : pesos)
        soma += m;
    // n is at least 1 here, since verificar required a positive sum.
    const double n = static_cast<double>(pesos.size());
    const double p = *dosagem;
    Resultado r;
    // The mean mass in kg over the tray's area in m2, brought to a hectare.
    r.dosagemAtual = (soma / n) / 1000 * 10000 / ((*largura / 100) * (*comprimento / 100));
    r.diferenca = r.dosagemAtual - p;
    // Masses 100 and 200 g on a 50 x 50 cm tray: a mean of 150 g is 0.15 kg over 0.25 m2, so 6000
    // kg/ha; wanting 4000 at 6 km/h gives a difference of 2000 and an ideal speed of 9 km/h.
    r.velocidadeIdeal = *velocidade * r.dosagemAtual / p;
    // Measured against the actual dose either way: 6000 against 4000 gives 100 - 66.67 = 33.33%,
    // and 3000 against 4000 gives 133.33 - 100 = 33.33%.
    r.porcentagem = r.dosagemAtual > p ? 100 - p * 100 / r.dosagemAtual : p * 100 / r.dosagemAtual - 100;
    r.sentido = sentidoDe(r.diferenca);
    if (!std::isfinite(r.dosagemAtual) || !std::isfinite(r.velocidadeIdeal) || !std::isfinite(r.porcentagem))
        return std::nullopt; // overflow of absurdly large inputs
    return r;
}

Sentido sentidoDe(double diferenca)
{
    return diferenca > 0 ? Sentido::reduzir : Sentido::aumentar;
}

TipoDiferenca tipoDiferenca(double diferenca)
{
    if (diferenca > 0)
        return TipoDiferenca::excesso;
    if (diferenca == 0)
        return TipoDiferenca::igual;
    return TipoDiferenca::deficiencia;
}

QList<double> preenchimentos(const QList<double>& pesos)
{
    QList<double> alturas;
    if (pesos.isEmpty())
        return alturas;
    const double maior = *std::max_element(pesos.cbegin(), pesos.cend());
    // Masses 100 and 300 give a top of 350 and fills of 28.57 and 85.71.
    const double topo = maior + 50;
    for (double m : pesos) {
        const double h = topo > 0 ? m * 100 / topo : 0;
        alturas.append(std::isfinite(h) ? std::clamp(h, 0.0, 100.0) : 0.0);
    }
    return alturas;
}

double alturaBarra(double preenchimento)
{
    return preenchimento > 2 ? preenchimento - 2 : preenchimento;
}

bool reordenar(QList<double>& pesos, qsizetype de, qsizetype para)
{
    if (de < 0 || de >= pesos.size() || para < 0 || para > pesos.size())
        return false;
    const double peso = pesos.takeAt(de);
    // Taking the item out first shifts the later indices down by one, hence para - 1: [a,b,c]
    // moved from 0 to 2 gives [b,a,c].
    pesos.insert(de < para ? para - 1 : para, peso);
    return true;
}

} // namespace CalcarioBandejaCalculo
