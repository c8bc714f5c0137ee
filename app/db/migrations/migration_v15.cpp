/*
 * Creates historico_banco_dados with free-text tabela, operacao and data columns.
 */
#include "db/migration.h"

const QStringList& migrationV15()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE historico_banco_dados (id INTEGER PRIMARY KEY, tabela TEXT, operacao TEXT, data TEXT)"),
    };
    return statements;
}
