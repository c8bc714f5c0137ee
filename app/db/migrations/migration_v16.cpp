/*
 * Adds one crop with a fixed uuid and no explicit id, so the database assigns it; version 19 picks
 * this row out by its uuid rather than by id.
 */
#include "db/migration.h"

const QStringList& migrationV16()
{
    static const QStringList statements{
        QStringLiteral("INSERT INTO tb_cultura (uuid, nome, nome_cientifico, data_criacao, data_alteracao) VALUES "
                       "('acffc3f5-d7f6-4796-9f09-155d3b8a87a3', 'Amoreira', 'Morus alba', '2025-08-27T12:00:00.0000', '2025-08-27T12:00:00.0000')"),
    };
    return statements;
}
