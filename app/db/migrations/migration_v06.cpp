#include "db/migration.h"

const QStringList& migrationV6()
{
    static const QStringList statements{};
    return statements;
}
