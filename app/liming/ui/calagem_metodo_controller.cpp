/*
 * Holds the state and flow shared by all liming method controllers. initController picks the
 * analysis, restores a saved record and may recalculate it. calculaCalagem runs the checks and
 * formula, then emits changed. registro builds the record used by saving, the page's unsaved-edits
 * watch and the dose comparison. Save, report and estimate refuse to start while busy, without a
 * result or without an analysis.
 */
#include "liming/ui/calagem_metodo_controller.h"

#include "report/ui/report_action.h"
#include "common/start_flags.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "liming/calagem_entradas.h"
#include "liming/calagem_motivo_texto.h"
#include "liming/calagem_repository.h"
#include "liming/ui/calagem_navegacao.h"
#include "liming/ui/pdf_view.h"
#include "report/ui/report_preview_page.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Doses are shown in whole kilograms: a difference below half of one is not
// one a person could see.
bool difere(std::optional<double> salva, std::optional<double> agora)
{
    // Example: saved 1234.4 against 1234.8 differs by 0.4 and counts as equal. An absent dose
    // counts as 0, so absent against 0.5 differs.
    return std::abs(salva.value_or(0.0) - agora.value_or(0.0)) >= 0.5;
}

bool dosesDiferem(const Calagem& salva, const Calagem& agora)
{
    // Only product quantities are compared, and an empty product slot compares as no dose.
    const auto cal = [](const std::optional<CalcarioElement>& e) { return e ? e->quantidade : std::nullopt; };
    const auto adubo = [](const std::optional<AduboElement>& e) { return e ? e->quantidade : std::nullopt; };
    return difere(cal(salva.calcitico), cal(agora.calcitico)) ||
           difere(cal(salva.dolomitico), cal(agora.dolomitico)) ||
           difere(adubo(salva.aduboPotassio), adubo(agora.aduboPotassio));
}

} // namespace

CalagemMetodoController::CalagemMetodoController(EnumMetodoCalagem metodo, QObject* parent)
    : QObject(parent), m_metodo(metodo)
{
}

void CalagemMetodoController::initController(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem,
                                             QWidget* page)
{
    // A given analysis wins over the record's, so a reopened liming is recalculated against
    // whatever analysis the caller passes.
    m_analise = analise ? std::move(analise) : (calagem ? calagem->analise : std::nullopt);
    m_calagem = std::move(calagem);
    if (m_calagem) {
        restaurar(*m_calagem);
        if (calculaAoReabrir()) {
            // The first try is silent; m_doseDifere is set only when it yields a result, comparing
            // the saved doses with the new ones.
            calculaCalagem(page, true);
            m_doseDifere = temResultado() && dosesDiferem(*m_calagem, registro());
            // The page is not on the stack yet: a message of the recalculation
            // shows once it is.
            if (!temResultado() && !reaberturaSilenciosa())
                QTimer::singleShot(0, this, [this, alive = QPointer<QWidget>(page)] {
                    if (alive && !temResultado())
                        calculaCalagem(alive, false);
                });
        }
    }
    emit changed();
}

void CalagemMetodoController::limpar()
{
    m_doseDifere = false;
    limparResultado();
    emit changed();
}

void CalagemMetodoController::calculaCalagem(QWidget* page, bool silent)
{
    // Without its analysis (deleted since the record was saved) a page has
    // nothing to calculate from; the history never opens such a record.
    if (!m_analise)
        return;
    const AppLocalizations& texts = t();
    // A failed check neither clears an earlier result nor emits changed.
    if (const std::optional<Falta> falta = primeiraFalta(texts)) {
        if (!silent && page && !falta->mensagem.isEmpty())
            SnackBarApp::show(page, falta->mensagem, falta->status);
        return;
    }
    // A reason comes back only when the formula gives no dose; the old result is then cleared so
    // the page returns to its input state.
    if (const std::optional<MotivoSemDose> motivo = calcular()) {
        limparResultado();
        if (!silent && page)
            SnackBarApp::show(page, texts.text(CalagemMotivoTexto::chave(*motivo)), Status::error);
        emit changed();
        return;
    }
    emit changed();
}

