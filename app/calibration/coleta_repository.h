#pragma once

#include "calibration/coleta.h"
#include "db/record_list.h"

#include <QList>

#include <optional>

// The collections of sprayer calibrations (coleta), with their readings.
class ColetaRepository {
public:
    // The collections of one calibration, ascending id, each with its readings;
    // empty when it fails (logged).
    RecordList<ColetaPtr> selectByIdCalibracao(qint64 idCalibracao) const;
    // The collections of all these calibrations with their readings, in two
    // statements whatever their number, ascending id. Errors reach the caller.
    static RecordList<ColetaPtr> loadByIdsCalibracao(const QList<qint64>& idsCalibracao);

    // Removes a stored collection's readings and then its row, all or nothing
    // (each by id, so the change history records them). Without an id it does
    // nothing and answers true; a failure is logged and answered false.
    bool deleteColeta(std::optional<qint64> id) const;
};
