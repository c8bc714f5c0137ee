#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <optional>

// The units of a vegetable's production per square metre.
enum class EnumUnidadeProducao { ESPIGAS, KG, MOLHOS, PES };

namespace EnumUnidadeProducaoOps {

QString name(EnumUnidadeProducao unidade);
// The member whose name equals the text exactly, letter case included ("kg" is none).
std::optional<EnumUnidadeProducao> fromName(const QString& name);
// "espigas", "kg", "molhos", "pés": fixed Portuguese texts.
AppLocalizations::Key rotulo(EnumUnidadeProducao unidade);

} // namespace EnumUnidadeProducaoOps
