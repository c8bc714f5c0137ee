#pragma once

#include "common/stored_record.h"

// A record of the two lime-spreader tables (snake-case shared columns; every
// save writes the change time as now).
class LimeSpreaderRecord : public StoredRecord {
public:
    // A new record: a fresh uuid, no id, no creation time yet.
    LimeSpreaderRecord();

    // Gives the record its creation time when it has none, so that the first
    // save and every later one write the same time.
    void marcarCriacao();
};
