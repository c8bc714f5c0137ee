#include "db/migration.h"

const QStringList& migrationV16()
{
    static const QStringList statements{};
    return statements;
}
