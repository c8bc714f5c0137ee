/*
 * Rewrites the de and ate bounds of five groups of tb_nutriente_solo rows into contiguous bands,
 * each starting where the one before ends: 0 to 23.46, then 23.46 to 46.92, and so on to a last
 * band from 175.95 with ate NULL. Ids with no row are skipped.
 */
#include "db/migration.h"

const QStringList& migrationV10()
{
    static const QStringList statements{
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 0, ate = 23.46 WHERE id IN (44, 889, 909, 929, 949)"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 23.46, ate = 46.92 WHERE id IN (45, 890, 910, 930, 950)"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 46.92, ate = 82.11 WHERE id IN (46, 891, 911, 931, 951)"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 82.11, ate = 175.95 WHERE id IN (47, 892, 912, 932, 952)"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 175.95, ate = NULL WHERE id IN (48, 893, 913, 933, 953)"),
    };
    return statements;
}
