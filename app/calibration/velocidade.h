#pragma once

#include <QVariantMap>

#include <optional>

// The travel-speed measurement of a sprayer calibration: a known distance
// driven in a timed run. Kept in three columns of the calibration's own row.
class Velocidade {
public:
    double distancia = 50; // metres
    std::optional<double> tempo; // seconds
    std::optional<double> velocidade; // km/h

    // From a calibracao row: a NULL distance reads as 50.
    static Velocidade fromMap(const QVariantMap& row);
    // velocidade_distancia, velocidade_tempo, velocidade_velocidade.
    QVariantMap toMap() const;
};
