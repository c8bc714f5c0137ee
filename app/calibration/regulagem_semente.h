#pragma once

#include "calibration/regulagem_item.h"

#include <QList>

// The result of a seed regulation (seeds per metre).
struct RegulagemSemente {
    double relacaoAtual = 0;
    double atual = 0;
    double calculado = 0;
    double desejado = 0;
    double relacaoIdeal = 0;
    double relacaoCalculada = 0;
    int motora = 0;
    int movida = 0;
    QList<RegulagemItem> itens;
};
