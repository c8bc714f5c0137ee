/*
 * Holds the inputs of one seed or fertilizer regulation for one seeder and computes its result.
 * The rates come from the page's number fields through setDesejado and setAtual; the gears fitted
 * now come from a picker over the seeder's own gear lists. Any change to an input clears the
 * stored result. calcularRegulagem checks the inputs in the order firstFailure uses. When nothing
 * fails, calcular runs the seed or the fertilizer formula and stores its result in the variant.
 * vista turns either kind into one Resultado for the page.
 */
#include "calibration/ui/regulagem_plantadeira_controller.h"

#include "calibration/formula_relacao_plantadeira_adubos.h"
#include "calibration/formula_relacao_plantadeira_sementes.h"
#include "common/value_range.h"
#include "db/select_repository.h"
#include "db/ui/select_picker.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

RegulagemPlantadeiraController::RegulagemPlantadeiraController(Tipo tipo, QObject* parent)
    : QObject(parent), tipo(tipo)
{
}

void RegulagemPlantadeiraController::initController(const PlantadeiraApi& seeder) { plantadeira = seeder; }

// changed is emitted when the caller asks for it or when a result was actually dropped. So typing
// in a rate field while there is no result emits nothing, while changing a gear always emits so
// the page shows the new value.
void RegulagemPlantadeiraController::clearResult(bool notify)
{
    const bool had = temResultado();
    resultado = std::monostate();
    if (notify || had)
        emit changed();
}

void RegulagemPlantadeiraController::setDesejado(double rate)
{
    // 0 and negative rates, including what an emptied field yields, become not given.
    desejado = rate > 0 ? std::optional(rate) : std::nullopt;
    clearResult(false);
}

void RegulagemPlantadeiraController::setAtual(double rate)
{
    atual = rate > 0 ? std::optional(rate) : std::nullopt;
    clearResult(false);
}

void RegulagemPlantadeiraController::setMotoraAtual(std::optional<int> dentes)
{
    // A dismissed picker gives no value, and the gear chosen before stays.
    if (!dentes)
        return;
    motoraAtual = dentes;
    clearResult(true);
}

void RegulagemPlantadeiraController::setMovidaAtual(std::optional<int> dentes)
{
    if (!dentes)
        return;
    movidaAtual = dentes;
    clearResult(true);
}

void RegulagemPlantadeiraController::cleanMotoraAtual()
{
    motoraAtual.reset();
    clearResult(true);
}

void RegulagemPlantadeiraController::cleanMovidaAtual()
{
    movidaAtual.reset();
    clearResult(true);
}

std::optional<QString> RegulagemPlantadeiraController::firstFailure(const AppLocalizations& texts) const
{
    const bool semente = tipo == Tipo::semente;
    if (!desejado)
        return semente ? texts.regulagemSementeErroInformeDesejado() : texts.regulagemAduboErroInformeDesejado();
    if (!atual)
        return semente ? texts.regulagemSementeErroInformeAtual() : texts.regulagemAduboErroInformeAtual();
    if (!motoraAtual)
        return texts.regulagemErroInformeEngrenagemMotora();
    if (!movidaAtual)
        return texts.regulagemErroInformeEngrenagemMovida();
    // Rates per metre: never below 0, and within what a seeder sows.
    const Quantity quantity = semente ? Quantity::seedsPerM : Quantity::gramsPerM;
    const QString unit = semente ? texts.regulagemSementeUnidadeMetro() : texts.regulagemAduboGramasMetro();
    // The desired rate is checked before the collected one, so only the first out-of-range message
    // comes back.
    if (auto failure = ValueRanges::failure(texts, texts.regulagemDadosDesejados(), *desejado, quantity, unit))
        return failure;
    return ValueRanges::failure(texts, texts.regulagemDadosColetados(), *atual, quantity, unit);
}

bool RegulagemPlantadeiraController::calcular()
{
    // Returns false and leaves resultado untouched when any input is missing or the driven gear is
    // 0. Ranges are not checked here; calcularRegulagem checks them through firstFailure first.
    if (!desejado || !atual || !motoraAtual || !movidaAtual || *movidaAtual == 0)
        return false;
    // Both formulas receive the seeder's full driving and driven gear lists, the gears fitted now,
    // the collected rate and the desired rate, in that order.
    if (tipo == Tipo::semente)
        resultado = FormulaRelacaoPlantadeiraSementes::calculaRelacao(plantadeira.motora, plantadeira.movida,
                                                                      *motoraAtual, *movidaAtual, *atual, *desejado);
    else
        resultado = FormulaRelacaoPlantadeiraAdubos::calculaRelacao(plantadeira.motora, plantadeira.movida,
                                                                    *motoraAtual, *movidaAtual, *atual, *desejado);
    emit changed();
    return true;
}

std::optional<RelacaoPlantadeiraCalculo::Resultado> RegulagemPlantadeiraController::vista() const
{
    return std::visit(
        [](const auto& r) -> std::optional<RelacaoPlantadeiraCalculo::Resultado> {
            // Both result kinds have the same field names, so one generic branch copies either;
            // only the empty alternative needs its own branch.
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>) {
                return std::nullopt;
            } else {
                RelacaoPlantadeiraCalculo::Resultado v;
                v.relacaoAtual = r.relacaoAtual;
                v.atual = r.atual;
                v.calculado = r.calculado;
                v.desejado = r.desejado;
                v.relacaoIdeal = r.relacaoIdeal;
                v.relacaoCalculada = r.relacaoCalculada;
                v.motora = r.motora;
                v.movida = r.movida;
                // Each table row is copied as driving gear, driven gear and its rate.
                for (const auto& item : r.itens)
                    v.itens.append({item.motora, item.movida, item.valor});
                return v;
            }
        },
        resultado);
}

bool RegulagemPlantadeiraController::foraDaTolerancia() const
{
    const auto v = vista();
    // False when there is no result.
    return v && RelacaoPlantadeiraCalculo::foraDaTolerancia(v->calculado, v->desejado);
}

QString RegulagemPlantadeiraController::unidade(const AppLocalizations& texts) const
{
    return tipo == Tipo::semente ? texts.regulagemSementeUnidadeAbreviada() : texts.regulagemAduboUnidadeAbreviada();
}

QCoro::Task<> RegulagemPlantadeiraController::selectEngrenagemAtual(QWidget* page, bool motora)
{
    QPointer<QWidget> shown(page);
    QPointer<RegulagemPlantadeiraController> self(this);
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    // The picker lists the gears of the chosen side from the seeder, passes the gear fitted now as
    // the current one, and is titled with the side's name.
    PickerList<int> list = motora ? SelectRepository::selectIntList(plantadeira.motora, motoraAtual,
                                                                    texts->plantadeiraEngrenagemMotora())
                                  : SelectRepository::selectIntList(plantadeira.movida, movidaAtual,
                                                                    texts->plantadeiraEngrenagemMovida());
    QWidget* context = page;
    PickerInsert noInsert;
    const std::optional<int> chosen = co_await pickOne<int>(context, std::move(list), std::move(noInsert));
    // The page or the controller may have closed while the picker was open.
    if (!shown || !self)
        co_return;
    if (motora)
        setMotoraAtual(chosen);
    else
        setMovidaAtual(chosen);
}

void RegulagemPlantadeiraController::calcularRegulagem(QWidget* page)
{
    InputStyle::releaseFocus();
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    // Only the first failing input is shown, and nothing is computed then.
    if (const std::optional<QString> failure = firstFailure(*texts)) {
        SnackBarApp::show(page, *failure, Status::error);
        return;
    }
    calcular();
}
