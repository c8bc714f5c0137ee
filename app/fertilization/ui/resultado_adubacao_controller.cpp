/*
 * Holds the record for the two simplified result pages and runs their two actions. gerarPdf either
 * pushes a preview page or, for correction on the desktop, hands generation to ReportAction.
 * editarAdubacao pushes the form built by the registered maker, waits for it and, only when a
 * saved record comes back, stores it and emits changed so the page redraws.
 */
#include "fertilization/ui/resultado_adubacao_controller.h"

#include "kit/style.h"
#include "common/app_exception_logger.h"
#include "report/ui/report_action.h"
#include "common/start_flags.h"
#include "common/ui/nav.h"
#include "fertilization/pdf_adubacao_correcao.h"
#include "fertilization/ui/adubacao_form_destination.h"
#include "fertilization/ui/relatorio_adubacao_views.h"
#include "kit/modal_info.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "report/ui/report_preview_page.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ResultadoAdubacaoController::ResultadoAdubacaoController(Tipo tipo, AdubacaoApi adubacao, QObject* parent)
    : QObject(parent), m_tipo(tipo), m_adubacao(std::move(adubacao))
{
}

// Editing is possible only once a form maker has been registered with AdubacaoFormDestination.
bool ResultadoAdubacaoController::podeEditar() const { return bool(AdubacaoFormDestination::maker()); }

QCoro::Task<> ResultadoAdubacaoController::gerarPdf(QWidget* page)
{
    QPointer<QWidget> alive(page);
    // The preview path covers maintenance everywhere and correction off the desktop; only
    // correction on the desktop reaches ReportAction below.
    if (m_tipo == Tipo::manutencao || !StartFlags::isDesktop) {
        QWidget* preview = m_tipo == Tipo::manutencao ? PdfAdubacaoManutencaoView::create(m_adubacao)
                                                      : PdfAdubacaoCorrecaoView::create(m_adubacao);
        co_await Nav::push(page, preview);
        co_return;
    }
    const AdubacaoApi adubacao = m_adubacao;
    // The generator captures a copy, so an edit made while the report is being written does not
    // change it.
    const ReportAction::Generator gerar = [adubacao] { return PdfAdubacaoCorrecao::load(adubacao); };
    QCoro::Task<bool> acao =
        ReportAction::run(page, gerar, t().relatorioErroGerar(), u"Erro ao gerar relatório de adubação"_s);
    co_await acao;
}

QCoro::Task<> ResultadoAdubacaoController::editarAdubacao(QWidget* page)
{
    const AdubacaoFormDestination::Maker& maker = AdubacaoFormDestination::maker();
    if (!maker)
        co_return;
    QPointer<QWidget> alive(page);
    QPointer<ResultadoAdubacaoController> self(this);
    // The form works on a copy: only a saved record comes back.
    QWidget* form = maker(m_adubacao);
    const std::optional<AdubacaoApi> salva = co_await Nav::push<AdubacaoApi>(page, form);
    // Nothing changes if the page or controller was destroyed while the form was open, or the form
    // closed without saving.
    if (!self || !alive || !salva)
        co_return;
    m_adubacao = *salva;
    emit changed();
    // Only the correction page confirms the edit with a modal; maintenance simply redraws.
    if (m_tipo == Tipo::correcao)
        modalInfo(alive, t().adubacaoResultadoAdubacaoEditada(), t().adubacaoResultadoSucesso(), Style::accent);
}
