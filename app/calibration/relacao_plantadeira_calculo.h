#pragma once

#include <QList>

// The gear-ratio search shared by the seed and the fertilizer regulation: the
// ideal ratio for the desired rate, the available pair nearest to it, and
// every pair with the rate it delivers. All arithmetic in doubles, in the
// order written; a ratio is always computed as double(driving) / double(driven),
// so ratios compare exactly.
class RelacaoPlantadeiraCalculo {
public:
    struct Opcao {
        int motora = 0;
        int movida = 0;
        double valor = 0;
    };
    struct Resultado {
        double relacaoAtual = 0;
        double atual = 0;
        double calculado = 0;
        double desejado = 0;
        double relacaoIdeal = 0;
        double relacaoCalculada = 0;
        int motora = 0; // 0 when no pair matched (a missing neighbour was nearer)
        int movida = 0;
        QList<Opcao> itens; // each pair once, ascending ratio, lists' order within a ratio
    };

    // Stands for a missing neighbour on either side of the ideal ratio.
    static constexpr double kSemVizinho = 1000;

    static Resultado calcula(const QList<int>& motoras, const QList<int>& movidas, int motoraAtual,
                             int movidaAtual, double atual, double desejado);

    // Strictly more than 10 % above or below the desired rate; a calculated
    // rate that is not a number is within.
    static bool foraDaTolerancia(double calculado, double desejado);
};
