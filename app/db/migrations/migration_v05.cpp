#include "db/migration.h"

const QStringList& migrationV5()
{
    static const QStringList statements{};
    return statements;
}
