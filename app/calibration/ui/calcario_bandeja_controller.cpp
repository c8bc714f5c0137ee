/*
 * Drives the tray lime calibration page. It holds the calibration being edited, mirrors its values
 * into the text controllers, and updates it from the inputs and from the mass dialog. Every change
 * to an input or to the mass list clears the stored results and emits changed, so results exist
 * only after calcular. calcular and onSaveClick share rangeFailure and the CalcarioBandejaCalculo
 * checks. calcular warns in a snack bar and stops, while the save hands any failure on to
 * LimeSpreaderForm::salvar.
 */
#include "calibration/ui/calcario_bandeja_controller.h"

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/ui/lime_spreader_form.h"
#include "common/double_format.h"
#include "common/value_range.h"
#include "kit/modal_input_number.h"
#include "kit/form_flow.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;
using Falta = CalcarioBandejaCalculo::Falta;

namespace {

QString numero(const std::optional<double>& value)
{
    // An absent value shows as an empty text, not as 0.
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}

} // namespace

CalcarioBandejaController::CalcarioBandejaController(QObject* parent) : QObject(parent) {}

void CalcarioBandejaController::initController(const std::optional<CalibracaoCalcarioBandejaApi>& record)
{
    calibracao = record.value_or(CalibracaoCalcarioBandejaApi());
    equipamento.setText(calibracao.equipamento);
    largura.setText(numero(calibracao.largura));
    comprimento.setText(numero(calibracao.comprimento));
    velocidade.setText(numero(calibracao.velocidade));
    dosagem.setText(numero(calibracao.dosagem));
    // The texts are filled before changed is emitted, so the page redraws from the loaded values.
    emit changed();
}

void CalcarioBandejaController::inputChanged(std::optional<double>& value, double x)
{
    // Any typed number is stored, even 0 or a negative one; range checks come later in
    // rangeFailure.
    value = x;
    limparVariaveis();
    emit changed();
}

void CalcarioBandejaController::setLargura(double x) { inputChanged(calibracao.largura, x); }
void CalcarioBandejaController::setComprimento(double x) { inputChanged(calibracao.comprimento, x); }
void CalcarioBandejaController::setVelocidade(double x) { inputChanged(calibracao.velocidade, x); }
void CalcarioBandejaController::setDosagem(double x) { inputChanged(calibracao.dosagem, x); }

void CalcarioBandejaController::limparVariaveis() { calibracao.limparResultado(); }

QCoro::Task<> CalcarioBandejaController::addMassa(QWidget* page)
{
    // Both guarded pointers are checked again after each await, because the page or the controller
    // may be destroyed while the dialog is open.
    QPointer<CalcarioBandejaController> self(this);
    QPointer<QWidget> shown(page);
    while (self && shown) {
        const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
        if (!texts)
            break;
        const QString label = massaRotulo(*texts) + u"*"_s;
        const QString title = texts->calcarioColetado();
        const std::optional<Qt::InputMethodHints> keyboard;
        const QList<double> added = calibracao.pesos;
        const std::optional<QString> subtitle = texts->registrePesoDoCalcarioDescontePesoBandeja();
        const InputNumberCheck check = [label](double v) {
            return ValueRanges::failure(t(), label, v, Quantity::massG);
        };
        const std::optional<double> massa =
            co_await modalInputNumber(page, label, title, keyboard, added, subtitle, check);
        // Cancelling the dialog ends the loop; each accepted mass is appended at once and the
        // dialog opens again for the next tray.
        if (!self || !massa)
            break;
        calibracao.pesos.append(*massa);
    }
    // If the controller is gone nothing more is touched; if only the page is gone, the results are
    // still cleared and changed is emitted.
    if (!self)
        co_return;
    limparVariaveis();
    emit changed();
}

void CalcarioBandejaController::deleteMassa(qsizetype index)
{
    // An index out of range is ignored, and the results are kept.
    if (index < 0 || index >= calibracao.pesos.size())
        return;
    calibracao.pesos.removeAt(index);
    limparVariaveis();
    emit changed();
}