Calagem CalagemMetodoController::registro() const
{
    Calagem c;
    if (m_calagem) {
        c.id = m_calagem->id;
        c.uuid = m_calagem->uuid;
        c.dataCriacao = m_calagem->dataCriacao;
    }
    // A new liming gets a fresh uuid on every call, which is why the page's unsaved-edits state
    // drops it.
    if (c.uuid.isEmpty())
        c.uuid = UuidGenerate::newUuidV4();
    c.ativo = true;
    c.tipo = m_metodo;
    c.analise = m_analise;
    preencher(c);
    return c;
}

QCoro::Task<> CalagemMetodoController::salvarCalagem(QWidget* page)
{
    if (m_ocupado || !temResultado() || !m_analise)
        co_return;
    Calagem c = registro();
    const bool atualizacao = m_calagem.has_value();
    // atualizacao only chooses the message. A reopened liming carries its id, uuid and creation
    // date into the insert. A failure returns without leaving the page.
    if (!FormFlow::written(page, [&c] { CalagemRepository().insert(c); }, u"Erro ao salvar calagem"_s,
                           t().calagemErroSalvar()))
        co_return;
    SnackBarApp::show(page, atualizacao ? t().calagemAtualizadaSucesso() : t().calagemSalvaSucesso(), Status::success);
    // The page and this controller go with the stack.
    CalagemNavegacao::voltarAoHistorico(page);
}

QCoro::Task<> CalagemMetodoController::navRelatorio(QWidget* page)
{
    if (m_ocupado || !temResultado() || !m_analise)
        co_return;
    const PdfCalagem::Entrada entrada = entradaRelatorio();
    // Off the desktop the preview is pushed and m_ocupado is never set.
    if (!StartFlags::isDesktop) {
        QWidget* preview = PdfView::create(entrada);
        co_await Nav::push(page, preview);
        co_return;
    }
    // self guards the reset, because the controller belongs to the page and may be destroyed while
    // the report is generated.
    QPointer<CalagemMetodoController> self(this);
    m_ocupado = true;
    const ReportAction::Generator gerar = [entrada] { return PdfCalagem::load(entrada); };
    QCoro::Task<bool> acao =
        ReportAction::run(page, gerar, t().relatorioErroGerar(), u"Erro ao gerar relatório de calagem"_s);
    co_await acao;
    if (self)
        m_ocupado = false;
}

QCoro::Task<> CalagemMetodoController::navEstimativa(QWidget* page)
{
    if (m_ocupado || !temResultado() || !m_analise)
        co_return;
    QPointer<CalagemMetodoController> self(this);
    // The estimate's values are taken before the page can change them.
    const RelatorioEvolucao::Entrada entrada = entradaEvolucao();
    // A stored lime whose CaO or MgO cannot be gives no estimate: it would show
    // the soil losing calcium.
    const auto valido = [](const std::optional<CalcarioApi>& c) { return !c || CalagemEntradas::teoresValidos(*c); };
    // An empty lime slot passes; only a stored lime with invalid contents stops the estimate.
    if (!valido(entrada.calcarioCalcitico) || !valido(entrada.calcarioDolomitico)) {
        SnackBarApp::show(page, t().calagemSemDoseFaltaTeorProduto(), Status::warning);
        co_return;
    }
    m_ocupado = true;
    const ReportAction::Generator gerar = [entrada] { return RelatorioEvolucao::gerar(entrada); };
    QCoro::Task<bool> acao =
        ReportAction::run(page, gerar, t().calagemErroEvolucao(), u"Erro ao gerar estimativa de calagem"_s);
    co_await acao;
    if (self)
        m_ocupado = false;
}
