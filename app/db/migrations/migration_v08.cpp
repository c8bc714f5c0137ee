/*
 * Adds column teorArgila to tb_analise; existing rows read NULL in it.
 */
#include "db/migration.h"

const QStringList& migrationV8()
{
    static const QStringList statements{
        QStringLiteral("ALTER TABLE tb_analise ADD COLUMN teorArgila NUMBER"),
    };
    return statements;
}
