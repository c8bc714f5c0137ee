#pragma once

#include "calibration/sprayer_record.h"
#include "calibration/valor_coleta.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class Calibracao;

// One collection: a pass catching the output of some nozzles for a measured
// time. Pages and repositories share one object through ColetaPtr, and the
// readings through their own pointers, so an edit anywhere is seen everywhere.
class Coleta : public SprayerRecord {
public:
    std::optional<qint64> idCalibracao;
    QList<ValorColetaPtr> valores;

    // The mean rate in L/ha of the readings that have one; 0 when none has.
    double getVazaoAtualLHa(const Calibracao& calibracao) const;
    // The nozzle flows (L/min) of the readings that have one, in list order.
    QList<double> vazoesBicosLMin() const;
    // A copy holding copies of its readings (same ids and uuids): what a page
    // edits until its save puts it in the calibration.
    std::shared_ptr<Coleta> copia() const;

    // The row alone (the column ordem is never read or written); the
    // repository loads the readings.
    static Coleta fromMap(const QVariantMap& row);
    QVariantMap toMap() const;
};

using ColetaPtr = std::shared_ptr<Coleta>;
