#include "db/migration.h"

const QStringList& migrationV4()
{
    static const QStringList statements{};
    return statements;
}
