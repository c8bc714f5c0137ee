#include "db/migration.h"

// Creates acesso_app; its uuid is neither required nor unique, and no column has a default.
const QStringList& migrationV13()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE acesso_app (id INTEGER PRIMARY KEY, uuid TEXT, ativo INTEGER, data TEXT, "
                       "dataCriacao TEXT, dataAlteracao TEXT)"),
    };
    return statements;
}
