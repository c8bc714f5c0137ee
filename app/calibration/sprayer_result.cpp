/*
 * Computes, in one pass over a calibration and its current collection, every figure the result
 * page and the report show, each either a value or the inputs it lacks. of() screens the
 * calibration's inputs and gets the current rate through taxa(). It then derives the
 * recommendations through SprayerAdjustment. Finally it walks the collection's readings to gather
 * their flows, the statistics, and each reading's deviation, band and bar share. itens() and
 * informe() turn a list of lacking inputs into localized text.
 */
#include "calibration/sprayer_result.h"

#include "calibration/estatistica.h"
#include "calibration/sprayer_adjustment.h"
#include "l10n/localizations.h"

#include <algorithm>
#include <cmath>

namespace {

// Passes a present, finite value above zero through unchanged; anything else becomes nothing.
std::optional<double> positive(const std::optional<double>& v)
{
    return v && *v > 0 && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

QList<SprayerResult::Leitura> SprayerResult::leiturasComVolume() const
{
    QList<Leitura> out;
    if (!temDados())
        return out;
    // Empty slots and readings whose quantity does not test true are left out; without statistics
    // the list is empty even if some reading has a volume.
    for (const Leitura& l : leituras)
        if (l.valor && l.valor->quantidade)
            out.append(l);
    return out;
}

double SprayerResult::larguraColuna(int n)
{
    if (n <= 0)
        return 10;
    // Example: 20 readings give (585 − 100) / 20 = 24.25, clamped to 10; 60 give 4.75; from 117
    // readings on the width is 0.
    return std::clamp((585.0 - 5.0 * n) / n, 0.0, 10.0);
}

std::optional<double> SprayerResult::diferencaVazoes() const
{
    if (!vazaoDesejada || !vazaoAtual)
        return std::nullopt;
    return *vazaoDesejada - *vazaoAtual;
}

namespace {

// What a rate lacks: the nozzle count (band and spacing), the speed, and a
// reading with a volume and a time.
QList<SprayerResult::Entrada> faltasDaTaxa(const Calibracao& c, bool temLeitura)
{
    using Entrada = SprayerResult::Entrada;
    QList<Entrada> faltas;
    // The speed lives in its own record, which may be absent; an absent record and a speed not
    // above zero both count as lacking.
    if (!positive(c.velocidade ? c.velocidade->velocidade : std::nullopt))
        faltas.append(Entrada::velocidade);
    if (!positive(c.faixaAplicacao))
        faltas.append(Entrada::faixaAplicacao);
    if (!positive(c.espacamento))
        faltas.append(Entrada::espacamento);
    if (!temLeitura)
        faltas.append(Entrada::leituras);
    // All given, yet the band holds no whole nozzle at that spacing: those
    // two are what to look at again.
    if (faltas.isEmpty())
        faltas = {Entrada::faixaAplicacao, Entrada::espacamento};
    return faltas;
}

} // namespace

SprayerResult::Taxa SprayerResult::taxa(const Calibracao& c, const ColetaPtr& coleta)
{
    Taxa t;
    // Without a collection the rate stays nothing, and the lacking inputs are worked out as if
    // there were no reading.
    if (coleta)
        t.valor = positive(coleta->getVazaoAtualLHa(c));
    // An empty collection, or one where no nozzle has a flow, also lists leituras.
    if (!t.valor)
        t.faltas = faltasDaTaxa(c, coleta && !coleta->vazoesBicosLMin().isEmpty());
    return t;
}

SprayerResult::Taxa SprayerResult::taxa(const Calibracao& c, const ValorColetaPtr& leitura)
{
    Taxa t;
    if (leitura)
        t.valor = positive(leitura->getVazaoLitrosHectare(c));
    // Here a reading counts only when it yields a nozzle flow.
    if (!t.valor)
        t.faltas = faltasDaTaxa(c, leitura && leitura->vazaoBicoLMin());
    return t;
}

QString SprayerResult::itens(const QList<Entrada>& faltas, const AppLocalizations& texts)
{
    QStringList out;
    for (Entrada e : faltas) {
        switch (e) {
        case Entrada::velocidade:
            out << texts.calibracaoFaltaVelocidade();
            break;
        case Entrada::faixaAplicacao:
            out << texts.calibracaoFaltaFaixaAplicacao();
            break;
        case Entrada::espacamento:
            out << texts.calibracaoFaltaEspacamento();
            break;
        case Entrada::vazaoDesejada:
            out << texts.calibracaoFaltaVazaoDesejada();
            break;
        case Entrada::pressaoAtual:
            out << texts.calibracaoFaltaPressaoAtual();
            break;
        case Entrada::constante:
            out << texts.calibracaoFaltaConstante();
            break;
        case Entrada::leituras:
            out << texts.calibracaoFaltaLeituras();
            break;
        }
    }
    // The texts come in the order of the list given, joined by a comma and a space.
    return out.join(u", ");
}

QString SprayerResult::informe(const QList<Entrada>& faltas, const AppLocalizations& texts)
{
    return faltas.isEmpty() ? QString() : texts.calibracaoResultadoInforme(itens(faltas, texts));
}

SprayerResult SprayerResult::of(const Calibracao& c)
{
    SprayerResult r;
    r.automatico = c.tipoCalibracao == EnumTipoCalibracao::automatico;
    r.vazaoDesejada = positive(c.vazaoDesejada);
    r.pressaoAtual = positive(c.pressaoAtual);
    // Desired rate and pressure must be above zero here, but the constant, speed and spacing only
    // need to be finite; a zero constant is kept and is filtered later by positive.
    r.constante = c.constante && std::isfinite(*c.constante) ? c.constante : std::nullopt;
    r.velocidade = c.velocidade ? c.velocidade->velocidade : std::nullopt;
    if (r.velocidade && !std::isfinite(*r.velocidade))
        r.velocidade.reset();
    r.espacamento = c.espacamento && std::isfinite(*c.espacamento) ? c.espacamento : std::nullopt;

    const ColetaPtr coleta = c.coletaAtual();
    const Taxa atual = taxa(c, coleta);
    r.vazaoAtual = atual.valor;
    r.faltasVazaoAtual = atual.faltas;
    // Both recommendations use only the screened values, so a current rate that is not above zero
    // makes both nothing.
    r.pressaoRecomendada = SprayerAdjustment::recommendedPressure(r.pressaoAtual, r.vazaoAtual, r.vazaoDesejada);
    r.constanteRecomendada =
        SprayerAdjustment::recommendedConstant(c.tipoConstante, r.vazaoAtual, r.constante, r.vazaoDesejada);

    // A value's lacking list is the current rate's lacks, then the desired rate if absent, then
    // the value's own input if absent, sorted into Entrada order. Example: no speed, no desired
    // rate and no pressure give velocidade, vazaoDesejada, pressaoAtual.
    const auto faltas = [&](std::optional<Entrada> propria, bool tem) {
        QList<Entrada> out = r.faltasVazaoAtual;
        if (!r.vazaoDesejada)
            out.append(Entrada::vazaoDesejada);
        if (propria && !tem)
            out.append(*propria);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The difference needs only D and C, so it adds no input of its own.
    if (!r.diferencaVazoes())
        r.faltasDiferencaVazoes = faltas(std::nullopt, true);
    if (!r.pressaoRecomendada)
        r.faltasPressaoRecomendada = faltas(Entrada::pressaoAtual, r.pressaoAtual.has_value());
    // The constant must be above zero to count here, even though r.constante keeps any finite
    // value.
    if (!r.constanteRecomendada)
        r.faltasConstanteRecomendada = faltas(Entrada::constante, positive(r.constante).has_value());
    // Without a collection there are no readings, statistics or chart shares.
    if (!coleta)
        return r;

    QList<double> vazoes;
    int posicao = 0;
    for (const ValorColetaPtr& v : coleta->valores) {
        Leitura l;
        // Positions count every slot from 1, empty ones included, so they match the collection's
        // list.
        l.posicao = ++posicao;
        l.valor = v;
        l.vazao = v ? v->vazaoBicoLMin() : std::nullopt;
        // A non-finite flow is dropped, so it neither enters the statistics nor lands in the band.
        if (l.vazao && !std::isfinite(*l.vazao))
            l.vazao.reset();
        if (l.vazao)
            vazoes.append(*l.vazao);
        r.leituras.append(l);
    }
    if (vazoes.isEmpty())
        return r;

    EstatisticaResultado e = Estatistica::calcular(vazoes);
    // A coefficient that is not finite is taken as 0, so cvAlto stays false.
    if (!std::isfinite(e.coeficienteVariacao))
        e.coeficienteVariacao = 0;
    r.estatistica = e;
    r.cvAlto = SprayerAdjustment::coefficientTooHigh(e.coeficienteVariacao);
    r.maiorVazao = *std::max_element(vazoes.begin(), vazoes.end());
    const double maior = *r.maiorVazao;
    const double media = e.media;
    // Guards the division: when the largest flow is not above zero, the mean line's share is 0.
    r.fracaoMedia = maior > 0 ? media / maior : 0;
    // Example: a mean of 2.0 gives the band 1.86 to 2.14.
    const double baixo = media - 0.07 * media;
    const double alto = media + 0.07 * media;
    for (Leitura& l : r.leituras) {
        // When the mean is not above zero the deviation is nothing, and the nozzle is not marked
        // for replacement.
        l.desvio = SprayerAdjustment::deviationPercent(l.vazao, media);
        l.substituir = l.desvio && SprayerAdjustment::mustReplace(*l.desvio);
        // The band's ends are included, with the same allowance for rounding
        // as the replace test.
        l.inBand = l.vazao && *l.vazao >= baixo - 1e-9 * media && *l.vazao <= alto + 1e-9 * media;
        // Example: a flow of 1.5 with a largest flow of 2.0 gives a bar share of 0.75.
        l.fracao = l.vazao && maior > 0 ? *l.vazao / maior : 0;
    }
    return r;
}
