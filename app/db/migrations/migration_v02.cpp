/*
 * Version 2 has an empty list, so it adds no statements.
 */
#include "db/migration.h"

const QStringList& migrationV2()
{
    static const QStringList statements{};
    return statements;
}
