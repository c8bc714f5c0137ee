#pragma once

#include "calibration/regulagem_adubo.h"

// The gear pair for a wanted fertilizer rate (grams per metre).
class FormulaRelacaoPlantadeiraAdubos {
public:
    static RegulagemAdubo calculaRelacao(const QList<int>& motoras, const QList<int>& movidas, int motoraAtual,
                                         int movidaAtual, double atual, double desejado);
};
