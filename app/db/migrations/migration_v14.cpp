/*
 * Renames crop 'Beringela' to 'Berinjela'; without such a row nothing changes.
 */
#include "db/migration.h"

const QStringList& migrationV14()
{
    static const QStringList statements{
        QStringLiteral("UPDATE tb_cultura SET nome = 'Berinjela' WHERE nome = 'Beringela'"),
    };
    return statements;
}
