#include "db/migration.h"

const QStringList& migrationV8()
{
    static const QStringList statements{};
    return statements;
}
