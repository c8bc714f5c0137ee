#pragma once

#include "calibration/calibracao.h"
#include "db/record_list.h"

#include <QList>

#include <optional>

// Sprayer calibrations with their collections and readings.
//
// Every call completes its statements before it returns, so saves of one
// calibration started one after another without waiting never interleave: a
// second save sees the ids the first wrote back and replaces its rows.
// Failures are logged and answered as false, nothing or an empty list.
class CalibracaoRepository {
public:
    // Writes the calibration, its collections and their readings (replacing
    // the rows of objects that have an id) and writes the row ids, idCalibracao
    // and idColeta back into the objects. All or nothing: on failure no row has
    // changed and the objects hold the ids they held before.
    bool save(Calibracao& calibracao) const;

    // Every calibration with its collections and readings, newest dataCriacao first.
    RecordList<CalibracaoPtr> getCalibracoes() const;
    // The same, or nothing when the read fails (logged), so a page can tell
    // a failure from an empty list.
    std::optional<RecordList<CalibracaoPtr>> loadCalibracoes() const;
    // The history's list, in the same order, without collections (its cards
    // show the kind and the last change): the one opened is read whole by
    // selectById. Nothing when the read fails (logged).
    std::optional<RecordList<CalibracaoPtr>> loadHistorico() const;

    // The calibration with this id, or null.
    CalibracaoPtr getById(qint64 id) const;
    // The same, whole, but a failed read throws (so a caller tells it from a
    // calibration that is gone).
    CalibracaoPtr selectById(qint64 id) const;

    // Removes the calibration, its collections and their readings, all or
    // nothing. Without an id it does nothing and answers true.
    bool deleteCalibracao(std::optional<qint64> id) const;
};
