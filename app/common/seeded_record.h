#pragma once

#include "common/stored_record.h"

// A stored record of a table the database seeds: besides the shared columns
// it carries the seed markers, is_default, i18n_key and base_code (the code
// a seeded row is known by, whatever its display name).
class SeededRecord : public StoredRecord {
public:
    bool isDefault = false;
    QString i18nKey;
    QString baseCode;

    // The shared columns and the seed markers.
    void readSeeded(const QVariantMap& row);
    void writeSeeded(QVariantMap& row) const;
};
