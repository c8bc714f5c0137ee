/*
 * Makes report preview pages for the correction, maintenance and Acre pasture reports. Each one
 * passes ReportPreviewPage a coroutine that writes the PDF and yields its path, the share title,
 * and Start::atOnce.
 */
#include "fertilization/ui/relatorio_adubacao_views.h"

#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/pdf_adubacao_manutencao.h"
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "l10n/localizations.h"
#include "report/ui/report_preview_page.h"

namespace {

// Report is a type with a static load that takes the record and yields the written file's path.
// The record is captured by value, so the generator keeps its own copy.
template<typename Report>
ReportPreviewPage* preview(AdubacaoApi adubacao, QWidget* parent)
{
    auto generate = [adubacao]() -> QCoro::Task<std::optional<QString>> {
        QCoro::Task<QString> load = Report::load(adubacao);
        const QString path = co_await load;
        std::optional<QString> written(path);
        co_return written;
    };
    return new ReportPreviewPage(generate, [] { return t().pdfShareRelatorioAdubacao(); },
                                 ReportPreviewPage::Start::atOnce, parent);
}

} // namespace

namespace PdfAdubacaoCorrecaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent)
{
    return preview<PdfAdubacaoCorrecao>(std::move(adubacao), parent);
}
} // namespace PdfAdubacaoCorrecaoView

namespace PdfAdubacaoManutencaoView {
ReportPreviewPage* create(AdubacaoApi adubacao, QWidget* parent)
{
    return preview<PdfAdubacaoManutencao>(std::move(adubacao), parent);
}
} // namespace PdfAdubacaoManutencaoView

namespace RelatorioAdubacaoPastagemAcreView {
// Same as preview, but the pasture PDF needs the soil analysis and the computed result rather than
// a saved record.
ReportPreviewPage* create(AnaliseApi analise, AdubacaoPastagemAcreResultado resultado, QWidget* parent)
{
    auto generate = [analise, resultado]() -> QCoro::Task<std::optional<QString>> {
        QCoro::Task<QString> load = PdfAdubacaoPastagemAcre::load(analise, resultado);
        const QString path = co_await load;
        std::optional<QString> written(path);
        co_return written;
    };
    return new ReportPreviewPage(generate, [] { return t().pdfShareRelatorioAdubacao(); },
                                 ReportPreviewPage::Start::atOnce, parent);
}
} // namespace RelatorioAdubacaoPastagemAcreView
