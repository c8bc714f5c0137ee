/*
 * Adds three tag columns, is_default, i18n_key and base_code, to nine catalog tables and then tags
 * the rows the application ships. Every ALTER comes before the UPDATEs that write its column, and
 * the UPDATEs cannot run without them. is_default is NOT NULL with a default of 0, which SQLite
 * requires when adding a NOT NULL column, so every existing row starts at 0 and only the rows
 * listed below become 1.
 */
#include "db/migration.h"

// Each ALTER expects its column to be absent, because SQLite rejects adding a column that already
// exists; the list therefore suits a database that has not yet reached this version.
const QStringList& migrationV19()
{
    // Most UPDATEs wrap the new value in COALESCE, so a key or code already set is kept and only
    // NULLs get filled. CASE picks the value per row: in tb_calcario the first uuid gets the
    // calcitico key, and because WHERE admits only two uuids, the ELSE branch covers just the
    // second. The id-keyed CASEs have no ELSE, but WHERE limits them to ids 1 to 3. Generated
    // codes join a prefix to the id, so unit id 7 gets 'UNIDADE_7'; those tables get no i18n_key
    // here.
    static const QStringList statements{
        QStringLiteral("ALTER TABLE tb_calcario ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_calcario ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_calcario ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_cultura ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_cultura ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_cultura ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_extrator ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_extrator ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_extrator ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_tipo_adubacao ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_tipo_adubacao ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_tipo_adubacao ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_tipo_adubo ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_tipo_adubo ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_tipo_adubo ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_nutriente ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_nutriente ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_nutriente ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_unidade ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_unidade ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_unidade ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_adubo_simples ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_adubo_simples ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_adubo_simples ADD COLUMN base_code TEXT"),
        QStringLiteral("ALTER TABLE tb_grupo_tabela_interpretacao ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE tb_grupo_tabela_interpretacao ADD COLUMN i18n_key TEXT"),
        QStringLiteral("ALTER TABLE tb_grupo_tabela_interpretacao ADD COLUMN base_code TEXT"),
        QStringLiteral("UPDATE tb_calcario SET is_default = 1, i18n_key = COALESCE(i18n_key,"
                       " CASE uuid WHEN '80d36ecb-1cec-4a6b-9fbc-104027be2b51' THEN 'catalog.calcario.calcitico' ELSE 'catalog.calcario.dolomitico' END),"
                       " base_code = COALESCE(base_code,"
                       " CASE uuid WHEN '80d36ecb-1cec-4a6b-9fbc-104027be2b51' THEN 'CALCARIO_CALCITICO' ELSE 'CALCARIO_DOLOMITICO' END) WHERE uuid IN ('80d36ecb-1cec-4a6b-9fbc-104027be2b51',"
                       " '9f4e413b-69b5-4a9e-8fc7-c1a04c9f3e0b')"),
        QStringLiteral("UPDATE tb_extrator SET is_default = 1, i18n_key = COALESCE(i18n_key,"
                       " CASE id WHEN 1 THEN 'catalog.extrator.mehlich1' WHEN 2 THEN 'catalog.extrator.mehlich3' WHEN 3 THEN 'catalog.extrator.resina' END),"
                       " base_code = COALESCE(base_code,"
                       " CASE id WHEN 1 THEN 'EXTRATOR_MEHLICH_1' WHEN 2 THEN 'EXTRATOR_MEHLICH_3' WHEN 3 THEN 'EXTRATOR_RESINA' END) WHERE id IN (1,"
                       " 2, 3)"),
        QStringLiteral("UPDATE tb_tipo_adubacao SET is_default = 1, i18n_key = COALESCE(i18n_key,"
                       " CASE id WHEN 1 THEN 'catalog.tipoAdubacao.correcao' WHEN 2 THEN 'catalog.tipoAdubacao.manutencao' WHEN 3 THEN 'catalog.tipoAdubacao.correcaoManutencao' END),"
                       " base_code = COALESCE(base_code,"
                       " CASE id WHEN 1 THEN 'TIPO_ADUBACAO_CORRECAO' WHEN 2 THEN 'TIPO_ADUBACAO_MANUTENCAO' WHEN 3 THEN 'TIPO_ADUBACAO_CORRECAO_MANUTENCAO' END) WHERE id IN (1,"
                       " 2, 3)"),
        QStringLiteral("UPDATE tb_tipo_adubo SET is_default = 1, i18n_key = COALESCE(i18n_key,"
                       " CASE id WHEN 1 THEN 'catalog.tipoAdubo.formulado' WHEN 2 THEN 'catalog.tipoAdubo.simplesMineral' WHEN 3 THEN 'catalog.tipoAdubo.simplesOrganico' END),"
                       " base_code = COALESCE(base_code,"
                       " CASE id WHEN 1 THEN 'TIPO_ADUBO_FORMULADO' WHEN 2 THEN 'TIPO_ADUBO_SIMPLES_MINERAL' WHEN 3 THEN 'TIPO_ADUBO_SIMPLES_ORGANICO' END) WHERE id IN (1,"
                       " 2, 3)"),
        QStringLiteral("UPDATE tb_nutriente SET is_default = 1, i18n_key = COALESCE(i18n_key,"
                       " CASE id WHEN 1 THEN 'catalog.nutriente.n' WHEN 2 THEN 'catalog.nutriente.p' WHEN 3 THEN 'catalog.nutriente.k' END),"
                       " base_code = COALESCE(base_code,"
                       " CASE id WHEN 1 THEN 'NUTRIENTE_N' WHEN 2 THEN 'NUTRIENTE_P' WHEN 3 THEN 'NUTRIENTE_K' END) WHERE id IN (1, 2,"
                       " 3)"),
        QStringLiteral("UPDATE tb_unidade SET is_default = 1, base_code = COALESCE(base_code,"
                       " 'UNIDADE_' || id) WHERE id BETWEEN 1 AND 26"),
        QStringLiteral("UPDATE tb_cultura SET is_default = 1, base_code = COALESCE(base_code,"
                       " 'CULTURA_' || id) WHERE id BETWEEN 1 AND 28 OR uuid = 'acffc3f5-d7f6-4796-9f09-155d3b8a87a3'"),
        QStringLiteral("UPDATE tb_adubo_simples SET is_default = 1, base_code = COALESCE(base_code,"
                       " 'ADUBO_SIMPLES_' || id) WHERE id BETWEEN 1 AND 26"),
        QStringLiteral("UPDATE tb_grupo_tabela_interpretacao SET is_default = 1,"
                       " base_code = CASE WHEN id = 1 THEN 'GRUPO_INTERPRETACAO_PARANA' WHEN id = 2 THEN 'GRUPO_INTERPRETACAO_CERRADO' WHEN id = 3 THEN 'GRUPO_INTERPRETACAO_RIO_GRANDE_DO_SUL' ELSE 'GRUPO_INTERPRETACAO_SAO_PAULO' END WHERE id IN (1,"
                       " 2, 3, 4) OR uuid = 'c3fa14a2-2ca2-4b78-ac43-62eae7835fd6'"),
    };
    // The group update sets base_code without COALESCE, so a code already present is replaced. Its
    // ELSE branch gives the São Paulo code to id 4 and also to the row with the listed uuid,
    // whatever that row's id is. Crops are tagged by id range 1 to 28 plus the uuid from version
    // 16, whose id is assigned at insert. Groups get no i18n_key either; version 20 later fills
    // the keys for crops and simple fertilizers.
    return statements;
}
