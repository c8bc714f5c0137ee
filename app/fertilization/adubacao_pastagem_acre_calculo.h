#pragma once

#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_pastagem_acre_entrada.h"
#include "fertilization/adubacao_pastagem_acre_resultado.h"
#include "l10n/app_localizations.h"

#include <optional>
#include <variant>

// The pasture fertilization in Acre: P2O5 from the P-rem band (or the clay
// content) and the soil P, K2O from the soil K, the phase and the pasture
// type, then the amounts of the three chosen sources by the shared
// source-dose solver, with the fixed guidance texts.
class AdubacaoPastagemAcreCalculo {
public:
    AdubacaoPastagemAcreCalculo() = delete;

    // The result, or the key of the warning that refused the inputs. The
    // checks run in a fixed order and stop at the first that fails: analysis,
    // its P, its K, the P-rem or clay value, the N source when there is an N
    // dose, the P source, the K source, and last whether the amounts are
    // practical.
    static std::variant<AdubacaoPastagemAcreResultado, AppLocalizations::Key>
    calcular(const AdubacaoPastagemAcreEntrada& entrada);

    // The solver's carrier with the three amounts, or nothing when they are
    // not practical: each must be a finite number from 0 to 5000 kg/ha. The N
    // source takes part only with an N dose above 0.
    static std::optional<AdubacaoApi> resolverSistemaAdubos(double doseK2O, double doseN, double doseP2O5,
                                                            const AdubacaoPastagemAcreEntrada& entrada);

    static constexpr double kDoseMaxima = 5000.0;
};
