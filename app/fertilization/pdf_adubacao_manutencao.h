#pragma once

#include "farm/profissional_api.h"
#include "fertilization/adubacao_api.h"

#include <QByteArray>
#include <QImage>
#include <qcoro/qcorotask.h>

class AppLocalizations;

// The maintenance report: one page with the crop's export for the expected
// production and the proposed doses of the N, P and K sources.
class PdfAdubacaoManutencao {
public:
    // Writes the report as relatorioAdubacaoArquivoPdf into the private
    // folder (replacing the correction report too); answers its path.
    static QCoro::Task<QString> load(AdubacaoApi adubacao);
    static QByteArray desenhar(const AdubacaoApi& adubacao, const ProfissionalApi& profissional, const QImage& logo,
                               const AppLocalizations& texts);
};
