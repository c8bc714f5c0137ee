#include "db/migration.h"

const QStringList& migrationV12()
{
    static const QStringList statements{};
    return statements;
}
