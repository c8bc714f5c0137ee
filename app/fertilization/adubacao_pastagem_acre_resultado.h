#pragma once

#include "catalogs/adubo_simples_api.h"

#include <QString>

#include <optional>

// A pasture fertilization result, built whole by the calculation and never
// changed afterwards; the form shows it, the record stores it, the report
// prints it.
struct AdubacaoPastagemAcreResultado {
    bool renovacao = true;
    bool pastoConsorciado = false;
    bool usarPrem = false;
    // mg/dm³: typed, or derived from the clay content.
    double premUtilizado = 0.0;
    // Soil P and K, mg/dm³.
    double pSolo = 0.0;
    double kSolo = 0.0;
    // Needs, kg/ha.
    double doseP2O5 = 0.0;
    double doseK2O = 0.0;
    double doseN = 0.0;
    std::optional<AduboSimplesApi> fonteN;
    std::optional<AduboSimplesApi> fonteP;
    std::optional<AduboSimplesApi> fonteK;
    // kg/ha of each source product.
    double doseFonteN = 0.0;
    double doseFonteP = 0.0;
    double doseFonteK = 0.0;
    QString aplicacaoN;
    QString aplicacaoP;
    QString aplicacaoK;
    QString observacaoN;
    QString observacaoP;
    QString observacaoK;
};
