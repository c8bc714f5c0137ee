#pragma once

#include "calibration/sprayer_record.h"

#include <QHashFunctions>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class Calibracao;

// The reading of one nozzle in one collection: the volume caught in a timed
// run. Pages and repositories share one object through ValorColetaPtr.
class ValorColeta : public SprayerRecord {
public:
    explicit ValorColeta(int numeroBico = 0, std::optional<double> quantidade = std::nullopt,
                         std::optional<double> tempo = std::nullopt);

    int numeroBico = 0; // the nozzle slot, from 1
    std::optional<qint64> idColeta;
    std::optional<double> quantidade; // millilitres
    std::optional<double> tempo; // seconds

    // The nozzle's flow in L/min times n nozzles; nothing unless both the
    // volume and the time are above zero.
    std::optional<double> getVazaoTotalLMin(int n) const;
    // The flow of this one nozzle, L/min.
    std::optional<double> vazaoBicoLMin() const { return getVazaoTotalLMin(1); }
    // The rate in L/ha the whole boom would apply if every nozzle gave this
    // reading's flow; nothing without nozzles, flow, speed or band.
    std::optional<double> getVazaoLitrosHectare(const Calibracao& calibracao) const;

    static ValorColeta fromMap(const QVariantMap& row);
    QVariantMap toMap() const;

    // Two readings of the same nozzle are the same reading, whatever they hold.
    bool operator==(const ValorColeta& other) const { return numeroBico == other.numeroBico; }
};

inline size_t qHash(const ValorColeta& valor, size_t seed = 0) noexcept
{
    return 629 + qHash(valor.numeroBico, seed);
}

using ValorColetaPtr = std::shared_ptr<ValorColeta>;
