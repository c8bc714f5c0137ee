#pragma once

#include "calibration/coleta.h"
#include "calibration/enum_tipo_calibracao.h"
#include "calibration/enum_tipo_porporcional_constante.h"
#include "calibration/velocidade.h"

#include <QMetaType>

#include <memory>
#include <optional>

// What the flow-meter constant page hands back: the constant and its type.
struct ConstanteEscolha {
    std::optional<double> constante;
    std::optional<EnumTipoPorporcionalConstante> tipo;
};

// The speed page hands back the very record it edited.
using VelocidadePtr = std::shared_ptr<Velocidade>;

Q_DECLARE_METATYPE(ConstanteEscolha)
Q_DECLARE_METATYPE(VelocidadePtr)
Q_DECLARE_METATYPE(EnumTipoCalibracao)
Q_DECLARE_METATYPE(ColetaPtr)
Q_DECLARE_METATYPE(ValorColetaPtr)
