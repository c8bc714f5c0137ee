/*
 * Version 3 has an empty list, so it adds no statements.
 */
#include "db/migration.h"

const QStringList& migrationV3()
{
    static const QStringList statements{};
    return statements;
}