void CalcarioBandejaController::reorderMassas(qsizetype oldIndex, qsizetype newIndex)
{
    // When reordenar answers false, both the list and the results are left as they are.
    if (!CalcarioBandejaCalculo::reordenar(calibracao.pesos, oldIndex, newIndex))
        return;
    limparVariaveis();
    emit changed();
}

QString CalcarioBandejaController::mensagem(Falta falta, const AppLocalizations& texts)
{
    switch (falta) {
    case Falta::equipamento:
        return texts.informeEquipamento();
    case Falta::largura:
        return texts.informeLarguraDasBandejas();
    case Falta::comprimento:
        return texts.informeComprimentoDasBandejas();
    case Falta::velocidade:
        return texts.informeVelocidadeDoEquipamento();
    case Falta::dosagem:
        return texts.informeDosagemDesejada();
    case Falta::pesos:
        return texts.calcarioBandejaInformePesos();
    // nenhuma has no message and leads to the empty string below.
    case Falta::nenhuma:
        break;
    }
    return QString();
}

std::optional<QString> CalcarioBandejaController::rangeFailure(const AppLocalizations& texts) const
{
    std::optional<QString> failure;
    // Only the first failure is kept; after it the later checks are skipped. The order is width,
    // length, speed, dose, then each mass in list order.
    const auto check = [&](const std::optional<double>& value, const QString& label, Quantity quantity) {
        if (!failure)
            failure = ValueRanges::failureIfGiven(texts, label, value, quantity);
    };
    check(calibracao.largura, texts.larguraCm(), Quantity::lengthCm);
    check(calibracao.comprimento, texts.comprimentoCm(), Quantity::lengthCm);
    check(calibracao.velocidade, texts.velocidadeKmH(), Quantity::speedKmH);
    check(calibracao.dosagem, texts.dosagemKgHa(), Quantity::doseKgHa);
    for (double massa : calibracao.pesos)
        if (!failure)
            failure = ValueRanges::failure(texts, massaRotulo(texts), massa, Quantity::massG);
    return failure;
}

QString CalcarioBandejaController::massaRotulo(const AppLocalizations& texts) { return texts.peso() + u" (g)"_s; }

void CalcarioBandejaController::calcular(QWidget* page)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // Without a catalogue the range check is skipped and a missing input shows no message, but the
    // calculation still stops on it.
    if (texts && !FormFlow::passes(page, rangeFailure(*texts)))
        return;
    const Falta falta = CalcarioBandejaCalculo::verificar(calibracao.pesos, calibracao.largura, calibracao.comprimento,
                                                          calibracao.velocidade, calibracao.dosagem);
    if (falta != Falta::nenhuma) {
        if (texts)
            SnackBarApp::show(page, mensagem(falta, *texts), Status::warning);
        return;
    }
    // Filling the results makes the next refresh show the results block and the save button in
    // place of the calculate button.
    calibracao.calcular();
    emit changed();
}

QCoro::Task<> CalcarioBandejaController::onSaveClick(QWidget* page)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    std::optional<QString> falha = rangeFailure(*texts);
    const Falta falta =
        CalcarioBandejaCalculo::verificarParaSalvar(calibracao.equipamento, calibracao.pesos, calibracao.largura,
                                                    calibracao.comprimento, calibracao.velocidade, calibracao.dosagem);
    // A range failure takes precedence over a missing input; either one is passed to salvar rather
    // than ending the click here.
    if (!falha && falta != Falta::nenhuma)
        falha = mensagem(falta, *texts);
    // The results on screen are the ones stored: recomputed from the same inputs.
    if (!falha && !calibracao.temResultado())
        calibracao.calcular();
    LimeSpreaderForm::salvar(this, page, calibracao, falha, u"por bandejas"_s);
}

QCoro::Task<> CalcarioBandejaController::onDeleteClick(QWidget* page)
{
    // The record handed to excluir is a copy held in this coroutine's frame, not a reference into
    // the controller.
    CalibracaoCalcarioBandejaApi stored = calibracao;
    const QString kind = u"por bandejas"_s;
    co_await LimeSpreaderForm::excluir(page, stored, kind);
}
