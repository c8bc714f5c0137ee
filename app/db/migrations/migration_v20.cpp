/*
 * Adds the same three tag columns to the owner, property, requester and field tables, tags one
 * shipped row in each by its fixed uuid, and fills the translation keys that version 19 left NULL
 * for default crops and simple fertilizers.
 */
#include "db/migration.h"

const QStringList& migrationV20()
{
    // The four uuid-keyed updates do nothing when no row has that uuid, and COALESCE keeps any key
    // or code already stored. The last two updates build keys from the id, so crop 27 gets
    // 'catalog.cultura.27'. They touch only rows that version 19 tagged with the matching code
    // prefix and whose key is still NULL.
    static const QStringList statements{
        QStringLiteral("ALTER TABLE tb_proprietario ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_proprietario ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_proprietario ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_propriedade ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_propriedade ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_propriedade ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_solicitante ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_solicitante ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_solicitante ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_campo ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_campo ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_campo ADD COLUMN base_code TEXT"),
        QStringLiteral("UPDATE tb_proprietario SET is_default = 1, i18n_key = COALESCE(i18n_key, 'default.owner'),"
                       " base_code = COALESCE(base_code, 'DEFAULT_OWNER') WHERE uuid = '1b3fae12-6151-4fbc-b413-0ed8a324a511'"),
        QStringLiteral("UPDATE tb_propriedade SET is_default = 1, i18n_key = COALESCE(i18n_key, 'default.property'),"
                       " base_code = COALESCE(base_code, 'DEFAULT_PROPERTY') WHERE uuid = 'd9aa4ad9-863e-4ac2-a258-67cf8cf1e4b0'"),
        QStringLiteral("UPDATE tb_solicitante SET is_default = 1, i18n_key = COALESCE(i18n_key, 'default.requester'),"
                       " base_code = COALESCE(base_code, 'DEFAULT_REQUESTER') WHERE uuid = '4edf1824-f37d-4463-a879-bfd8ee7b1e5c'"),
        QStringLiteral("UPDATE tb_campo SET is_default = 1, i18n_key = COALESCE(i18n_key, 'default.field.1'),"
                       " base_code = COALESCE(base_code, 'DEFAULT_FIELD_1') WHERE uuid = 'f34e1e49-f314-4001-ac1b-51fc9c2842d9'"),
        QStringLiteral("UPDATE tb_cultura SET i18n_key = 'catalog.cultura.' || id WHERE is_default = 1 AND base_code LIKE 'CULTURA_%' AND i18n_key IS NULL"),
        QStringLiteral("UPDATE tb_adubo_simples SET i18n_key = 'catalog.aduboSimples.' || id WHERE is_default = 1 AND base_code LIKE 'ADUBO_SIMPLES_%' AND i18n_key IS NULL"),
    };
    return statements;
}
