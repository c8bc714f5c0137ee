/*
 * Keeps the gypsum form's working copy of a record and six text fields for its inputs. Picking an
 * analysis or a method runs a picker coroutine, updates the record and emits changed, so the page
 * redraws. Typed values go through the set* methods, which treat an empty field as no value and
 * emit only calcularChanged. validaCalcular decides, by method id, whether "Calcular" is offered.
 * calcular checks ranges, saves, pushes the result page and, when that returns, closes the form
 * with the record the result held last or with its deletion.
 */
#include "liming/ui/gessagem_controller.h"

#include "common/double_format.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "farm/select_repository_farm.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "liming/gessagem_repository.h"
#include "liming/select_repository_liming.h"
#include "liming/ui/gessagem_desfecho.h"
#include "liming/ui/gessagem_resultado_controller.h"
#include "liming/ui/gessagem_resultado_page.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Upper limit for the clay content, in percent.
constexpr double kArgilaMaxima = 100.0;

// Turns NaN or infinite analysis values into no value, so they never reach the record or a text
// field.
std::optional<double> finito(const std::optional<double>& v)
{
    return v && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

GessagemController::GessagemController(QObject* parent) : QObject(parent) {}

// Emptiness is decided by the field's text, not the number. An empty field with value 0 gives no
// value, while the text "0" gives 0.
std::optional<double> GessagemController::digitado(const TextEditingController& field, double value)
{
    if (field.text().trimmed().isEmpty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// No value clears the field; otherwise it shows the value with two fixed decimals.
void GessagemController::mostrar(TextEditingController& field, const std::optional<double>& value)
{
    field.setText(value ? DoubleFormat::toFormatWithFixedTwoDecimals(*value) : QString());
}

void GessagemController::initController(const std::optional<GessagemApi>& record)
{
    if (record) {
        m_gessagem = *record;
    } else {
        m_gessagem = GessagemApi();
        // A new record gets a fresh uuid and nothing else.
        m_gessagem.uuid = UuidGenerate::newUuidV4();
    }
    mostrar(teorArgila, m_gessagem.teorArgila);
    mostrar(v1, m_gessagem.v1);
    mostrar(ctc, m_gessagem.ctc);
    mostrar(ctcE, m_gessagem.ctcE);
    mostrar(ca, m_gessagem.ca);
    // A stored V2 is shown as is. Without one, both the record and the text take the default
    // target.
    if (m_gessagem.v2) {
        mostrar(v2, m_gessagem.v2);
    } else {
        m_gessagem.v2 = GessagemApi::kV2Padrao;
        v2.setText(DoubleFormat::toFormatWithTwoDecimals(GessagemApi::kV2Padrao));
    }
    if (m_gessagem.analise) {
        // Copied first, because setValoresDaAnalise assigns m_gessagem.analise from its argument;
        // passing the member itself would alias the value being overwritten.
        const AnaliseApi analise = *m_gessagem.analise;
        setValoresDaAnalise(analise);
    }
    // A single changed after every field is set, so the page redraws once.
    emit changed();
}

void GessagemController::setValoresDaAnalise(const AnaliseApi& analise)
{
    m_gessagem.analise = analise;
    m_gessagem.v1 = finito(analise.getV());
    m_gessagem.ctc = finito(analise.getCTC());
    m_gessagem.ctcE = finito(analise.getCTCE());
    // Empty when the analysis has no calcium, replacing any value the record held.
    m_gessagem.ca = analise.calcio ? finito(analise.calcio->valorCmolCdm3()) : std::nullopt;
    mostrar(v1, m_gessagem.v1);
    mostrar(ctc, m_gessagem.ctc);
    mostrar(ctcE, m_gessagem.ctcE);
    mostrar(ca, m_gessagem.ca);
    // Clay is overwritten only when the analysis gives a finite value, and is capped: 120 becomes
    // 100.
    if (const std::optional<double> argila = finito(analise.getTeorArgila())) {
        m_gessagem.teorArgila = std::min(*argila, kArgilaMaxima);
        mostrar(teorArgila, m_gessagem.teorArgila);
    }
}

QCoro::Task<> GessagemController::setAnaliseSolo(QWidget* page)
{
    // Detects whether the controller was destroyed while the picker was open.
    QPointer<GessagemController> self(this);
    const std::optional<qint64> atual = m_gessagem.analise ? m_gessagem.analise->id : std::nullopt;
    auto list = SelectRepository::selectAnaliseSolo(atual);
    const std::optional<AnaliseApi> analise = co_await pickOne(page, std::move(list));
    // A cancelled pick, or a controller destroyed meanwhile, leaves everything unchanged.
    if (!self || !analise)
        co_return;
    escolherAnalise(*analise);
}

void GessagemController::escolherAnalise(const AnaliseApi& analise)
{
    // Unlike setValoresDaAnalise, this path also notifies the page.
    setValoresDaAnalise(analise);
    emit changed();
}

void GessagemController::cleanAnaliseSolo()
{
    m_gessagem.analise.reset();
    emit changed();
}

QCoro::Task<> GessagemController::setMetodoGessagem(QWidget* page)
{
    QPointer<GessagemController> self(this);
    const std::optional<int> atual =
        m_gessagem.metodo ? std::optional<int>(m_gessagem.metodo->idMetodoGessagem) : std::nullopt;
    auto list = SelectRepository::selectMetodoGessagem(atual);
    const std::optional<MetodoGessagem> metodo = co_await pickOne(page, std::move(list));
    if (!self || !metodo)
        co_return;
    escolherMetodo(*metodo);
}

void GessagemController::escolherMetodo(const MetodoGessagem& metodo)
{
    m_gessagem.metodo = metodo;
    // Only an empty V2 takes the default; a typed target stays.
    if (!m_gessagem.v2) {
        m_gessagem.v2 = GessagemApi::kV2Padrao;
        v2.setText(DoubleFormat::toFormatWithTwoDecimals(GessagemApi::kV2Padrao));
    }
    emit changed();
}

void GessagemController::cleanMetodoGessagem()
{
    m_gessagem.metodo.reset();
    emit changed();
}

void GessagemController::setTeorArgila(double value)
{
    std::optional<double> argila = digitado(teorArgila, value);
    // Typing 150 stores 100 and rewrites the text, so the field shows the capped value.
    if (argila && *argila > kArgilaMaxima) {
        argila = kArgilaMaxima;
        mostrar(teorArgila, argila);
    }
    m_gessagem.teorArgila = argila;
    // Emits calcularChanged rather than changed, so typing does not rebuild the form.
    emit calcularChanged();
}

void GessagemController::setV1(double value)
{
    m_gessagem.v1 = digitado(v1, value);
    emit calcularChanged();
}

void GessagemController::setV2(double value)
{
    m_gessagem.v2 = digitado(v2, value);
    emit calcularChanged();
}

void GessagemController::setCTC(double value)
{
    m_gessagem.ctc = digitado(ctc, value);
    emit calcularChanged();
}

void GessagemController::setCTCE(double value)
{
    m_gessagem.ctcE = digitado(ctcE, value);
    emit calcularChanged();
}

void GessagemController::setCa(double value)
{
    m_gessagem.ca = digitado(ca, value);
    emit calcularChanged();
}

bool GessagemController::validaCalcular() const
{
    const GessagemApi& g = m_gessagem;
    if (!g.metodo)
        return false;
    // An empty value or 0 counts as missing.
    const auto naoZero = [](const std::optional<double>& v) { return v && *v != 0; };
    bool completo = false;
    // Methods 1 and 2 need clay; method 3 needs V1, V2 and a CTC, which may be 0; method 4 needs
    // CTCe and Ca, which may be 0. Any other id is never complete.
    switch (g.metodo->idMetodoGessagem) {
    case 1:
    case 2:
        completo = naoZero(g.teorArgila);
        break;
    case 3:
        completo = naoZero(g.v1) && naoZero(g.v2) && g.ctc.has_value();
        break;
    case 4:
        completo = g.ctcE.has_value() && g.ca.has_value();
        break;
    default:
        break;
    }
    // A value outside its range gives no dose; "Calcular" stays, to say why.
    return completo && (g.getTotalGesso().has_value() || foraDaFaixa());
}

// Runs the insert through FormFlow::written, with a log text and the localized error message,
// which is empty when no catalogue is loaded. The result tells calcular whether to continue.
bool GessagemController::salvar(QWidget* page)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    return FormFlow::written(
        page, [this] { GessagemRepository().insert(m_gessagem); }, u"Erro ao salvar gessagem"_s,
        texts ? texts->gessagemErroSalvar() : QString());
}

QList<GessagemController::Entrada> GessagemController::entradasDoMetodo() const
{
    const GessagemApi& g = m_gessagem;
    if (!g.metodo)
        return {};
    // Only the method's own inputs count.
    switch (g.metodo->idMetodoGessagem) {
    case 1:
    case 2:
        return {{g.teorArgila, &AppLocalizations::gessagemTeorArgila, Quantity::percent}};
    case 3:
        return {{g.v1, &AppLocalizations::gessagemV1, Quantity::percent},
                {g.v2, &AppLocalizations::gessagemV2, Quantity::percent},
                {g.ctc, &AppLocalizations::gessagemCtc, Quantity::cec}};
    case 4:
        return {{g.ctcE, &AppLocalizations::gessagemCtcEfetiva, Quantity::cec},
                {g.ca, &AppLocalizations::gessagemCalcio, Quantity::cec}};
    default:
        return {};
    }
}

std::optional<QString> GessagemController::firstFailure(const AppLocalizations& texts) const
{
    // Checks inputs in list order and skips empty ones; the first out-of-range input's message
    // wins.
    for (const Entrada& e : entradasDoMetodo())
        if (e.valor)
            if (auto failure = ValueRanges::failure(texts, (texts.*e.rotulo)(), *e.valor, e.quantidade))
                return failure;
    return std::nullopt;
}

bool GessagemController::foraDaFaixa() const
{
    const QList<Entrada> entradas = entradasDoMetodo();
    return std::any_of(entradas.cbegin(), entradas.cend(), [](const Entrada& e) {
        return e.valor && !ValueRanges::of(e.quantidade).contains(*e.valor);
    });
}

// calcular always ends with a co_return on every early exit, so the coroutine never half-runs.
QCoro::Task<> GessagemController::calcular(QWidget* page)
{
    // m_calculando blocks a second run while the save and the result page are in progress.
    if (m_calculando || !validaCalcular())
        co_return;
    // With no catalogue loaded, the range check is skipped.
    if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
        if (!FormFlow::passes(page, firstFailure(*texts)))
            co_return;
    QPointer<GessagemController> self(this);
    QPointer<QWidget> shown(page);
    m_calculando = true;
    // A failed save clears the flag so "Calcular" can be tried again.
    if (!salvar(page)) {
        m_calculando = false;
        co_return;
    }
    // The result screen may edit the record again or delete it: the form
    // hands back whatever it held last.
    auto desfecho = std::make_shared<GessagemDesfecho>();
    desfecho->salva = m_gessagem;
    auto* resultado = new GessagemResultadoPage(m_gessagem);
    GessagemResultadoController* rc = resultado->controller();
    // Each change on the result screen replaces the held record; a deletion marks it and drops the
    // record.
    connect(rc, &GessagemResultadoController::changed, rc, [desfecho, rc] { desfecho->salva = rc->gessagem(); });
    connect(rc, &GessagemResultadoController::excluida, rc, [desfecho] {
        desfecho->excluida = true;
        desfecho->salva.reset();
    });
    QWidget* destino = resultado;
    co_await Nav::push(page, destino);
    // If the controller was destroyed during the push, nothing more is touched.
    if (!self)
        co_return;
    m_calculando = false;
    // The form adopts the record as the result screen left it, unless it was deleted.
    if (desfecho->salva)
        m_gessagem = *desfecho->salva;
    const GessagemDesfecho fim = *desfecho;
    // shown guards the page pointer, since the page may be gone by now.
    FormFlow::closeWith(shown, fim);
}
