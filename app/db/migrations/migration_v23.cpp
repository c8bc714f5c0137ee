#include "db/migration.h"

const QStringList& migrationV23()
{
    static const QStringList statements{};
    return statements;
}
