#pragma once

#include "farm/analise_api.h"
#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_pastagem_acre_resultado.h"

class ReportPreviewPage;
class QWidget;

// The previews of the correction, maintenance and pasture reports: each
// generates as soon as the page is created and share with "Relatório Adubação".
namespace PdfAdubacaoCorrecaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent = nullptr);
}
namespace PdfAdubacaoManutencaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent = nullptr);
}
namespace RelatorioAdubacaoPastagemAcreView {
ReportPreviewPage* create(AnaliseApi analise, AdubacaoPastagemAcreResultado resultado, QWidget* parent = nullptr);
}
