#pragma once

#include "fertilization/adubacao_api.h"

#include <QString>

#include <optional>

// What the simplified result pages and reports show of a saved record, the
// same on screen and on paper.
namespace AdubacaoResultado {

// A mixture is "not calculable" when any of its doses is below 0 (the
// solvers store -1 where there is no valid solution) or not a number: then
// no dose is shown, only the sources' names and the message.
bool naoCalculavel(const AdubacaoApi& adubacao);

// The doses of the kind's sources: N, P and K for a maintenance; P and K for
// a correction.
bool naoCalculavelCorrecao(const AdubacaoApi& adubacao);

// What the soil lacks to reach the target, mg/dm³: target (0 when absent)
// minus the analysis content in mg/dm³ (0 when absent), never below 0.
double deficit(std::optional<double> desejado, const std::optional<Nutriente>& analise);

// A crop's export for the expected production: value per unit of
// production × production in t/ha. The unit follows the export unit:
// "kg/t" and "g/kg" give kg/ha, "g/t" and "mg/kg" give g/ha; any other unit
// gives its part before the first "/" followed by "/ha".
struct TotalExportado {
    std::optional<double> valor; // none without an export value or a production
    QString unidade;
};
TotalExportado totalExportado(std::optional<double> valorPorUnidade, const QString& unidade,
                              std::optional<double> producaoKgHa);
QString unidadePorHectare(const QString& unidadeExportacao);

} // namespace AdubacaoResultado
