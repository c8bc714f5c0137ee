/*
 * Finds the gear pair whose ratio comes closest to the ratio needed for the desired rate. The
 * ideal ratio is the current pair's ratio scaled by desired over current rate. It is sorted
 * together with every available pair's ratio, and the nearer of its two sorted neighbours is
 * taken, the lower one on a tie. The chosen pair, the rate it delivers and every pair with its own
 * rate come back in one Resultado.
 */
#include "calibration/relacao_plantadeira_calculo.h"

#include <algorithm>
#include <cmath>

namespace {
double ratio(int driving, int driven) { return double(driving) / double(driven); }
} // namespace

RelacaoPlantadeiraCalculo::Resultado RelacaoPlantadeiraCalculo::calcula(const QList<int>& motoras,
                                                                        const QList<int>& movidas,
                                                                        int motoraAtual, int movidaAtual,
                                                                        double atual, double desejado)
{
    Resultado r;
    r.relacaoAtual = ratio(motoraAtual, movidaAtual);
    // Example: pair 20/40 gives 0.5, and with atual 10 and desejado 12 the ideal is 0.5 * 12 / 10
    // = 0.6.
    const double e = (double(motoraAtual) / double(movidaAtual)) * desejado / atual;

    QList<double> candidatos{e};
    for (int m : motoras)
        for (int n : movidas)
            candidatos.append(ratio(m, n));
    // Ascending, a value that is not a number last.
    std::stable_sort(candidatos.begin(), candidatos.end(), [](double x, double y) {
        if (std::isnan(x))
            return false;
        if (std::isnan(y))
            return true;
        return x < y;
    });

    // Takes the last position whose value equals the ideal. A NaN ideal equals nothing, so k stays
    // 0.
    qsizetype k = 0;
    for (qsizetype i = 0; i < candidatos.size(); ++i)
        if (candidatos[i] == e)
            k = i;

    const qsizetype last = candidatos.size() - 1;
    double below = -kSemVizinho;
    double above = kSemVizinho;
    // When the ideal is the only candidate, both neighbours keep ±kSemVizinho. Neither is a real
    // pair, so motora and movida stay 0.
    if (last == 0) {
        // No pair at all: both neighbours are missing.
    } else if (k == last) {
        below = candidatos[k - 1];
    } else if (k > 0) {
        below = candidatos[k - 1];
        above = candidatos[k + 1];
    } else {
        above = candidatos[1];
    }

    const double upper = above - e;
    const double lower = e - below;
    // A tie or a NaN difference picks the lower neighbour. Example: ideal 0.6 between 0.5 and 0.75
    // gives lower 0.1 and upper 0.15, so 0.5 is chosen.
    const double escolhida = (upper >= lower || std::isnan(upper) || std::isnan(lower)) ? below : above;

    // When several pairs share the chosen ratio, the last one in the lists' order is kept.
    for (int m : motoras) {
        for (int n : movidas) {
            if (ratio(m, n) == escolhida) {
                r.motora = m;
                r.movida = n;
            }
        }
    }

    // The rate scales linearly with the ratio. Example: 0.5 * 12 / 0.6 = 10.
    r.calculado = escolhida * desejado / e;
    r.relacaoCalculada = double(r.motora) / double(r.movida);

    for (double v : candidatos) {
        for (int m : motoras) {
            for (int n : movidas) {
                if (v != ratio(m, n))
                    continue;
                // Equal ratios occur more than once in candidatos, so a pair that is already
                // listed is skipped.
                const bool seen = std::any_of(r.itens.cbegin(), r.itens.cend(),
                                              [&](const Opcao& o) { return o.motora == m && o.movida == n; });
                if (!seen)
                    r.itens.append({m, n, ratio(m, n) * desejado / e});
            }
        }
    }

    r.atual = atual;
    r.desejado = desejado;
    r.relacaoIdeal = e;
    return r;
}

bool RelacaoPlantadeiraCalculo::foraDaTolerancia(double calculado, double desejado)
{
    // Example: with desejado 10, a calculated 12 is outside and 10.5 is within.
    return calculado > 1.1 * desejado || calculado < 0.9 * desejado;
}
