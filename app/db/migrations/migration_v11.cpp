#include "db/migration.h"

const QStringList& migrationV11()
{
    static const QStringList statements{};
    return statements;
}
