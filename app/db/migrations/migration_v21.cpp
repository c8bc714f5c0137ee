/*
 * Adds nullable REAL column phBuffer to calagem; existing rows hold NULL.
 */
#include "db/migration.h"

const QStringList& migrationV21()
{
    static const QStringList statements{
        QStringLiteral("ALTER TABLE calagem ADD COLUMN phBuffer REAL"),
    };
    return statements;
}
