#pragma once

#include "calibration/velocidade.h"

#include <optional>

// The travel-speed measurement keeps distance (m), time (s) and speed (km/h)
// consistent: any two give the third. The distance is the anchor: with a
// distance, a typed time gives the speed and a typed speed gives the time;
// the distance is computed only when it is not set. "Set" means above zero;
// an absent time or speed counts as 0. The field being typed is never
// recomputed. Every value is written straight into the record.
namespace SpeedCascade {

enum class Field { distancia, tempo, velocidade };

// Each stores the typed value and answers the field it recomputed, if any.
std::optional<Field> setDistancia(Velocidade& v, double value);
std::optional<Field> setTempo(Velocidade& v, double value);
std::optional<Field> setVelocidade(Velocidade& v, double value);

} // namespace SpeedCascade
