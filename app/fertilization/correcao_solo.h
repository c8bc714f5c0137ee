#pragma once

// The P2O5 and K2O (kg/ha) that raise the soil's P or K (mg/dm³ of the
// 0-20 cm layer) to a target content: the shortfall, never negative, × 2
// (mg/dm³ to kg/ha of the element) × the element-to-oxide factor. A
// difference that is not a number stays one.
namespace CorrecaoSolo {

inline constexpr double kFatorCamada = 2.0;
inline constexpr double kPparaP2O5 = 2.29136;
inline constexpr double kKparaK2O = 1.20458;

inline double falta(double desejado, double solo)
{
    const double d = desejado - solo;
    return d < 0 ? 0.0 : d;
}

inline double p2o5(double desejado, double solo) { return falta(desejado, solo) * kFatorCamada * kPparaP2O5; }
inline double k2o(double desejado, double solo) { return falta(desejado, solo) * kFatorCamada * kKparaK2O; }

} // namespace CorrecaoSolo
