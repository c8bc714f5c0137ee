/*
 * Creates tb_adubacao_pastagem_acre, which, unlike most tables here, has no uuid column and uses
 * snake_case names. Doses and soil readings default to 0 rather than NULL, while prem, teor_argila
 * and the three source ids default to NULL; renovacao starts at 1 and the other flags at 0.
 */
#include "db/migration.h"

const QStringList& migrationV23()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE tb_adubacao_pastagem_acre (id INTEGER PRIMARY KEY, id_analise INTEGER,"
                       " renovacao INTEGER DEFAULT 1, pasto_consorciado INTEGER DEFAULT 0, usar_prem INTEGER DEFAULT 0,"
                       " prem REAL DEFAULT NULL, teor_argila REAL DEFAULT NULL, dose_n REAL DEFAULT 0,"
                       " id_adubo_fonte_n INTEGER DEFAULT NULL, id_adubo_fonte_p INTEGER DEFAULT NULL,"
                       " id_adubo_fonte_k INTEGER DEFAULT NULL, prem_utilizado REAL DEFAULT 0, p_solo REAL DEFAULT 0,"
                       " k_solo REAL DEFAULT 0, dose_p2o5 REAL DEFAULT 0, dose_k2o REAL DEFAULT 0, dose_fonte_n REAL DEFAULT 0,"
                       " dose_fonte_p REAL DEFAULT 0, dose_fonte_k REAL DEFAULT 0, data_criacao TEXT, data_alteracao TEXT)"),
    };
    return statements;
}
