/*
 * Supplies the exchangeable aluminium method's report label, its single check that a lime is
 * chosen, and its formula, which passes the analysis and lime to FormulaAluminioTrocavel.
 */
#include "liming/ui/aluminio_trocavel_controller.h"

#include "l10n/localizations.h"
#include "liming/formula_aluminio_trocavel.h"

AluminioTrocavelController::AluminioTrocavelController(QObject* parent)
    : CalagemUmCalcarioController(EnumMetodoCalagem::ALUMINIO_TROCAVEL, parent)
{
}

QString AluminioTrocavelController::rotuloRelatorio(const AppLocalizations& texts) const
{
    return texts.tipoCalagemAlunioTrocavel();
}

std::optional<CalagemMetodoController::Falta> AluminioTrocavelController::primeiraFalta(const AppLocalizations& texts) const
{
    // Only the lime is checked here, because calculaCalagem returns before this when there is no
    // analysis.
    if (!m_calcario)
        return Falta{texts.informeCalcario()};
    return std::nullopt;
}

DoseCalagem AluminioTrocavelController::formula(const AnaliseApi& analise, const CalcarioApi& calcario) const
{
    return FormulaAluminioTrocavel::calcular(analise, calcario);
}
