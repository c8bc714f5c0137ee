#include "db/migration.h"

const QStringList& migrationV7()
{
    static const QStringList statements{};
    return statements;
}
