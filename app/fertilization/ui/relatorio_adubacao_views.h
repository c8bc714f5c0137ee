#pragma once

#include "fertilization/adubacao_api.h"

class ReportPreviewPage;
class QWidget;

// The previews of the correction and maintenance reports: both generate as
// soon as the page is created and share with "Relatório Adubação".
namespace PdfAdubacaoCorrecaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent = nullptr);
}
namespace PdfAdubacaoManutencaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent = nullptr);
}
