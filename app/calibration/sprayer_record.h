#pragma once

#include "common/stored_record.h"

// A record of the three sprayer tables: their shared columns are camel case
// (dataCriacao, dataAlteracao), and the change time is written as the record
// holds it (nothing in the sprayer pages moves it after creation).
class SprayerRecord : public StoredRecord {
public:
    // A new record: a fresh uuid, both times now. Its rows are read and
    // written with StoredColumns::camelCaseHeld().
    SprayerRecord();
};
