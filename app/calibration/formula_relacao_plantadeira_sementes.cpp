/*
 * Finds the gear pair for a wanted seed rate by running the shared gear-ratio calculation and
 * copying its result into the seed result type, field by field.
 */
#include "calibration/formula_relacao_plantadeira_sementes.h"

#include "calibration/relacao_plantadeira_calculo.h"

RegulagemSemente FormulaRelacaoPlantadeiraSementes::calculaRelacao(const QList<int>& motoras,
                                                                   const QList<int>& movidas, int motoraAtual,
                                                                   int movidaAtual, double atual, double desejado)
{
    const auto r = RelacaoPlantadeiraCalculo::calcula(motoras, movidas, motoraAtual, movidaAtual, atual, desejado);
    RegulagemSemente out;
    out.relacaoAtual = r.relacaoAtual;
    out.atual = r.atual;
    out.calculado = r.calculado;
    out.desejado = r.desejado;
    out.relacaoIdeal = r.relacaoIdeal;
    out.relacaoCalculada = r.relacaoCalculada;
    out.motora = r.motora;
    out.movida = r.movida;
    for (const auto& o : r.itens)
        out.itens.append({o.motora, o.movida, o.valor});
    return out;
}
