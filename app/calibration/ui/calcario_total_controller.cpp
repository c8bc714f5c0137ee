/*
 * Holds the total-collection form's state and turns typing into stored values. Each numeric setter
 * hands the new value to a CalcarioTotalCalculo built over the record; the calculator updates the
 * record and returns the fields it touched, and escrever rewrites just those texts before changed
 * is emitted. initController must run first, since it fills the record and every field. Saving
 * checks the typed texts against their ranges, then asks the calculator what is still missing, and
 * hands the first problem found to LimeSpreaderForm.
 */
#include "calibration/ui/calcario_total_controller.h"

#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/ui/lime_spreader_form.h"
#include "common/app_string.h"
#include "common/double_format.h"
#include "common/value_range.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;
using Campo = CalcarioTotalCalculo::Campo;
using Falta = CalcarioTotalCalculo::Falta;

namespace {

// An absent value becomes an empty text, so a field whose value the calculation cleared shows
// blank rather than a zero.
QString numero(const std::optional<double>& value)
{
    return value ? DoubleFormat::toFormatWithTwoDecimals(*value) : QString();
}

} // namespace

CalcarioTotalController::CalcarioTotalController(QObject* parent) : QObject(parent) {}

void CalcarioTotalController::initController(const std::optional<CalibracaoCalcarioTotalApi>& record)
{
    // A missing record gives a default-built calibration, so the controller always edits some
    // record, and salva() reports false for it.
    calibracao = record.value_or(CalibracaoCalcarioTotalApi());
    equipamento.setText(calibracao.equipamento);
    // Equipment is plain text and is set on the line above; the six numeric fields are all filled
    // from the record at once.
    escrever({Campo::distancia, Campo::tempo, Campo::velocidade, Campo::dosagem, Campo::faixa, Campo::pesoColeta});
    // Emitted after the texts are filled, so the page's first refresh sees them.
    emit changed();
}

TextEditingController& CalcarioTotalController::campo(Campo c)
{
    switch (c) {
    case Campo::distancia:
        return distancia;
    case Campo::tempo:
        return tempo;
    case Campo::velocidade:
        return velocidade;
    case Campo::dosagem:
        return dosagem;
    case Campo::faixa:
        return faixa;
    case Campo::pesoColeta:
        break;
    }
    // pesoColeta is reached both by its own case and by any value outside the switch, so the
    // function always returns a reference.
    return pesoColeta;
}

void CalcarioTotalController::escrever(const QList<Campo>& campos)
{
    for (Campo c : campos) {
        std::optional<double> value;
        switch (c) {
        case Campo::distancia:
            value = calibracao.distancia;
            break;
        case Campo::tempo:
            value = calibracao.tempo;
            break;
        case Campo::velocidade:
            value = calibracao.velocidade;
            break;
        case Campo::dosagem:
            value = calibracao.dosagem;
            break;
        case Campo::faixa:
            value = calibracao.faixa;
            break;
        case Campo::pesoColeta:
            value = calibracao.pesoColeta;
            break;
        }
        // Written through setText, so, as the class comment says, a computed value lands in its
        // field without counting as typing.
        campo(c).setText(numero(value));
    }
}

// Every setter refreshes the page, a value emptied by 0 included, so the
// recommendation never shows numbers that no longer hold.
void CalcarioTotalController::setDistancia(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setDistancia(x));
    emit changed();
}

void CalcarioTotalController::setTempo(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setTempo(x));
    emit changed();
}

void CalcarioTotalController::setVelocidade(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setVelocidade(x));
    emit changed();
}

void CalcarioTotalController::setDosagem(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setDosagem(x));
    emit changed();
}

void CalcarioTotalController::setFaixa(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setFaixa(x));
    emit changed();
}

void CalcarioTotalController::setPesoColeta(double x)
{
    escrever(CalcarioTotalCalculo(calibracao).setPesoColeta(x));
    emit changed();
}

bool CalcarioTotalController::recomendacaoDisponivel() const
{
    // The calculator is built over a copy, so this const query cannot alter the edited record.
    CalibracaoCalcarioTotalApi copia = calibracao;
    return CalcarioTotalCalculo(copia).recomendacaoDisponivel();
}

QString CalcarioTotalController::mensagem(Falta falta, const AppLocalizations& texts)
{
    switch (falta) {
    case Falta::equipamento:
        return texts.informeEquipamento();
    case Falta::distancia:
        return texts.informeDistancia();
    case Falta::tempo:
        return texts.informeTempo();
    case Falta::velocidade:
        return texts.informeVelocidade();
    case Falta::dosagem:
        return texts.informeDosagemDesejada();
    case Falta::faixa:
        return texts.informeFaixaAplicacao();
    case Falta::pesoColeta:
        return texts.calculePesoColeta();
    case Falta::nenhuma:
        break;
    }
    return QString();
}

std::optional<QString> CalcarioTotalController::rangeFailure(const AppLocalizations& texts) const
{
    // The typed texts are judged, not the record: the cascade keeps a value below 0
    // out of the record, and a person must learn why it did not count. An empty
    // field or 0 is a value not given, which the missing-value checks name.
    struct Field {
        const TextEditingController& text;
        QString label;
        Quantity quantity;
        QString unit;
    };
    const Field fields[] = {
        {distancia, texts.distancia(), Quantity::distanceM, texts.unidadeMetroAbrev()},
        {tempo, texts.tempo(), Quantity::timeS, texts.novaCalibracaoUnidadeSegundo()},
        {velocidade, texts.velocidadeKmH(), Quantity::speedKmH, {}},
        {dosagem, texts.dosagemKgHa(), Quantity::doseKgHa, {}},
        {faixa, texts.faixaAplicacao(), Quantity::widthM, {}},
        {pesoColeta, texts.pesoColetadoOuSerColetado(), Quantity::massKg, {}},
    };
    for (const Field& f : fields) {
        // The field's text is parsed as typed. When several fields are out of range, the order of
        // the array decides which message is shown.
        const double value = AppString::toDoubleReplace(f.text.text());
        if (auto failure = ValueRanges::failureIfGiven(texts, f.label, value, f.quantity, f.unit))
            return failure;
    }
    return std::nullopt;
}

QCoro::Task<> CalcarioTotalController::onSaveClick(QWidget* page)
{
    // Without a loaded catalogue there are no messages to show, so the save does nothing.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        co_return;
    std::optional<QString> falha = rangeFailure(*texts);
    const Falta falta = CalcarioTotalCalculo(calibracao).faltaParaSalvar();
    // A range failure wins over a missing value. Only when every typed value is in range does the
    // calculator's first missing item become the message.
    if (!falha && falta != Falta::nenhuma)
        falha = mensagem(falta, *texts);
    LimeSpreaderForm::salvar(this, page, calibracao, falha, u"por coleta total"_s);
}

QCoro::Task<> CalcarioTotalController::onDeleteClick(QWidget* page)
{
    // The record and kind are copied into the coroutine's frame, so they stay as they were across
    // the suspension even if the controller's record changes meanwhile.
    CalibracaoCalcarioTotalApi stored = calibracao;
    const QString kind = u"por coleta total"_s;
    co_await LimeSpreaderForm::excluir(page, stored, kind);
}
