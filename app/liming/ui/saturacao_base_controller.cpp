/*
 * Carries the base saturation method's own input, the desired saturation V2, for the one-lime
 * liming controller. It restores V2 from a saved liming, writes it back, checks it before the
 * calculation and passes it to FormulaSaturacaoBases. On construction and restore, the text field
 * is set from m_v2; typing goes the other way, through setV2.
 */
#include "liming/ui/saturacao_base_controller.h"

#include "common/double_format.h"
#include "common/value_range.h"
#include "l10n/localizations.h"
#include "liming/formula_saturacao_bases.h"

#include <cmath>

SaturacaoBaseController::SaturacaoBaseController(QObject* parent)
    : CalagemUmCalcarioController(EnumMetodoCalagem::SATURACAO_BASES, parent)
{
    v2Texto.setText(DoubleFormat::toFormatWithFixedOneDecimal(m_v2));
}

void SaturacaoBaseController::setV2(double v2)
{
    // A non-finite value counts as 0, which primeiraFalta then reports as a missing V2.
    m_v2 = std::isfinite(v2) ? v2 : 0;
    // Only a shown result makes the page rebuild; typing otherwise keeps its field.
    if (temResultado())
        limpar();
}

QString SaturacaoBaseController::rotuloRelatorio(const AppLocalizations& texts) const
{
    return texts.tipoCalagemSaturacao();
}

void SaturacaoBaseController::restaurarEntradas(const Calagem& c)
{
    // A saved liming without a finite V falls back to the default of 70, and the field shows it
    // with one decimal.
    m_v2 = c.v && std::isfinite(*c.v) ? *c.v : kV2Padrao;
    v2Texto.setText(DoubleFormat::toFormatWithFixedOneDecimal(m_v2));
}

void SaturacaoBaseController::preencherEntradas(Calagem& c) const { c.v = m_v2; }

std::optional<CalagemMetodoController::Falta> SaturacaoBaseController::primeiraFalta(const AppLocalizations& texts) const
{
    // The checks run in order, and the first failure is the one reported: a missing V2, then a V2
    // outside the percent range, then a missing lime.
    if (m_v2 == 0)
        return Falta{texts.informeV2()};
    if (auto failure = ValueRanges::failure(texts, texts.saturacaoDesejada(), m_v2, Quantity::percent))
        return Falta{*failure};
    if (!m_calcario)
        return Falta{texts.informeCalcario()};
    return std::nullopt;
}

DoseCalagem SaturacaoBaseController::formula(const AnaliseApi& analise, const CalcarioApi& calcario) const
{
    return FormulaSaturacaoBases::calcular(analise, calcario, m_v2);
}
