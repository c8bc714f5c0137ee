#pragma once

#include "farm/analise_api.h"

#include <QString>

#include <optional>

// The fixed guidance of the Acre pasture tables: how to apply each nutrient
// and what each dose rests on. The texts cite a Portuguese technical document
// and are shown in Portuguese in every language.
class AdubacaoPastagemAcreOrientacao {
public:
    AdubacaoPastagemAcreOrientacao() = delete;

    static QString aplicacaoN(bool renovacao);
    static QString aplicacaoP(bool renovacao);
    // In renewal it depends on the CTC at pH 7 of the analysis (none counts 0).
    static QString aplicacaoK(bool renovacao, const std::optional<AnaliseApi>& analise);
    static QString observacaoN(bool renovacao, double doseN);
    static QString observacaoP(bool renovacao);
    static QString observacaoK(bool renovacao);
};
