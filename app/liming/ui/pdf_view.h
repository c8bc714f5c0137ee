#pragma once

#include "liming/pdf_calagem.h"

class ReportPreviewPage;
class QWidget;

// The preview of the liming report: generated once the page is first shown,
// shared with the text "Relatório Calagem" of the language in force.
namespace PdfView {
ReportPreviewPage* create(PdfCalagem::Entrada entrada, QWidget* parent = nullptr);
}
