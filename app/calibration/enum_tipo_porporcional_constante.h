#pragma once

#include <QString>

#include <optional>

// How a flow meter's constant relates to the flow, stored in
// calibracao.tipoConstante by name.
enum class EnumTipoPorporcionalConstante {
    direta,  // the flow grows with the constant
    inversa, // the flow falls as the constant grows
};

namespace EnumTipoPorporcionalConstanteOps {

QString name(EnumTipoPorporcionalConstante value);
std::optional<EnumTipoPorporcionalConstante> fromName(const QString& name);

} // namespace EnumTipoPorporcionalConstanteOps
