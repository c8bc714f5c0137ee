#include "db/migration.h"

// Creates calagem with no constraints or defaults beyond the integer primary key, so uuid may be
// missing or repeated. Versions 21 and 22 later add columns to it.
const QStringList& migrationV12()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE calagem (id INTEGER PRIMARY KEY, uuid TEXT, ativo INTEGER, tipo TEXT, idAnalise INTEGER,"
                       " idCalcitico INTEGER, qtdCalcitico REAL, idDolomitico INTEGER, qtdDolomitico REAL, idAduboPotassio INTEGER,"
                       " qtdAduboPotassio REAL, ca REAL, mg REAL, k REAL, v REAL, phFinal REAL, cultura TEXT, dataCriacao TEXT,"
                       " dataAlteracao TEXT)"),
    };
    return statements;
}
