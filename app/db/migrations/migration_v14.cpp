#include "db/migration.h"

const QStringList& migrationV14()
{
    static const QStringList statements{};
    return statements;
}
