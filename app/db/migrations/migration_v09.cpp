#include "db/migration.h"

const QStringList& migrationV9()
{
    static const QStringList statements{};
    return statements;
}
