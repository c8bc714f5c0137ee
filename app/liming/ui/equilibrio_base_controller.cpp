/*
 * Drives the base balance liming method. Its state is a calcitic lime, a dolomitic lime, a
 * potassium source, the target shares in m_elevacao and the three resulting doses. Every choice,
 * whether from a picker, a form or a delete action, ends in an escolhe method that calls limpar,
 * so the doses are dropped. primeiraFalta checks the inputs in a fixed order and reports the first
 * problem. calcular runs FormulaEquilibrioBases and stores the doses, and restaurar and preencher
 * convert between this state and a Calagem record. The three text controllers show the shares with
 * two decimals and are refreshed by the constructor and by restaurar.
 */
#include "liming/ui/equilibrio_base_controller.h"

#include "catalogs/select_repository_catalogs.h"
#include "catalogs/ui/adubo_simples_page.h"
#include "catalogs/ui/calcario_page.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "l10n/localizations.h"
#include "liming/formula_equilibrio_bases.h"
#include "liming/relatorio_functions.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Base codes that limit each slot's lime picker and that are set on a new lime made from the form.
const QString kCalcitico = u"CALCARIO_CALCITICO"_s;
const QString kDolomitico = u"CALCARIO_DOLOMITICO"_s;
} // namespace

EquilibrioBaseController::EquilibrioBaseController(QObject* parent)
    : CalagemMetodoController(EnumMetodoCalagem::EQUILIBRIO_BASES, parent)
{
    // The text fields start from the default shares of a fresh ElevacaoSaturacao.
    caTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.ca));
    mgTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.mg));
    kTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.k));
}

void EquilibrioBaseController::restaurar(const Calagem& c)
{
    // An empty slot, or a slot without a lime, leaves that choice empty.
    m_calcitico = c.calcitico ? c.calcitico->calcario : std::nullopt;
    m_dolomitico = c.dolomitico ? c.dolomitico->calcario : std::nullopt;
    m_fonte = c.aduboPotassio ? c.aduboPotassio->adubo : std::nullopt;
    // A saved share is used only when it is present and finite; a missing or NaN share falls back
    // to the default value.
    const auto ou = [](std::optional<double> v, double padrao) { return v && std::isfinite(*v) ? *v : padrao; };
    const ElevacaoSaturacao padrao;
    m_elevacao.ca = ou(c.ca, padrao.ca);
    m_elevacao.mg = ou(c.mg, padrao.mg);
    m_elevacao.k = ou(c.k, padrao.k);
    // The doses are not restored here; only the inputs and their text fields are.
    caTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.ca));
    mgTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.mg));
    kTexto.setText(DoubleFormat::toFormatWithTwoDecimals(m_elevacao.k));
}

// The order is the limes, the source, zero shares, each share's range and then their sum; zero is
// checked first so that an empty share gets its own message.
std::optional<CalagemMetodoController::Falta> EquilibrioBaseController::primeiraFalta(const AppLocalizations& texts) const
{
    if (!m_calcitico)
        return Falta{texts.informeCalcarioCalcitico()};
    if (!m_dolomitico)
        return Falta{texts.informeCalcarioDolomitico()};
    if (!m_fonte)
        return Falta{texts.equilibrioInformeFontePotassio()};
    if (m_elevacao.ca == 0)
        return Falta{texts.informeParticipacaoCalcio()};
    if (m_elevacao.mg == 0)
        return Falta{texts.informeParticipacaoMagnesio()};
    if (m_elevacao.k == 0)
        return Falta{texts.informeParticipacaoPotassio()};
    // Shares of the CTC: each, and the three together, at most 100 %.
    const std::pair<double, QString> shares[] = {{m_elevacao.ca, texts.equilibrioParticipacaoCa()},
                                                 {m_elevacao.mg, texts.equilibrioParticipacaoMg()},
                                                 {m_elevacao.k, texts.equilibrioParticipacaoK()}};
    for (const auto& [share, label] : shares)
        if (auto failure = ValueRanges::failure(texts, label, share, Quantity::percent))
            return Falta{*failure};
    // For example, 55 + 15 + 4 = 74 passes, while 60 + 30 + 15 = 105 fails with the sum message.
    if (auto failure = ValueRanges::sumFailure(texts, QStringLiteral("Ca + Mg + K"),
                                               m_elevacao.ca + m_elevacao.mg + m_elevacao.k, 100, QStringLiteral("%")))
        return Falta{*failure};
    return std::nullopt;
}

