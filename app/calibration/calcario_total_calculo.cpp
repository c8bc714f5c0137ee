/*
 * Keeps the six values of a total-collection run in the record it was given. Each setter stores
 * one typed value, then calls the calcula helpers the new value makes possible, and returns the
 * fields they rewrote in the order computed. Distance, time and speed are tied through the speed
 * in m/s; the collected mass is tied to dose, distance and swath. guardar filters typed values and
 * aceitar stores computed ones. faltaParaSalvar and recomendacaoDisponivel only read the record.
 */
#include "calibration/calcario_total_calculo.h"

#include <cmath>

using Campo = CalcarioTotalCalculo::Campo;

bool CalcarioTotalCalculo::guardar(std::optional<double>& valor, double x)
{
    if (!std::isfinite(x) || x <= 0) {
        valor.reset();
        return false;
    }
    valor = x;
    return true;
}

bool CalcarioTotalCalculo::aceitar(std::optional<double>& valor, double x)
{
    // The inputs are all positive, so only an overflow empties the value; its
    // field is rewritten all the same so that it shows no stale number.
    guardar(valor, x);
    return true;
}

bool CalcarioTotalCalculo::calculaTempo()
{
    if (!c.distancia || !c.velocidade)
        return false;
    // v / 3.6 is m/s: 20 m at 7.2 km/h (2 m/s) takes 10 s.
    return aceitar(c.tempo, *c.distancia / (*c.velocidade / 3.6));
}

bool CalcarioTotalCalculo::calculaDistancia()
{
    if (!c.velocidade || !c.tempo)
        return false;
    return aceitar(c.distancia, *c.velocidade / 3.6 * *c.tempo);
}

bool CalcarioTotalCalculo::calculaVelocidade()
{
    if (!c.distancia || !c.tempo)
        return false;
    // 20 m in 10 s: 0.02 km over 10/3600 h is 7.2 km/h.
    return aceitar(c.velocidade, *c.distancia / 1000 / (*c.tempo / 3600));
}

bool CalcarioTotalCalculo::calculaPesoColetado()
{
    if (!c.dosagem || !c.distancia || !c.faixa)
        return false;
    // 2000 kg/ha is 0.2 kg/m2; over 20 m by a 10 m swath (200 m2) that is 40 kg.
    return aceitar(c.pesoColeta, *c.dosagem / 10000 * (*c.distancia * *c.faixa));
}

bool CalcarioTotalCalculo::calculaDosagem()
{
    if (!c.pesoColeta || !c.distancia || !c.faixa)
        return false;
    // The reverse of the mass: 40 kg over 200 m2 is 0.2 kg/m2, 2000 kg/ha.
    return aceitar(c.dosagem, *c.pesoColeta / (*c.distancia * *c.faixa) * 10000);
}

QList<Campo> CalcarioTotalCalculo::setDistancia(double x)
{
    QList<Campo> feitos;
    if (!guardar(c.distancia, x))
        return feitos;
    // With no time yet, the new distance and the known speed give it; once a time is known it is
    // kept and the speed follows instead.
    if (!c.tempo) {
        if (calculaTempo())
            feitos << Campo::tempo;
    } else if (calculaVelocidade()) {
        feitos << Campo::velocidade;
    }
    if (calculaPesoColetado())
        feitos << Campo::pesoColeta;
    return feitos;
}

QList<Campo> CalcarioTotalCalculo::setTempo(double x)
{
    QList<Campo> feitos;
    if (!guardar(c.tempo, x))
        return feitos;
    if (!c.distancia) {
        if (calculaDistancia())
            feitos << Campo::distancia;
    } else if (calculaVelocidade()) {
        feitos << Campo::velocidade;
    }
    if (calculaPesoColetado())
        feitos << Campo::pesoColeta;
    return feitos;
}

QList<Campo> CalcarioTotalCalculo::setVelocidade(double x)
{
    QList<Campo> feitos;
    if (!guardar(c.velocidade, x))
        return feitos;
    // Exactly one of time and distance known: the speed fills in the other.
    if (!c.tempo && c.distancia) {
        if (calculaTempo())
            feitos << Campo::tempo;
    } else if (c.tempo && !c.distancia) {
        if (calculaDistancia())
            feitos << Campo::distancia;
    } else {
        // Neither or both known: the speed anchors a run of the standard length.
        c.distancia = distanciaPadrao;
        feitos << Campo::distancia;
        if (calculaTempo())
            feitos << Campo::tempo;
    }
    if (calculaPesoColetado())
        feitos << Campo::pesoColeta;
    return feitos;
}

QList<Campo> CalcarioTotalCalculo::setDosagem(double x)
{
    QList<Campo> feitos;
    // A new dose recomputes the mass, never the reverse; only setPesoColeta derives the dose.
    if (guardar(c.dosagem, x) && c.faixa && calculaPesoColetado())
        feitos << Campo::pesoColeta;
    return feitos;
}

QList<Campo> CalcarioTotalCalculo::setFaixa(double x)
{
    QList<Campo> feitos;
    if (guardar(c.faixa, x) && c.dosagem && calculaPesoColetado())
        feitos << Campo::pesoColeta;
    return feitos;
}

QList<Campo> CalcarioTotalCalculo::setPesoColeta(double x)
{
    QList<Campo> feitos;
    if (guardar(c.pesoColeta, x) && c.faixa && calculaDosagem())
        feitos << Campo::dosagem;
    return feitos;
}

bool CalcarioTotalCalculo::recomendacaoDisponivel() const
{
    // The mass to collect means something only over its run's distance.
    return c.velocidade && c.tempo && c.distancia && c.pesoColeta && c.dosagem && c.faixa;
}

CalcarioTotalCalculo::Falta CalcarioTotalCalculo::faltaParaSalvar() const
{
    // isNull rather than isEmpty: a name typed and then erased is an empty but non-null string and
    // passes.
    if (c.equipamento.isNull())
        return Falta::equipamento;
    if (!c.distancia)
        return Falta::distancia;
    if (!c.tempo)
        return Falta::tempo;
    if (!c.velocidade)
        return Falta::velocidade;
    if (!c.dosagem)
        return Falta::dosagem;
    if (!c.faixa)
        return Falta::faixa;
    if (!c.pesoColeta)
        return Falta::pesoColeta;
    return Falta::nenhuma;
}
