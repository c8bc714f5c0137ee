/*
 * Creates tb_gessagem with an integer id, a required unique uuid, and nullable columns for the
 * method and analysis ids, clay content, the v1, v2, ctc, ctcE and ca values, and text timestamps.
 */
#include "db/migration.h"

const QStringList& migrationV6()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE tb_gessagem (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL,"
                       " idMetodoGessagem INTEGER DEFAULT NULL, idAnalise INTEGER DEFAULT NULL, teorArgila REAL DEFAULT NULL,"
                       " v1 REAL DEFAULT NULL, v2 REAL DEFAULT NULL, ctc REAL DEFAULT NULL, ctcE REAL DEFAULT NULL,"
                       " ca REAL DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
    };
    return statements;
}
