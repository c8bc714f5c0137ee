/*
 * Builds, on its first call, the statement list of schema version 4, which fresh files and
 * upgrades from version 3 or lower both run. It adds crop row 26 with two export rows and moves
 * the five value bands of interpretation tables 4, 49, 51, 53 and 55 in tb_nutriente_solo. It also
 * seeds crop interpretation tables 32 and 33 with nutrient tables 60–63, levels 288–306, classes
 * 204–213 and bands 1010–1057. Order matters: each of the four guarded inserts counts rows that an
 * earlier statement should have written, so moved ahead of it, it would insert nothing.
 */
#include "db/migration.h"

// The rows of the coffee and Cerrado cotton tables attach to their parents only
// when those are the seed's own rows (found by id and uuid): when a user's row
// already holds one of the seed's ids, the dependent rows are left out rather
// than hung under the user's table.
const QStringList& migrationV4()
{
    // Each entry is one SQLite statement, so a multi-row insert keeps all its rows or none. A
    // taken id or uuid fails with a UNIQUE error, which the runner skips as already there. If
    // another row holds id 32 or 33, the count of 2 fails and nothing from nutrient table 60 down
    // is added. Each UPDATE matches one old band (0–0.5, 0.51–1.0, 1.01–2, 2.01–3.0, 3.01 and up),
    // and no new pair equals an old one, so a second run changes nothing; for example, a row at
    // 1.01–2 becomes 4.69–8.21.
    static const QStringList statements{
        QStringLiteral("INSERT INTO tb_cultura (id, uuid, nome, nome_cientifico, data_criacao, data_alteracao) VALUES "
                       "(26, 'e273a8af-ae00-406f-893d-d1a6fb2f195d', 'Café', 'Coffea arabica', '2023-05-20T12:00:00.0000', '2023-05-20T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_cultura_exportacao (uuid, id_cultura, vN, uN, vP, uP, vK, uK, vCa, uCa, vMg, uMg, vS, uS, vB, uB, vFe, uFe, vMn, uMn, vCu, uCu, vZn, uZn, vMo, uMo, data_criacao, data_alteracao) VALUES "
                       "('bb1e07b2-adb4-485c-92a8-574e62503577', 26, 103.33, 'kg/t', 10, 'kg/t', 98.33, 'kg/t', NULL, 'kg/t', NULL, 'kg/t', NULL, 'kg/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', '2023-09-19T12:00:00.0000', '2023-07-19T12:00:00.0000'),"
                       "('51f449b9-3880-4973-b86a-56259ba47f88', 5, 34, 'kg/t', 12, 'kg/t', 22, 'kg/t', 3, 'kg/t', 8, 'kg/t', 3, 'kg/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', NULL, 'g/t', '2023-09-19T12:00:00.0000', '2023-07-19T12:00:00.0000')"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 0, ate = 2.35 WHERE id_nutriente_tabela_interpretacao IN (4, 49, 51, 53,"
                       " 55) AND de = 0 AND ate = 0.5"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 2.35, ate = 4.69 WHERE id_nutriente_tabela_interpretacao IN (4, 49, 51, 53,"
                       " 55) AND de = 0.51 AND ate = 1.0"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 4.69, ate = 8.21 WHERE id_nutriente_tabela_interpretacao IN (4, 49, 51, 53,"
                       " 55) AND de = 1.01 AND ate = 2"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 8.21, ate = 17.6 WHERE id_nutriente_tabela_interpretacao IN (4, 49, 51, 53,"
                       " 55) AND de = 2.01 AND ate = 3.0"),
        QStringLiteral("UPDATE tb_nutriente_solo SET de = 17.6, ate = NULL WHERE id_nutriente_tabela_interpretacao IN (4, 49, 51, 53,"
                       " 55) AND de = 3.01 AND ate IS NULL"),
        QStringLiteral("INSERT INTO tb_cultura_tabela_interpretacao (id, uuid, id_grupo_tabela_interpretacao, id_cultura, descricao, data_criacao, data_alteracao) VALUES "
                       "(32, '8f4575fa-44a5-45cc-bf31-811d7a65e5ad', 1, 26, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(33, '8a5593ec-3b00-481b-bed5-bf5ab452a4fd', 2, 5, 'Embrapa', '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000')"),
        QStringLiteral("INSERT INTO tb_nutriente_tabela_interpretacao (id, uuid, id_cultura_tabela_interpretacao, id_nutriente, id_unidade, id_extrator, data_criacao, data_alteracao) SELECT * FROM (VALUES "
                       "(60, '890140e6-e751-4411-a56c-81d64cbeb764', 32, 2, 1, 1, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(61, 'b79d4128-e948-4373-a98b-49def48eec7f', 32, 3, NULL, 1, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(62, 'ba553f3b-5a8d-4a03-9acd-b6eca4aa287d', 33, 2, 1, 1, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(63, '061a2ea3-5474-4192-9e05-70149be9b4a7', 33, 3, 1, 1, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000')) WHERE (SELECT count(*) FROM tb_cultura_tabela_interpretacao WHERE (id = 32 AND uuid = '8f4575fa-44a5-45cc-bf31-811d7a65e5ad') OR (id = 33 AND uuid = '8a5593ec-3b00-481b-bed5-bf5ab452a4fd')) = 2"),
        QStringLiteral("INSERT INTO tb_nivel_solo (id, ordem, id_nutriente_tabela_interpretacao, nivel_critico, nivel) SELECT * FROM (VALUES "
                       "(288, 1, 60, 0, 'Muito baixo'),"
                       "(289, 2, 60, 0, 'Baixo'),"
                       "(290, 3, 60, 0, 'Médio'),"
                       "(291, 4, 60, 1, 'Alto'),"
                       "(292, 5, 60, 0, 'Muito alto'),"
                       "(293, 1, 61, 0, 'Muito baixo'),"
                       "(294, 2, 61, 0, 'Baixo'),"
                       "(295, 3, 61, 0, 'Médio'),"
                       "(296, 4, 61, 1, 'Alto'),"
                       "(297, 5, 61, 0, 'Muito alto'),"
                       "(298, 1, 62, 0, 'Muito Baixo'),"
                       "(299, 2, 62, 0, 'Baixo'),"
                       "(300, 3, 62, 0, 'Médio'),"
                       "(301, 4, 62, 1, 'Adequado'),"
                       "(302, 5, 62, 0, 'Alto'),"
                       "(303, 1, 63, 0, 'Muito Baixo'),"
                       "(304, 2, 63, 0, 'Médio'),"
                       "(305, 3, 63, 1, 'Adequado'),"
                       "(306, 4, 63, 0, 'Alto')) WHERE (SELECT count(*) FROM tb_nutriente_tabela_interpretacao WHERE (id = 60 AND uuid = '890140e6-e751-4411-a56c-81d64cbeb764') OR (id = 61 AND uuid = 'b79d4128-e948-4373-a98b-49def48eec7f') OR (id = 62 AND uuid = 'ba553f3b-5a8d-4a03-9acd-b6eca4aa287d') OR (id = 63 AND uuid = '061a2ea3-5474-4192-9e05-70149be9b4a7')) = 4"),
        QStringLiteral("INSERT INTO tb_teor_solo (id, ordem, id_nutriente_tabela_interpretacao, classe, min, max) SELECT * FROM (VALUES "
                       "(204, 1, 60, 'ARGILA', 0, 25),"
                       "(205, 2, 60, 'ARGILA', 25.1, 40),"
                       "(206, 3, 60, 'ARGILA', 40.1, NULL),"
                       "(207, 1, 61, 'UNICO', 0, NULL),"
                       "(208, 1, 62, 'ARGILA', 0, 15),"
                       "(209, 2, 62, 'ARGILA', 16, 35),"
                       "(210, 3, 62, 'ARGILA', 36, 60),"
                       "(211, 4, 62, 'ARGILA', 60, NULL),"
                       "(212, 1, 63, 'CTC', 0, 4),"
                       "(213, 2, 63, 'CTC', 4, NULL)) WHERE (SELECT count(*) FROM tb_nutriente_tabela_interpretacao WHERE (id = 60 AND uuid = '890140e6-e751-4411-a56c-81d64cbeb764') OR (id = 61 AND uuid = 'b79d4128-e948-4373-a98b-49def48eec7f') OR (id = 62 AND uuid = 'ba553f3b-5a8d-4a03-9acd-b6eca4aa287d') OR (id = 63 AND uuid = '061a2ea3-5474-4192-9e05-70149be9b4a7')) = 4"),
        QStringLiteral("INSERT INTO tb_nutriente_solo (id, uuid, id_nutriente_tabela_interpretacao, id_nivel_solo, id_teor_solo, de, ate, qtd, data_criacao, data_alteracao) SELECT * FROM (VALUES "
                       "(1010, '4b44fdd9-5ef5-478a-90cc-455d5c99ba09', 60, 288, 204, 0, 5.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1011, '48b863aa-2a02-4564-9a44-e7557ac681f9', 60, 289, 204, 6, 12.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1012, '9b7e5daa-dcec-4320-9f00-34ee340b7a59', 60, 290, 204, 13, 18.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1013, '0c0568c0-5fa7-42c7-bba5-85bc0416b102', 60, 291, 204, 19, 24, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1014, '801b537d-6968-40ca-8d85-8992be176ad3', 60, 292, 204, 24.01, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1015, '981b4a18-86cd-4a81-944c-fe9d67021df5', 60, 288, 205, 0, 3.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1016, '51cee800-d535-43c8-a85b-1e540694d839', 60, 289, 205, 4, 8.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1017, '8957ac55-e770-4fc5-b660-720a5db3cacc', 60, 290, 205, 9, 12.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1018, 'e92e4e9b-6075-43e0-823b-1be378a7d838', 60, 291, 205, 13, 18, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1019, 'adb81311-b6c1-42b8-9750-a27c8a737013', 60, 292, 205, 18.01, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1020, '5ff3a3ad-86a8-4ac5-9a7b-ebe6ddea32ef', 60, 288, 206, 0, 2.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1021, 'ab410f4e-a5ce-4b4c-adc1-0c6c17736eeb', 60, 289, 206, 3, 6.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1022, '41e326f1-eefc-41f1-9604-d863f76f0abe', 60, 290, 206, 7, 9.99, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1023, '4ed774e7-458b-4798-99f3-b319b35564e4', 60, 291, 206, 10, 12, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1024, 'bc8dbd55-0bf2-425f-950a-363394b77d7f', 60, 292, 206, 12.01, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1025, '5839f335-c4dc-4489-b377-eddac626d94a', 61, 293, 207, 0, 5.87, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1026, 'b84d33d9-5cbd-4cd2-b39f-a2aee39f1508', 61, 294, 207, 5.87, 11.73, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1027, '9ace4560-f72a-4aa4-8884-66686d843fe9', 61, 295, 207, 11.73, 17.6, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1028, 'a2e5e7b1-7fb8-4af0-89c2-b469b26cb219', 61, 296, 207, 17.6, 46.92, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1029, 'acdc8655-a14a-4195-9c9f-fb3679593249', 61, 297, 207, 46.92, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1030, 'a6dfbf35-9137-4ede-8006-be77d11fdbc5', 62, 298, 208, 0, 6, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1031, 'dc67d2d1-2f31-4fb4-899e-6eefad8b4ff0', 62, 299, 208, 6.1, 12, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1032, 'fff58353-b10a-4a0a-9e45-cc18627e4598', 62, 300, 208, 12.1, 18, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1033, '6d5a9c45-2977-43e1-89ee-3f6cf384f301', 62, 301, 208, 18.1, 25, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1034, 'a574fb0b-abef-4bb8-b379-7286462ea8fd', 62, 302, 208, 25, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1035, '1c91e362-2381-4d78-9a22-95496647a0e2', 62, 298, 209, 0, 5, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1036, 'be148ea4-0aa3-4360-96da-16a7ff0c4931', 62, 299, 209, 5.1, 10, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1037, '9ff6e5c6-2a17-4c58-a7a5-a0059775b3cc', 62, 300, 209, 10.1, 15, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1038, '482b69c4-267a-4da1-95fb-7c6af6404508', 62, 301, 209, 15.1, 20, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1039, 'e5386a6a-e4b3-4e03-a260-70fbd7aea101', 62, 302, 209, 20, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1040, 'c70bee73-3296-4c4c-8255-7d45bda59114', 62, 298, 210, 0, 3, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1041, '4b1e590c-e71f-412f-9cf0-6a21d6a905fd', 62, 299, 210, 3.1, 5, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1042, '19ec40ea-9a88-4889-b0ba-59101f49f1ca', 62, 300, 210, 5.1, 8, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1043, 'd77a6907-9800-43d1-bd9c-0a0ed1f3b2bd', 62, 301, 210, 8.1, 12, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1044, '326da90b-dd0d-4c42-814e-f8f60ee81030', 62, 302, 210, 12, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1045, 'b2e8fe3f-1d52-4ea2-a0e7-0664d5a923cf', 62, 298, 211, 0, 2, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1046, '1dc12366-afc8-4de3-82be-d9ae4513e6d4', 62, 299, 211, 2.1, 3, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1047, '221aea47-35c0-499e-9fc1-3944f7363cb1', 62, 300, 211, 3.1, 4, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1048, '83e0020d-f416-413f-a10d-4ffcffcf9626', 62, 301, 211, 4.1, 6, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1049, '89123c0d-88fd-47e4-b754-e74a72163be8', 62, 302, 211, 6, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1050, 'fbb513cd-1fc8-4bed-bf80-87e9f85e70ab', 63, 303, 212, 0, 15, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1051, '9ca30f73-72af-42e8-8e86-8cf90d8e737e', 63, 304, 212, 16, 30, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1052, '1c0182cb-0a7f-4a91-8708-5a9fb8797d04', 63, 305, 212, 31, 40, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1053, '9b33d535-3df2-4bbe-a050-ecf03360467d', 63, 306, 212, 40, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1054, '598a8f6d-451d-4709-9545-b88d73f9a58b', 63, 303, 213, 0, 25, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1055, '04c7bd4d-ad55-411e-a9f0-9723b70b6b71', 63, 304, 213, 26, 50, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1056, '962ae614-54ac-42c8-8834-796cf688dac1', 63, 305, 213, 51, 80, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000'),"
                       "(1057, '9bfc2726-5c1f-4c82-b6a1-54ff12fdf97a', 63, 306, 213, 80, NULL, NULL, '2023-09-19T12:00:00.0000', '2023-09-19T12:00:00.0000')) WHERE (SELECT count(*) FROM tb_nutriente_tabela_interpretacao WHERE (id = 60 AND uuid = '890140e6-e751-4411-a56c-81d64cbeb764') OR (id = 61 AND uuid = 'b79d4128-e948-4373-a98b-49def48eec7f') OR (id = 62 AND uuid = 'ba553f3b-5a8d-4a03-9acd-b6eca4aa287d') OR (id = 63 AND uuid = '061a2ea3-5474-4192-9e05-70149be9b4a7')) = 4 AND (SELECT count(*) FROM tb_nivel_solo WHERE id BETWEEN 288 AND 306 AND id_nutriente_tabela_interpretacao BETWEEN 60 AND 63) = 19 AND (SELECT count(*) FROM tb_teor_solo WHERE id BETWEEN 204 AND 213 AND id_nutriente_tabela_interpretacao BETWEEN 60 AND 63) = 10"),
    };
    // Worked band: under nutrient table 60 and class row 204, the value 15 falls in 13–18.99 (row
    // 1012, level 290); under class row 205 it falls in 13–18 (row 1018, level 291). The returned
    // reference stays valid until the program exits, and Migration::list(4) hands it out.
    return statements;
}
