#pragma once

#include "calibration/regulagem_item_adubo.h"

#include <QList>

// The result of a fertilizer regulation (grams per metre).
struct RegulagemAdubo {
    QList<RegulagemItemAdubo> itens;
    double relacaoAtual = 0;
    double relacaoIdeal = 0;
    int movida = 0;
    int motora = 0;
    double atual = 0;
    double calculado = 0;
    double desejado = 0;
    double relacaoCalculada = 0;
};
