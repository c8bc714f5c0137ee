/*
 * Reads and writes the seed marker columns on top of the shared stored columns.
 */
#include "common/seeded_record.h"

#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

void SeededRecord::readSeeded(const QVariantMap& row)
{
    // The shared columns are read first, and written first below.
    readStored(row);
    isDefault = readFlag(row, u"is_default"_s);
    i18nKey = readText(row, u"i18n_key"_s);
    baseCode = readText(row, u"base_code"_s);
}

void SeededRecord::writeSeeded(QVariantMap& row) const
{
    writeStored(row);
    row.insert(u"is_default"_s, flagValue(isDefault));
    row.insert(u"i18n_key"_s, textValue(i18nKey));
    row.insert(u"base_code"_s, textValue(baseCode));
}
