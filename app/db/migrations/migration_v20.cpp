#include "db/migration.h"

const QStringList& migrationV20()
{
    static const QStringList statements{};
    return statements;
}
