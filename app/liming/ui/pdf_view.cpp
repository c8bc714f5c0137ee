/*
 * Creates a report preview page that, after its first frame, awaits PdfCalagem::load on the
 * captured entry and hands the path back wrapped in an optional. The share text is read from the
 * catalogue when asked, so it follows the language in force.
 */
#include "liming/ui/pdf_view.h"

#include "l10n/localizations.h"
#include "report/ui/report_preview_page.h"

namespace PdfView {

ReportPreviewPage* create(PdfCalagem::Entrada entrada, QWidget* parent)
{
    auto generate = [entrada]() -> QCoro::Task<std::optional<QString>> {
        QCoro::Task<QString> load = PdfCalagem::load(entrada);
        const QString path = co_await load;
        std::optional<QString> written(path);
        co_return written;
    };
    return new ReportPreviewPage(generate, [] { return t().pdfShareRelatorioCalagem(); },
                                 ReportPreviewPage::Start::afterFirstFrame, parent);
}

} // namespace PdfView
