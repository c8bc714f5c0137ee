#include "calibration/sprayer_result.h"

#include "calibration/estatistica.h"
#include "calibration/sprayer_adjustment.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<double> positive(const std::optional<double>& v)
{
    return v && *v > 0 && std::isfinite(*v) ? v : std::nullopt;
}

double orZero(const std::optional<double>& v)
{
    return v && std::isfinite(*v) ? *v : 0;
}

} // namespace

QList<SprayerResult::Leitura> SprayerResult::leiturasComVolume() const
{
    QList<Leitura> out;
    if (!temDados())
        return out;
    for (const Leitura& l : leituras)
        if (l.valor && l.valor->quantidade)
            out.append(l);
    return out;
}

double SprayerResult::larguraColuna(int n)
{
    if (n <= 0)
        return 10;
    return std::clamp((585.0 - 5.0 * n) / n, 0.0, 10.0);
}

SprayerResult SprayerResult::of(const Calibracao& c)
{
    SprayerResult r;
    r.automatico = c.tipoCalibracao == EnumTipoCalibracao::automatico;
    r.vazaoDesejada = orZero(c.vazaoDesejada);
    r.pressaoAtual = orZero(c.pressaoAtual);
    r.constante = c.constante && std::isfinite(*c.constante) ? c.constante : std::nullopt;
    r.velocidade = c.velocidade ? c.velocidade->velocidade : std::nullopt;
    if (r.velocidade && !std::isfinite(*r.velocidade))
        r.velocidade.reset();
    r.espacamento = c.espacamento && std::isfinite(*c.espacamento) ? c.espacamento : std::nullopt;

    const ColetaPtr coleta = c.coletaAtual();
    if (coleta) {
        const double taxa = coleta->getVazaoAtualLHa(c);
        r.vazaoAtual = std::isfinite(taxa) ? taxa : 0;
    }
    r.pressaoRecomendada = SprayerAdjustment::recommendedPressure(positive(c.pressaoAtual), r.vazaoAtual,
                                                                  positive(c.vazaoDesejada));
    r.constanteRecomendada = SprayerAdjustment::recommendedConstant(c.tipoConstante, r.vazaoAtual, r.constante,
                                                                    positive(c.vazaoDesejada));
    if (!coleta)
        return r;

    QList<double> vazoes;
    int posicao = 0;
    for (const ValorColetaPtr& v : coleta->valores) {
        Leitura l;
        l.posicao = ++posicao;
        l.valor = v;
        l.vazao = v ? v->vazaoBicoLMin() : std::nullopt;
        if (l.vazao && !std::isfinite(*l.vazao))
            l.vazao.reset();
        if (l.vazao)
            vazoes.append(*l.vazao);
        r.leituras.append(l);
    }
    if (vazoes.isEmpty())
        return r;

    EstatisticaResultado e = Estatistica::calcular(vazoes);
    if (!std::isfinite(e.coeficienteVariacao))
        e.coeficienteVariacao = 0;
    r.estatistica = e;
    r.cvAlto = SprayerAdjustment::coefficientTooHigh(e.coeficienteVariacao);
    r.maiorVazao = *std::max_element(vazoes.begin(), vazoes.end());
    const double maior = *r.maiorVazao;
    const double media = e.media;
    r.fracaoMedia = maior > 0 ? media / maior : 0;
    const double baixo = media - 0.07 * media;
    const double alto = media + 0.07 * media;
    for (Leitura& l : r.leituras) {
        l.desvio = SprayerAdjustment::deviationPercent(l.vazao, media);
        l.substituir = l.desvio && SprayerAdjustment::mustReplace(*l.desvio);
        // The band's ends are included, with the same allowance for rounding
        // as the replace test.
        l.inBand = l.vazao && *l.vazao >= baixo - 1e-9 * media && *l.vazao <= alto + 1e-9 * media;
        l.fracao = l.vazao && maior > 0 ? *l.vazao / maior : 0;
    }
    return r;
}
