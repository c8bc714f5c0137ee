/*
 * Keeps the pasture fertilization inputs in an AdubacaoPastagemAcreEntrada, the typed numbers in
 * three text controllers, and the last computed result beside them. Picker coroutines ask for an
 * analysis, phase, pasture type, criterion or fertilizer source, then hand the choice to a plain
 * setter. Setters and typed numbers all clear the result. Picker setters emit changed, while typed
 * numbers emit only resultadoChanged, so the field being edited is not rebuilt. calcular fills the
 * result from AdubacaoPastagemAcreCalculo. salvar and gerarPdf do nothing without an analysis and
 * a result, so a calculation must follow the last edit. After a save, m_id and m_dataCriacao are
 * taken from the written record.
 */
#include "fertilization/ui/nova_adubacao_pastagem_acre_controller.h"

#include "catalogs/select_repository_catalogs.h"
#include "common/double_format.h"
#include "report/ui/report_action.h"
#include "common/start_flags.h"
#include "common/ui/nav.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "farm/select_repository_farm.h"
#include "fertilization/adubacao_pastagem_acre_calculo.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"
#include "fertilization/pdf_adubacao_pastagem_acre.h"
#include "fertilization/ui/relatorio_adubacao_views.h"
#include "kit/modal_select_one_item.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "kit/unsaved_edits.h"
#include "l10n/localizations.h"
#include "report/ui/report_preview_page.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Empty for none or a value not above 0, else up to three decimals.
QString tresCasas(const std::optional<double>& v)
{
    // For example, a stored prem of 0 reopens as a blank field, not as a zero.
    return v && std::isfinite(*v) && *v > 0 ? DoubleFormat::toFormatWithThreeDecimals(*v) : QString();
}

// A typed number that is not finite counts 0; below 0 is kept so the
// calculation refuses it with its own message.
double finito(double v) { return std::isfinite(v) ? v : 0.0; }

// One of two options in the single-choice picker; nothing when dismissed.
// The texts are taken by value: the coroutine keeps its own copies.
QCoro::Task<std::optional<bool>> escolher(QWidget* page, bool atual, QString titulo, QString idSim, QString sim,
                                          QString idNao, QString nao, bool simPrimeiro)
{
    // Option order depends on simPrimeiro: the phase and criterion pickers list the true option
    // first, and the pasture type picker lists the false one first.
    QList<ItemModal<bool>> itens;
    const ItemModal<bool> a{idSim, sim, std::nullopt, true, std::nullopt};
    const ItemModal<bool> b{idNao, nao, std::nullopt, false, std::nullopt};
    if (simPrimeiro)
        itens = {a, b};
    else
        itens = {b, a};
    // Every argument built with its exact type before the co_await.
    std::optional<QString> selecionado(atual ? idSim : idNao);
    QString tituloDialogo = titulo;
    PickerInsert semInsercao;
    const bool lista = true;
    QCoro::Task<std::optional<ItemModal<bool>>> dialogo =
        modalSelectOneItem<bool>(page, std::move(selecionado), std::move(itens), std::move(tituloDialogo),
                                 std::move(semInsercao), lista);
    const std::optional<ItemModal<bool>> escolha = co_await dialogo;
    // A dismissal gives nullopt, which every caller treats as no change.
    if (!escolha)
        co_return std::nullopt;
    // This is the bool stored with the picked item: true for the idSim option, false for the idNao
    // one.
    co_return escolha->value;
}

} // namespace

NovaAdubacaoPastagemAcreController::NovaAdubacaoPastagemAcreController(QObject* parent) : QObject(parent) {}

