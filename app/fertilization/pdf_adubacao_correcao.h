#pragma once

#include "farm/profissional_api.h"
#include "fertilization/adubacao_api.h"

#include <QByteArray>
#include <QImage>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class NutrienteTabelaInterpretacaoApi;

// The correction report: page 1 with the analysis' P, K, CTC and soil type
// and the proposed source doses, page 2 with the phosphorus and potassium
// interpretation tables of the crop table used.
class PdfAdubacaoCorrecao {
public:
    // Writes the report as relatorioAdubacaoArquivoPdf and the field's name
    // into the reports folder (ReportOutput); answers its path.
    static QCoro::Task<QString> load(AdubacaoApi adubacao);
    static QByteArray desenhar(const AdubacaoApi& adubacao, const std::optional<NutrienteTabelaInterpretacaoApi>& fosforo,
                               const std::optional<NutrienteTabelaInterpretacaoApi>& potassio,
                               const ProfissionalApi& profissional, const QImage& logo, const AppLocalizations& texts);
};
