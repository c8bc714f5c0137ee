/*
 * Holds the state of one single-value calibration page: the number, the text the input edits and,
 * for the flow-meter constant, the constant's type. Static helpers map each StepValueKind to its
 * default, unit suffix and title. failure checks the value against the range of the kind's
 * quantity through ValueRanges. initController seeds the value and text once, setValue and setTipo
 * record later edits, and each of these emits changed so the page can redraw.
 */
#include "calibration/ui/step_value_controller.h"

#include "common/double_format.h"
#include "common/value_range.h"
#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

StepValueController::StepValueController(StepValueKind k, QObject* parent) : QObject(parent), kind(k) {}

std::optional<double> StepValueController::defaultValue(StepValueKind kind)
{
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        return 30.0;
    case StepValueKind::espacamento:
        return 50.0;
    case StepValueKind::vazaoDesejada:
        return 100.0;
    case StepValueKind::pressaoAtual:
    case StepValueKind::constante:
        return std::nullopt;
    }
    // This is reached only by an enum value outside the listed cases, and it keeps the function
    // from ending without a return.
    return std::nullopt;
}

QString StepValueController::unitSuffix(StepValueKind kind, const AppLocalizations& texts)
{
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        return u" m"_s;
    case StepValueKind::espacamento:
        // The leading space is part of the suffix because headerText joins it directly to the
        // typed text.
        return u" "_s + texts.novaCalibracaoUnidadeCm();
    case StepValueKind::vazaoDesejada:
        return u" "_s + texts.novaCalibracaoUnidadeLitroHa();
    case StepValueKind::pressaoAtual:
        return u" "_s + texts.novaCalibracaoUnidadePsi();
    case StepValueKind::constante:
        return QString();
    }
    return QString();
}

QString StepValueController::title(StepValueKind kind, const AppLocalizations& texts)
{
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        return texts.faixaAplicacao();
    case StepValueKind::espacamento:
        return texts.calibracaoEspacamentoBicosTitulo();
    case StepValueKind::vazaoDesejada:
        return texts.calibracaoVazaoDesejadaTitulo();
    case StepValueKind::pressaoAtual:
        return texts.calibracaoPressaoAtualTitulo();
    case StepValueKind::constante:
        return texts.calibracaoPassoConstanteFluxometro();
    }
    return QString();
}

std::optional<QString> StepValueController::failure(const AppLocalizations& texts) const
{
    // constante leaves this starting quantity in place, since its case in the switch assigns
    // nothing.
    Quantity quantity = Quantity::flowMeterConstant;
    switch (kind) {
    case StepValueKind::faixaAplicacao:
        quantity = Quantity::widthM;
        break;
    case StepValueKind::espacamento:
        quantity = Quantity::lengthCm;
        break;
    case StepValueKind::vazaoDesejada:
        quantity = Quantity::rateLHa;
        break;
    case StepValueKind::pressaoAtual:
        quantity = Quantity::pressurePsi;
        break;
    case StepValueKind::constante:
        break;
    }
    // trimmed drops the leading space the header needs, so " m" is passed as "m".
    return ValueRanges::failure(texts, title(kind, texts), value, quantity, unitSuffix(kind, texts).trimmed());
}

void StepValueController::initController(std::optional<double> received,
                                         std::optional<EnumTipoPorporcionalConstante> tipoRecebido)
{
    // A NaN or infinite received value counts as none, so the default takes over: a NaN spacing
    // starts at 50.
    if (received && !std::isfinite(*received))
        received.reset();
    const std::optional<double> start = received ? received : defaultValue(kind);
    // Pressure and the constant have no default, so without a received value they start at 0 with
    // an empty text, and canSave stays false until something is typed.
    value = start.value_or(0);
    texto.setText(start ? DoubleFormat::toFormatWithFixedTwoDecimals(*start) : QString());
    if (tipoRecebido)
        tipo = *tipoRecebido;
    // changed is emitted even on this first seeding; a page connected later still has to draw once
    // itself.
    emit changed();
}

void StepValueController::setValue(double typed)
{
    // Text that does not read as a number gives 0, and failure then judges that 0.
    value = std::isfinite(typed) ? typed : 0;
    emit changed();
}

void StepValueController::setTipo(EnumTipoPorporcionalConstante novo)
{
    tipo = novo;
    emit changed();
}

QString StepValueController::headerText(const AppLocalizations& texts) const
{
    // Only the desired rate has a prompt of its own; every other kind shares the constant's
    // prompt.
    if (texto.text().isEmpty())
        return kind == StepValueKind::vazaoDesejada ? texts.calibracaoVazaoDesejadaDigite()
                                                    : texts.constanteFluxometroDigiteValor();
    // For spacing, typed text "50" becomes "50", a space and the localized centimetre unit.
    return texto.text() + unitSuffix(kind, texts);
}
