#include "db/migration.h"

const QStringList& migrationV19()
{
    static const QStringList statements{};
    return statements;
}
