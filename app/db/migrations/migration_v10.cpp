#include "db/migration.h"

const QStringList& migrationV10()
{
    static const QStringList statements{};
    return statements;
}
