#include "db/migration.h"

const QStringList& migrationV21()
{
    static const QStringList statements{};
    return statements;
}
