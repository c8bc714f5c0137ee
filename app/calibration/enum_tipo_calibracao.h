#pragma once

#include <QString>

#include <optional>
#include <span>

class AppLocalizations;

// How a sprayer is calibrated, stored in calibracao.tipoCalibracao by name.
enum class EnumTipoCalibracao {
    manual,     // the operator sets the pressure by hand
    automatico, // a digital flow meter controls the flow: adds the meter's constant
    rapido,     // the one-page quick calibration
};

namespace EnumTipoCalibracaoOps {

// In declaration order.
std::span<const EnumTipoCalibracao> all();

// The stored name: "manual", "automatico", "rapido".
QString name(EnumTipoCalibracao value);
// The value with that stored name, or nothing for any other text.
std::optional<EnumTipoCalibracao> fromName(const QString& name);

// The title of a history card in the interface language.
QString label(EnumTipoCalibracao value, const AppLocalizations& texts);

} // namespace EnumTipoCalibracaoOps