void NovaAdubacaoPastagemAcreController::initController(std::optional<AdubacaoPastagemAcreApi> adubacao)
{
    m_adubacao = std::move(adubacao);
    // Without a record the inputs keep their defaults, but the view is still told to refresh.
    if (!m_adubacao) {
        emit changed();
        return;
    }
    const AdubacaoPastagemAcreApi& a = *m_adubacao;
    // The id and creation time are kept apart from the inputs, so a later save carries them back
    // into the written record.
    m_id = a.id;
    m_dataCriacao = a.dataCriacao;
    m_entrada.analise = a.analise;
    m_entrada.usarPrem = a.usarPrem;
    m_entrada.renovacao = a.renovacao;
    m_entrada.pastoConsorciado = a.pastoConsorciado;
    // A stored dose passes the rule of a typed one (an old backup's below 0, a
    // renewal's above its cap).
    const bool doseCorrigida = m_entrada.setDoseN(a.doseN);
    m_entrada.prem = a.prem;
    m_entrada.teorArgila = a.teorArgila;
    m_entrada.fonteN = a.fonteN;
    m_entrada.fonteP = a.fonteP;
    m_entrada.fonteK = a.fonteK;
    // The field shows the dose after that rule, with no decimals.
    nText.setText(DoubleFormat::toFormatWithZeroDecimal(m_entrada.doseN));
    premText.setText(tresCasas(a.prem));
    argilaText.setText(tresCasas(a.teorArgila));
    // The stored numbers as saved; only the guidance is derived again. A result
    // made with another dose than the one shown is not shown.
    m_resultado = a.resultado();
    // A stored record without a result is marked as not calculable. The flag is set before the
    // reset below, so a reset caused by the dose rule does not raise it.
    m_naoCalculavel = !m_resultado;
    if (doseCorrigida)
        m_resultado.reset();
    emit changed();
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::setAnaliseSolo(QWidget* page)
{
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    // The current analysis id preselects its row; none is preselected when no analysis is set.
    const std::optional<qint64> atual = m_entrada.analise ? m_entrada.analise->id : std::nullopt;
    auto list = SelectRepository::selectAnaliseSoloAdubacao(atual);
    PickerInsert semInsercao;
    QCoro::Task<std::optional<AnaliseApi>> picker = pickOne(page, std::move(list), std::move(semInsercao));
    const std::optional<AnaliseApi> analise = co_await picker;
    // Both a live controller and a picked analysis are needed. The work itself is done in
    // setAnalise, which can also be called directly.
    if (self && analise)
        setAnalise(*analise);
}

void NovaAdubacaoPastagemAcreController::setAnalise(const AnaliseApi& analise)
{
    m_entrada.analise = analise;
    // A new analysis overwrites the clay content only when it carries a finite value; otherwise
    // the previous clay content stays.
    preencherTeorArgilaPelaAnalise();
    limparResultado();
    emit changed();
}

void NovaAdubacaoPastagemAcreController::deleteAnaliseSolo()
{
    m_entrada.analise.reset();
    // Removing the analysis also empties the clay content and its field, even a value typed by
    // hand.
    m_entrada.teorArgila.reset();
    argilaText.setText(QString());
    limparResultado();
    emit changed();
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::selectFase(QWidget* page)
{
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    // The dialog task is created with its texts passed by value, then awaited.
    QCoro::Task<std::optional<bool>> dialogo = escolher(page, m_entrada.renovacao, t().adubacaoPastagemAcreFaseTitulo(), u"renovacao"_s,
                          t().adubacaoPastagemAcreFaseRenovacao(), u"manutencao"_s,
                          t().adubacaoPastagemAcreFaseManutencao(), true);
    const std::optional<bool> escolha = co_await dialogo;
    if (self && escolha)
        setRenovacao(*escolha);
}

void NovaAdubacaoPastagemAcreController::setRenovacao(bool renovacao)
{
    // The inputs' own setRenovacao may adjust the N dose for the new phase, so the field is
    // rewritten from the stored dose afterwards.
    m_entrada.setRenovacao(renovacao);
    reescreverDoseN();
    limparResultado();
    emit changed();
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::selectTipoPasto(QWidget* page)
{
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    QCoro::Task<std::optional<bool>> dialogo = escolher(page, m_entrada.pastoConsorciado, t().adubacaoPastagemAcreTipoPastoTitulo(),
                          u"consorciado"_s, t().adubacaoPastagemAcrePastoConsorciado(), u"gramineas"_s,
                          t().adubacaoPastagemAcrePastoGramineas(), false);
    const std::optional<bool> escolha = co_await dialogo;
    if (self && escolha)
        setPastoConsorciado(*escolha);
}

void NovaAdubacaoPastagemAcreController::setPastoConsorciado(bool consorciado)
{
    m_entrada.setPastoConsorciado(consorciado);
    reescreverDoseN();
    limparResultado();
    emit changed();
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::selectCriterio(QWidget* page)
{
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    QCoro::Task<std::optional<bool>> dialogo = escolher(page, m_entrada.usarPrem, t().adubacaoPastagemAcreCriterioTitulo(), u"prem"_s,
                          t().adubacaoPastagemAcreCriterioPrem(), u"argila"_s,
                          t().adubacaoPastagemAcreCriterioArgila(), true);
    const std::optional<bool> escolha = co_await dialogo;
    if (self && escolha)
        setUsarPrem(*escolha);
}

void NovaAdubacaoPastagemAcreController::setUsarPrem(bool usarPrem)
{
    // Switching to the clay criterion fills the clay content from the analysis; switching to prem
    // leaves the clay value as it is.
    m_entrada.usarPrem = usarPrem;
    if (!usarPrem)
        preencherTeorArgilaPelaAnalise();
    limparResultado();
    emit changed();
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::setFonte(QWidget* page, char nutriente)
{
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    const std::optional<AduboSimplesApi>& atual =
        nutriente == 'N' ? m_entrada.fonteN : nutriente == 'P' ? m_entrada.fonteP : m_entrada.fonteK;
    SelectRepository::AduboSimplesArgs args;
    // The list is restricted to fertilizers carrying the nutrient's content column, for example
    // teorK for 'K'.
    args.fontes = QStringList{nutriente == 'N' ? u"teorN"_s : nutriente == 'P' ? u"teorP"_s : u"teorK"_s};
    // Simple mineral fertilizers.
    args.idTipoAdubo = 2;
    args.selected = atual ? atual->id : std::nullopt;
    auto list = SelectRepository::selectAduboSimples(args);
    PickerInsert semInsercao;
    QCoro::Task<std::optional<AduboSimplesApi>> picker = pickOne(page, std::move(list), std::move(semInsercao));
    const std::optional<AduboSimplesApi> fonte = co_await picker;
    if (self && fonte)
        setFonte(nutriente, *fonte);
}

void NovaAdubacaoPastagemAcreController::setFonte(char nutriente, const AduboSimplesApi& fonte)
{
    (nutriente == 'N' ? m_entrada.fonteN : nutriente == 'P' ? m_entrada.fonteP : m_entrada.fonteK) = fonte;
    limparResultado();
    emit changed();
}

void NovaAdubacaoPastagemAcreController::deleteFonte(char nutriente)
{
    (nutriente == 'N' ? m_entrada.fonteN : nutriente == 'P' ? m_entrada.fonteP : m_entrada.fonteK).reset();
    limparResultado();
    emit changed();
}

void NovaAdubacaoPastagemAcreController::setDoseN(double value)
{
    // The field is rewritten only when the rule altered the typed value, for example a renewal
    // dose above its cap. An accepted value keeps the text as typed.
    if (m_entrada.setDoseN(value))
        reescreverDoseN();
    limparResultado();
    // This emits resultadoChanged, not changed, so the page keeps the field being edited.
    emit resultadoChanged();
}

void NovaAdubacaoPastagemAcreController::setPrem(double value)
{
    // A non-finite value is stored as 0; the text field keeps what was typed.
    m_entrada.prem = finito(value);
    limparResultado();
    emit resultadoChanged();
}

void NovaAdubacaoPastagemAcreController::setTeorArgila(double value)
{
    m_entrada.teorArgila = finito(value);
    limparResultado();
    emit resultadoChanged();
}

std::optional<AppLocalizations::Key> NovaAdubacaoPastagemAcreController::calcular()
{
    // The answer is either a refusal key or a result.
    auto answer = AdubacaoPastagemAcreCalculo::calcular(m_entrada);
    if (const auto* key = std::get_if<AppLocalizations::Key>(&answer))
        return *key;
    m_resultado = std::get<AdubacaoPastagemAcreResultado>(std::move(answer));
    // A fresh result also clears the not-calculable mark left by a reopened record.
    m_naoCalculavel = false;
    emit resultadoChanged();
    return std::nullopt;
}

bool NovaAdubacaoPastagemAcreController::calcular(QWidget* page)
{
    const std::optional<AppLocalizations::Key> recusa = calcular();
    if (recusa)
        SnackBarApp::show(page, t().text(*recusa), Status::warning);
    return !recusa;
}

AdubacaoPastagemAcreApi NovaAdubacaoPastagemAcreController::registroParaSalvar() const
{
    // A result is required here; salvar calls this only after checking m_resultado.
    const AdubacaoPastagemAcreResultado& r = *m_resultado;
    AdubacaoPastagemAcreApi a;
    a.id = m_id;
    a.renovacao = m_entrada.renovacao;
    a.pastoConsorciado = m_entrada.pastoConsorciado;
    a.usarPrem = m_entrada.usarPrem;
    a.prem = m_entrada.prem;
    a.teorArgila = m_entrada.teorArgila;
    a.doseN = m_entrada.doseN;
    a.premUtilizado = r.premUtilizado;
    a.pSolo = r.pSolo;
    a.kSolo = r.kSolo;
    a.doseP2O5 = r.doseP2O5;
    a.doseK2O = r.doseK2O;
    a.doseFonteN = r.doseFonteN;
    a.doseFonteP = r.doseFonteP;
    a.doseFonteK = r.doseFonteK;
    a.analise = m_entrada.analise;
    a.fonteN = m_entrada.fonteN;
    a.fonteP = m_entrada.fonteP;
    a.fonteK = m_entrada.fonteK;
    // For a record never saved, this is the default-constructed QDateTime.
    a.dataCriacao = m_dataCriacao;
    return a;
}

QCoro::Task<bool> NovaAdubacaoPastagemAcreController::salvar(QWidget* page)
{
    // m_ocupado also blocks a save while a desktop report is being generated.
    if (m_ocupado || !m_entrada.analise || !m_resultado)
        co_return false;
    AdubacaoPastagemAcreApi registro = registroParaSalvar();
    if (!FormFlow::written(page, [&registro] { AdubacaoPastagemAcreRepository().saveApi(registro); },
                           u"Erro ao salvar adubação de pastagem"_s, t().adubacaoPastagemAcreErroSalvar()))
        co_return false;
    // The lambda captures registro by reference, so whatever saveApi set on it is copied back here
    // for the next save.
    m_id = registro.id;
    m_dataCriacao = registro.dataCriacao;
    m_adubacao = registro;
    UnsavedEdits::markSaved(page); // the form stays open on what is now stored
    SnackBarApp::show(page, t().adubacaoResultadoSucesso(), Status::success);
    co_return true;
}

QCoro::Task<> NovaAdubacaoPastagemAcreController::gerarPdf(QWidget* page)
{
    if (m_ocupado || !m_entrada.analise || !m_resultado)
        co_return;
    // These copies are taken before any await, so the report uses the analysis and result as they
    // were when tapped.
    const AnaliseApi analise = *m_entrada.analise;
    const AdubacaoPastagemAcreResultado resultado = *m_resultado;
    // Off desktop, the preview page is pushed and awaited, and m_ocupado is not raised on this
    // path.
    if (!StartFlags::isDesktop) {
        QWidget* preview = RelatorioAdubacaoPastagemAcreView::create(analise, resultado);
        (void)co_await Nav::push(page, preview);
        co_return;
    }
    QPointer<NovaAdubacaoPastagemAcreController> self(this);
    QPointer<QWidget> alive(page);
    // The busy flag is raised and announced, so the page can reflect it during generation.
    m_ocupado = true;
    emit resultadoChanged();
    const ReportAction::Generator gerar = [analise, resultado] { return PdfAdubacaoPastagemAcre::load(analise, resultado); };
    QCoro::Task<bool> acao =
        ReportAction::run(page, gerar, t().relatorioErroGerar(), u"Erro ao gerar relatório de adubação de pastagem"_s);
    co_await acao;
    // The flag is cleared only on a live controller; one destroyed during the await has nothing
    // left to reset.
    if (self) {
        m_ocupado = false;
        emit resultadoChanged();
    }
}

void NovaAdubacaoPastagemAcreController::preencherTeorArgilaPelaAnalise()
{
    if (!m_entrada.analise)
        return;
    // An analysis without a finite clay value leaves both the input and its field unchanged.
    const std::optional<double> argila = m_entrada.analise->getTeorArgila();
    if (!argila || !std::isfinite(*argila))
        return;
    m_entrada.teorArgila = *argila;
    argilaText.setText(DoubleFormat::toFormatWithThreeDecimals(*argila));
}

void NovaAdubacaoPastagemAcreController::reescreverDoseN()
{
    // The field is rewritten from the stored dose with no decimals, replacing whatever was typed.
    nText.setText(DoubleFormat::toFormatWithZeroDecimal(m_entrada.doseN));
}
