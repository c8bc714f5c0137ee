/*
 * Keeps distance, time and speed consistent with one another. Each setter stores its value. When
 * that value and one of the other two are positive finite numbers, the setter recomputes the third
 * field and reports which one changed. The 3.6 factor converts metres per second to km/h.
 */
#include "calibration/speed_cascade.h"

#include <cmath>

namespace SpeedCascade {
namespace {

// Positive and finite; zero, negatives, NaN and infinities all count as unset.
bool set(double value)
{
    return value > 0 && std::isfinite(value);
}
bool set(const std::optional<double>& value)
{
    return value && set(*value);
}

// A result that is not a finite number (absurd inputs) leaves the field alone.
std::optional<Field> store(std::optional<double>& target, double value, Field field)
{
    if (!std::isfinite(value))
        return std::nullopt;
    target = value;
    return field;
}

std::optional<Field> calculaVelocidade(Velocidade& v)
{
    if (!set(v.distancia) || !set(v.tempo))
        return std::nullopt;
    // Example: 100 m in 20 s gives 100 / 20 * 3.6 = 18 km/h.
    return store(v.velocidade, v.distancia / *v.tempo * 3.6, Field::velocidade);
}

std::optional<Field> calculaTempo(Velocidade& v)
{
    if (!set(v.distancia) || !set(v.velocidade))
        return std::nullopt;
    return store(v.tempo, v.distancia / (*v.velocidade / 3.6), Field::tempo);
}

std::optional<Field> calculaDistancia(Velocidade& v)
{
    if (!set(v.velocidade) || !set(v.tempo))
        return std::nullopt;
    // distancia is a plain double rather than an optional, so store() cannot take it and the
    // finiteness check is repeated here.
    const double distancia = *v.velocidade / 3.6 * *v.tempo;
    if (!std::isfinite(distancia))
        return std::nullopt;
    v.distancia = distancia;
    return Field::distancia;
}

} // namespace

std::optional<Field> setDistancia(Velocidade& v, double value)
{
    v.distancia = value;
    // The value is stored even when it counts as unset, so a bad entry still replaces the old one.
    // With time set, speed is recomputed; otherwise time is derived from speed.
    if (!set(v.distancia))
        return std::nullopt;
    if (set(v.tempo))
        return calculaVelocidade(v);
    if (set(v.velocidade))
        return calculaTempo(v);
    return std::nullopt;
}

std::optional<Field> setTempo(Velocidade& v, double value)
{
    v.tempo = value;
    // With distance set, speed is recomputed; otherwise distance is derived from speed.
    if (!set(value))
        return std::nullopt;
    if (set(v.distancia))
        return calculaVelocidade(v);
    if (set(v.velocidade))
        return calculaDistancia(v);
    return std::nullopt;
}

std::optional<Field> setVelocidade(Velocidade& v, double value)
{
    v.velocidade = value;
    // With distance set, time is recomputed; otherwise distance is derived from time.
    if (!set(value))
        return std::nullopt;
    if (set(v.distancia))
        return calculaTempo(v);
    if (set(v.tempo))
        return calculaDistancia(v);
    return std::nullopt;
}

} // namespace SpeedCascade
