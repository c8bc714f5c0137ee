/*
 * Finds the gear pair for a wanted fertilizer rate by running the shared gear-ratio calculation
 * and copying each field of its result into the fertilizer result type.
 */
#include "calibration/formula_relacao_plantadeira_adubos.h"

#include "calibration/relacao_plantadeira_calculo.h"

RegulagemAdubo FormulaRelacaoPlantadeiraAdubos::calculaRelacao(const QList<int>& motoras, const QList<int>& movidas,
                                                               int motoraAtual, int movidaAtual, double atual,
                                                               double desejado)
{
    const auto r = RelacaoPlantadeiraCalculo::calcula(motoras, movidas, motoraAtual, movidaAtual, atual, desejado);
    RegulagemAdubo out;
    for (const auto& o : r.itens)
        out.itens.append({o.movida, o.motora, o.valor});
    out.relacaoAtual = r.relacaoAtual;
    out.relacaoIdeal = r.relacaoIdeal;
    out.movida = r.movida;
    out.motora = r.motora;
    out.atual = r.atual;
    out.calculado = r.calculado;
    out.desejado = r.desejado;
    out.relacaoCalculada = r.relacaoCalculada;
    return out;
}
