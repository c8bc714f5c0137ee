#pragma once

#include "calibration/valor_coleta.h"
#include "db/record_list.h"

#include <QList>

// The readings of sprayer collections (valor_coleta).
class ValorColetaRepository {
public:
    // The readings of one collection, ascending id; empty when it fails (logged).
    RecordList<ValorColetaPtr> selectByIdColeta(qint64 idColeta) const;
    // The readings of all these collections in one statement, ascending id.
    // Errors reach the caller.
    static RecordList<ValorColetaPtr> loadByIdsColeta(const QList<qint64>& idsColeta);
};
