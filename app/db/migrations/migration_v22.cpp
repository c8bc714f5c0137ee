/*
 * Adds usaBufferCalibrationKey to calagem, then sets it for rows of tipo 'USA_BUFFER_PH'; the
 * update needs that column, and other rows keep NULL.
 */
#include "db/migration.h"

const QStringList& migrationV22()
{
    static const QStringList statements{
        QStringLiteral("ALTER TABLE calagem ADD COLUMN usaBufferCalibrationKey TEXT"),
        QStringLiteral("UPDATE calagem SET usaBufferCalibrationKey = 'us_sikora_osu_2025' WHERE tipo = 'USA_BUFFER_PH'"),
    };
    return statements;
}