std::optional<MotivoSemDose> EquilibrioBaseController::calcular()
{
    // Unlike primeiraFalta, this does not require the source; m_fonte is passed to the formula as
    // an optional.
    if (!analise() || !m_calcitico || !m_dolomitico)
        return MotivoSemDose::faltaTeorProduto;
    const auto r = FormulaEquilibrioBases::calcularAtualizado(*analise(), *m_calcitico, *m_dolomitico, m_elevacao, m_fonte);
    if (!r.temDose())
        return r.motivo();
    const DosesEquilibrioBases d = *r.dose();
    // A non-finite or non-positive dose becomes 0 (NaN or -12.5 gives 0), so all three doses are
    // set whenever the formula gives a result.
    const auto positivo = [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
    m_doseCalcitico = positivo(d.calcitico);
    m_doseDolomitico = positivo(d.dolomitico);
    m_dosePotassio = positivo(d.potassio);
    return std::nullopt;
}

void EquilibrioBaseController::limparResultado()
{
    m_doseCalcitico.reset();
    m_doseDolomitico.reset();
    m_dosePotassio.reset();
}

// Simply calls limpar, which drops the doses.
void EquilibrioBaseController::cleanQuantidades() { limpar(); }

void EquilibrioBaseController::preencher(Calagem& c) const
{
    // Each slot is written even when it is empty; without a result, the doses saved are empty.
    c.calcitico = CalcarioElement{m_calcitico, m_doseCalcitico};
    c.dolomitico = CalcarioElement{m_dolomitico, m_doseDolomitico};
    c.aduboPotassio = AduboElement{m_fonte, m_dosePotassio};
    c.ca = m_elevacao.ca;
    c.mg = m_elevacao.mg;
    c.k = m_elevacao.k;
}

void EquilibrioBaseController::escolheCalcitico(std::optional<CalcarioApi> calcario)
{
    m_calcitico = std::move(calcario);
    limpar();
}

void EquilibrioBaseController::escolheDolomitico(std::optional<CalcarioApi> calcario)
{
    m_dolomitico = std::move(calcario);
    limpar();
}

void EquilibrioBaseController::escolheFonte(std::optional<AduboSimplesApi> fonte)
{
    // Like every other input, a new source clears the three doses: a source
    // is never saved without its dose.
    m_fonte = std::move(fonte);
    limpar();
}

void EquilibrioBaseController::setParticipacao(double& alvo, double v)
{
    // A non-finite value is stored as 0, which primeiraFalta then reports as a missing share.
    alvo = std::isfinite(v) ? v : 0;
    // Only a shown result makes the page rebuild; typing otherwise keeps its field.
    if (temResultado())
        limpar();
}

void EquilibrioBaseController::setCa(double v) { setParticipacao(m_elevacao.ca, v); }
void EquilibrioBaseController::setMg(double v) { setParticipacao(m_elevacao.mg, v); }
void EquilibrioBaseController::setK(double v) { setParticipacao(m_elevacao.k, v); }

QCoro::Task<> EquilibrioBaseController::escolherCalcario(QWidget* page, bool calcitico)
{
    QPointer<EquilibrioBaseController> self(this);
    // The current lime of the slot is read before the await, only to mark it in the picker.
    const std::optional<CalcarioApi>& atual = calcitico ? m_calcitico : m_dolomitico;
    SelectRepository::CalcarioArgs args;
    args.baseCodes = QStringList{calcitico ? kCalcitico : kDolomitico};
    args.selected = atual ? atual->id : std::nullopt;
    auto list = SelectRepository::selectCalcario(args);
    const std::optional<CalcarioApi> escolhido = co_await pickOne(page, std::move(list));
    if (!self || !escolhido)
        co_return;
    if (calcitico)
        escolheCalcitico(escolhido);
    else
        escolheDolomitico(escolhido);
}

QCoro::Task<> EquilibrioBaseController::cadastrarCalcario(QWidget* page, bool calcitico)
{
    QPointer<EquilibrioBaseController> self(this);
    CalcarioApi novo;
    // A new lime gets a fresh UUID, the slot's kind label and base code, is not a default lime,
    // and has a PRNT of 100.
    novo.uuid = UuidGenerate::newUuidV4();
    novo.tipo = calcitico ? u"Calcítico"_s : u"Dolomítico"_s;
    novo.isDefault = false;
    novo.baseCode = calcitico ? kCalcitico : kDolomitico;
    novo.prnt = 100.0;
    QWidget* form = new CalcarioPage(novo);
    // Resolves with the saved lime, or with nothing when the form closes without saving; a lime
    // still comes back if the controller is gone, but it is then ignored.
    const std::optional<CalcarioApi> salvo = co_await Nav::push<CalcarioApi>(page, form);
    if (!self || !salvo)
        co_return;
    if (calcitico)
        escolheCalcitico(salvo);
    else
        escolheDolomitico(salvo);
}

// These wrappers pick the slot through the bool: true for calcitic, false for dolomitic.
QCoro::Task<> EquilibrioBaseController::setCalcarioCalcitico(QWidget* page) { return escolherCalcario(page, true); }
void EquilibrioBaseController::deleteCalcarioCalcitico() { escolheCalcitico(std::nullopt); }
QCoro::Task<> EquilibrioBaseController::cadastraCalcarioCalcitico(QWidget* page) { return cadastrarCalcario(page, true); }
QCoro::Task<> EquilibrioBaseController::setCalcarioDolomitico(QWidget* page) { return escolherCalcario(page, false); }
void EquilibrioBaseController::deleteCalcarioDolomitico() { escolheDolomitico(std::nullopt); }
QCoro::Task<> EquilibrioBaseController::cadastraCalcarioDolomitico(QWidget* page) { return cadastrarCalcario(page, false); }

QCoro::Task<> EquilibrioBaseController::setFontePotassio(QWidget* page)
{
    QPointer<EquilibrioBaseController> self(this);
    SelectRepository::AduboSimplesArgs args;
    // The picker lists only sources that have the "teorK" content.
    args.fontes = QStringList{u"teorK"_s};
    args.selected = m_fonte ? m_fonte->id : std::nullopt;
    auto list = SelectRepository::selectAduboSimples(args);
    const std::optional<AduboSimplesApi> escolhida = co_await pickOne(page, std::move(list));
    if (!self || !escolhida)
        co_return;
    escolheFonte(escolhida);
}

void EquilibrioBaseController::deleteFontePotassio() { escolheFonte(std::nullopt); }

QCoro::Task<> EquilibrioBaseController::cadastraFontePotassio(QWidget* page)
{
    QPointer<EquilibrioBaseController> self(this);
    QWidget* form = new AduboSimplesPage;
    const std::optional<AduboSimplesApi> salva = co_await Nav::push<AduboSimplesApi>(page, form);
    // A form closed without saving, or a saved source without a positive, finite K, leaves the
    // current source and the doses as they were.
    if (!self || !salva)
        co_return;
    // Only a source with K can be the potassium source.
    if (salva->teorK && std::isfinite(*salva->teorK) && *salva->teorK > 0)
        escolheFonte(salva);
}

// Ca and Mg targets go to this report but K does not; missing doses are reported as 0.
PdfCalagem::Entrada EquilibrioBaseController::entradaRelatorio() const
{
    PdfCalagem::Entrada e;
    e.analise = analise().value_or(AnaliseApi());
    e.metodo = t().tipoCalagemEquilibrioBases();
    e.calcitico = m_calcitico;
    e.dolomitico = m_dolomitico;
    e.doseCalcitico = m_doseCalcitico.value_or(0);
    e.doseDolomitico = m_doseDolomitico.value_or(0);
    e.elevaCa = m_elevacao.ca;
    e.elevaMg = m_elevacao.mg;
    return e;
}

RelatorioEvolucao::Entrada EquilibrioBaseController::entradaEvolucao() const
{
    RelatorioEvolucao::Entrada e;
    e.atual = analise().value_or(AnaliseApi());
    // The calcitic lime is the main lime of the estimate; the dolomitic lime and the potassium
    // source are passed as extras, with 0 for any missing dose.
    RelatorioFunctions::Adicionais adicionais;
    adicionais.calcarioDolomitico = m_dolomitico;
    adicionais.quantCalcarioDolomitico = m_doseDolomitico.value_or(0);
    adicionais.fontePotassio = m_fonte;
    adicionais.qtdPotassio = m_dosePotassio.value_or(0);
    e.estimada = RelatorioFunctions::gerarCalcularAnaliseFinal(e.atual, m_calcitico, m_doseCalcitico.value_or(0), adicionais);
    e.calcarioCalcitico = m_calcitico;
    e.doseCalcitico = m_doseCalcitico.value_or(0);
    e.calcarioDolomitico = m_dolomitico;
    e.doseDolomitico = m_doseDolomitico.value_or(0);
    e.fontePotassio = m_fonte;
    e.dosePotassio = m_dosePotassio.value_or(0);
    return e;
}
