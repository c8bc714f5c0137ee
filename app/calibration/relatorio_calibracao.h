#pragma once

#include "calibration/calibracao.h"
#include "calibration/sprayer_result.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <qcoro/qcorotask.h>

class AppLocalizations;

// The sprayer calibration report (A4, 30 pt margins): the operation's
// parameters, the flow chart, the statistics, each nozzle's status and the
// recommendations. It rests on the same SprayerResult as the result page.
namespace RelatorioCalibracao {

// The PDF of the calibration, in the texts' language, issued at `emissao`.
QByteArray desenhar(const Calibracao& calibracao, const SprayerResult& resultado, const QImage& icone,
                    const AppLocalizations& texts, const QDateTime& emissao);

// Builds the report and writes it into the reports folder under
// relatorioCalibracaoNomeArquivoPdf and the calibration's day (ReportOutput);
// answers the path. Throws when it cannot.
QCoro::Task<QString> gerar(CalibracaoPtr calibracao);

} // namespace RelatorioCalibracao
