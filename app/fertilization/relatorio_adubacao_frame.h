#pragma once

#include "farm/profissional_api.h"
#include "fertilization/adubacao_api.h"
#include "report/recommendation_blocks.h"

#include <QImage>

class AppLocalizations;
class ReportDocument;

// The frame of the correction and maintenance reports: A4 with 20 mm
// margins, the logo over the title, "Série" and "Data" of the record, the
// professional block, the fertilization type, and the warning at the foot of
// the first page.
namespace RelatorioAdubacaoFrame {

ReportDocument documento(const AppLocalizations& texts);
// `espacoAbaixo` is a gap under the header's column that may lie beside the
// logo (the logo is taller than a header without the professional block).
void cabecalho(ReportDocument& doc, const AdubacaoApi& adubacao, const ProfissionalApi& profissional,
               const QImage& logo, const AppLocalizations& texts, double espacoAbaixo = 0);
// Nothing when the profile does not ask for the warning.
void aviso(ReportDocument& doc, const ProfissionalApi& profissional, const RecommendationBlocks::WarningStyle& style,
           const AppLocalizations& texts);

// "Fonte: 12,00 kg/ha" (the dose bold 14 pt); with `naoCalculavel`, the
// name alone. `alturaLinha`: ReportTextStyle::lineHeight.
ReportBlockPtr linhaFonte(const QString& nome, std::optional<double> dose, bool naoCalculavel, const QString& locale,
                          double alturaLinha = 0);

} // namespace RelatorioAdubacaoFrame
