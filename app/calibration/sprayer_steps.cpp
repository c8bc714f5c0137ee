/*
 * Builds the calibration checklist in a fixed order. Each step opens mostly when the value before
 * it is set, and is done when its own value is set. A step's value line shows its number with two
 * fixed decimals and its unit, or is absent. The collections step takes its line from
 * SprayerResult::taxa, which gives the current rate, or a dash and a line naming what is lacking.
 */
#include "calibration/sprayer_steps.h"

#include "calibration/sprayer_result.h"
#include "common/double_format.h"
#include "l10n/localizations.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace SprayerSteps {
namespace {

bool isSet(const std::optional<double>& value)
{
    return value && *value > 0 && std::isfinite(*value);
}

// An absent value gives no line, but a present one is shown even when it is 0 or negative; an
// empty unit leaves the number bare, as for the constant.
std::optional<QString> line(const std::optional<double>& value, const QString& unit)
{
    if (!value)
        return std::nullopt;
    const QString number = DoubleFormat::toFormatWithFixedTwoDecimals(*value);
    return unit.isEmpty() ? number : number + u' ' + unit;
}

} // namespace

bool accepts(std::optional<double> value)
{
    return isSet(value);
}

QList<Step> of(const Calibracao& c, const AppLocalizations& texts)
{
    const bool automatico = c.tipoCalibracao == EnumTipoCalibracao::automatico;
    const std::optional<double> velocidade = c.velocidade ? c.velocidade->velocidade : std::nullopt;
    const ColetaPtr atual = c.coletaAtual();

    QList<Step> steps;
    steps.append({Kind::velocidade, texts.calibracaoPassoVelocidade(), line(velocidade, u"km/h"_s), true,
                  isSet(velocidade)});
    // The band opens as soon as a speed record exists, even when its speed is not set yet.
    steps.append({Kind::faixaAplicacao, texts.calibracaoPassoFaixaAplicacao(), line(c.faixaAplicacao, u"m"_s),
                  c.velocidade != nullptr, isSet(c.faixaAplicacao)});
    steps.append({Kind::espacamento, texts.calibracaoPassoEspacamentoBicos(), line(c.espacamento, u"cm"_s),
                  isSet(c.faixaAplicacao), isSet(c.espacamento)});
    steps.append({Kind::vazaoDesejada, texts.calibracaoPassoVazaoDesejada(), line(c.vazaoDesejada, u"L/ha"_s),
                  isSet(c.espacamento), isSet(c.vazaoDesejada)});
    steps.append({Kind::pressaoAtual, texts.calibracaoPassoPressaoAtual(), line(c.pressaoAtual, u"psi"_s),
                  isSet(c.vazaoDesejada), isSet(c.pressaoAtual)});
    if (automatico)
        steps.append({Kind::constante, texts.calibracaoPassoConstanteFluxometro(), line(c.constante, QString()),
                      isSet(c.vazaoDesejada), isSet(c.constante)});
    // The current collection's rate, or a dash with what it lacks.
    Step coletas{Kind::coletas, texts.calibracaoPassoColetaBicos(), std::nullopt,
                 isSet(c.pressaoAtual) || isSet(c.constante), !c.coletas.isEmpty()};
    // The collections step opens when either the pressure or the constant is set, whatever the
    // mode, and is done once any collection exists. Without a current collection its value line
    // stays absent.
    if (atual) {
        const SprayerResult::Taxa taxa = SprayerResult::taxa(c, atual);
        // line always returns a value when taxa.valor is present, so the dereference has one to
        // read.
        coletas.valueLine = taxa.valor ? *line(taxa.valor, u"L/ha"_s) : DoubleFormat::kNoValue;
        coletas.falta = SprayerResult::informe(taxa.faltas, texts);
    }
    steps.append(coletas);
    // The result step is never marked done; it opens once any collection exists.
    steps.append({Kind::resultado, texts.calibracaoPassoResultadoTitulo(), texts.calibracaoPassoResultadoDescricao(),
                  !c.coletas.isEmpty(), false});
    return steps;
}

} // namespace SprayerSteps
