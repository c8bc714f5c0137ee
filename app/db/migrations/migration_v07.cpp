/*
 * Creates tb_profissional and seeds its single row at id 1 with a fixed uuid. The three flag
 * columns default to 0, the insert sets exibirAviso to 1, and every text column stays NULL. The
 * insert needs the table made by the statement before it.
 */
#include "db/migration.h"

const QStringList& migrationV7()
{
    static const QStringList statements{
        QStringLiteral("CREATE TABLE tb_profissional (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE NOT NULL,"
                       " personalizarRelatorio INTEGER DEFAULT 0, exibirAviso INTEGER DEFAULT 0, exibirAssinatura INTEGER DEFAULT 0,"
                       " nome TEXT DEFAULT NULL, nomeEmpresa TEXT DEFAULT NULL, cnpj TEXT DEFAULT NULL, formacao TEXT DEFAULT NULL,"
                       " registro TEXT DEFAULT NULL, data_criacao TEXT DEFAULT NULL, data_alteracao TEXT DEFAULT NULL)"),
        QStringLiteral("INSERT INTO tb_profissional (id, uuid, personalizarRelatorio, exibirAviso, exibirAssinatura) VALUES (1,"
                       " '431cf0b9-03ab-4b7b-8835-8b2995b5316e', 0, 1, 0)"),
    };
    return statements;
}
