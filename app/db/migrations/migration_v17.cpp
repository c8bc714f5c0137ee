/*
 * Returns an empty list, so this version has no statements to run.
 */
#include "db/migration.h"

const QStringList& migrationV17()
{
    static const QStringList statements{};
    return statements;
}
