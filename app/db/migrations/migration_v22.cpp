#include "db/migration.h"

const QStringList& migrationV22()
{
    static const QStringList statements{};
    return statements;
}
