#pragma once

#include "calibration/regulagem_semente.h"

// The gear pair for a wanted seed rate (seeds per metre).
class FormulaRelacaoPlantadeiraSementes {
public:
    static RegulagemSemente calculaRelacao(const QList<int>& motoras, const QList<int>& movidas, int motoraAtual,
                                           int movidaAtual, double atual, double desejado);
};
