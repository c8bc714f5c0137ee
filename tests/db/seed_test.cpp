/*
 * Checks the rows a new database file holds once the migrations reach version 23, and the São
 * Paulo seed that fills interpretation tables on top of them. Most tests open a fresh fixture
 * database and compare counts, ids, tags and texts with literal values or with the tables and
 * matrices that InterpretationExpectations provides. The São Paulo tests also call
 * ObjetcMigration1 directly. They check its five seed lists, that a second run changes nothing,
 * and how it treats a group already stored under its uuid. The VersionLists test records the state
 * just before the seed, and the counts there are the ones the seed builds on.
 */
#include "common/iso_date.h"
#include "db/objetc_migration1.h"
#include "db/migration_runner.h"
#include "db/sqlite_database.h"

#include "support/db_fixtures.h"
#include "support/interpretation_expectations.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace InterpretationExpectations;

namespace {

// Runs the filter as a parameterised query and gives back the single matching row. With zero or
// several matches it returns an empty map, so tests read isEmpty() as "no such row" and a
// duplicate also fails any value check.
QVariantMap rowOf(Database& db, const QString& table, const QString& where, const QVariantList& args = {})
{
    const auto rows = db.query(u"SELECT * FROM %1 WHERE %2"_s.arg(table, where), args);
    return rows.size() == 1 ? rows.first() : QVariantMap{};
}

// Builds every integer expectation from a qint64, so int ids taken from cases and loops become
// variants of one type before they are compared with stored columns.
QVariant integer(qint64 value) { return QVariant(value); }

// Gives each test its own temporary database. Members are initialised in declaration order, so
// temp must stay above db, because db binds to the reference that temp.open() returns.
class NewFileTest : public ::testing::Test {
protected:
    TempDatabase temp;
    Database& db = temp.open();
};

} // namespace

// Builds the file step by step through the version lists instead of using the fixture. No
// exception may be logged on the way, and the seed must run exactly once.
TEST(Creation, EveryStatementOfANewFileSucceeds)
{
    // The creation the version lists make (a fresh start copies its image).
    QTemporaryDir dir;
    LogCapture log;
    Database db(dir.filePath(u"new.db"_s));
    MigrationRunner::bringToVersion(db, 23);
    EXPECT_EQ(db.userVersion(), 23);
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0) << log.all().toStdString();
    EXPECT_EQ(seedRuns(log), 1);
}

TEST_F(NewFileTest, HoldsExactlyTheSeedRows)
{
    // Expected row counts for the seeded tables. The interpretation totals are the version-23
    // counts plus the São Paulo seed, for example 306 + 14 × 5 = 376 classes and 213 + 14 = 227
    // ranges.
    const QList<std::pair<const char*, qint64>> counts{
        {"tb_proprietario", 1},     {"tb_propriedade", 1},        {"tb_solicitante", 1},
        {"tb_campo", 1},            {"tb_calcario", 2},           {"tb_profissional", 1},
        {"tb_extrator", 3},         {"tb_cultura", 29},           {"tb_cultura_exportacao", 8},
        {"tb_tipo_adubacao", 3},    {"tb_tipo_adubo", 3},         {"tb_nutriente", 3},
        {"tb_unidade", 26},         {"tb_adubo_simples", 26},     {"tb_grupo_tabela_interpretacao", 4},
        {"tb_cultura_tabela_interpretacao", 38}, {"tb_nutriente_tabela_interpretacao", 76},
        {"tb_nivel_solo", 376},     {"tb_teor_solo", 227},        {"tb_nutriente_solo", 1127},
    };
    // Collects the listed names so the second loop can demand that every other table starts empty.
    QStringList seeded;
    for (const auto& [table, n] : counts) {
        EXPECT_EQ(rowCount(db, QString::fromLatin1(table)), n) << table;
        seeded << QString::fromLatin1(table);
    }
    for (const QString& table : tableNames(db)) {
        if (seeded.contains(table))
            continue;
        EXPECT_EQ(rowCount(db, table), 0) << table.toStdString() << " should start empty";
    }
    // The ids of the interpretation rows run without gaps (crop table 2 aside).
    EXPECT_EQ(db.query(u"SELECT max(id) AS m FROM tb_nutriente_solo"_s).first().value(u"m"_s), integer(1127));
    EXPECT_EQ(db.query(u"SELECT max(id) AS m FROM tb_nivel_solo"_s).first().value(u"m"_s), integer(376));
    EXPECT_EQ(db.query(u"SELECT max(id) AS m FROM tb_teor_solo"_s).first().value(u"m"_s), integer(227));
    // Crop table 38 exists while only 38 rows are counted, so id 2 must be the one that is
    // missing.
    EXPECT_TRUE(rowOf(db, u"tb_cultura_tabela_interpretacao"_s, u"id = 2"_s).isEmpty());
}

TEST_F(NewFileTest, DefaultRecordsCarryTheirUuidsValuesAndTags)
{
    struct Case {
        const char* table;
        const char* uuid;
        const char* nome;
        const char* key;
        const char* code;
    };
    // The four default records share one shape, so one loop checks uuid, name, default flag, tags
    // and creation date for each of them.
    const Case cases[] = {
        {"tb_proprietario", "1b3fae12-6151-4fbc-b413-0ed8a324a511", "Proprietário padrão", "default.owner", "DEFAULT_OWNER"},
        {"tb_propriedade", "d9aa4ad9-863e-4ac2-a258-67cf8cf1e4b0", "Propriedade padrão", "default.property", "DEFAULT_PROPERTY"},
        {"tb_solicitante", "4edf1824-f37d-4463-a879-bfd8ee7b1e5c", "Solicitante padrão", "default.requester", "DEFAULT_REQUESTER"},
        {"tb_campo", "f34e1e49-f314-4001-ac1b-51fc9c2842d9", "CAMPO 1", "default.field.1", "DEFAULT_FIELD_1"},
    };
    for (const Case& c : cases) {
        const QVariantMap row = rowOf(db, QString::fromLatin1(c.table), u"id = 1"_s);
        ASSERT_FALSE(row.isEmpty()) << c.table;
        EXPECT_EQ(row.value(u"uuid"_s).toString(), QLatin1String(c.uuid)) << c.table;
        EXPECT_EQ(row.value(u"nome"_s).toString(), QString::fromUtf8(c.nome)) << c.table;
        EXPECT_EQ(row.value(u"is_default"_s), integer(1)) << c.table;
        EXPECT_EQ(row.value(u"i18n_key"_s).toString(), QLatin1String(c.key)) << c.table;
        EXPECT_EQ(row.value(u"base_code"_s).toString(), QLatin1String(c.code)) << c.table;
        EXPECT_EQ(row.value(u"data_criacao"_s).toString(), u"2023-05-20T12:00:00.0000"_s) << c.table;
    }
    // The defaults point at one another by id 1, which forms the chain owner, property, field.
    EXPECT_EQ(rowOf(db, u"tb_propriedade"_s, u"id = 1"_s).value(u"id_proprietario"_s), integer(1));
    EXPECT_EQ(rowOf(db, u"tb_campo"_s, u"id = 1"_s).value(u"id_propriedade"_s), integer(1));
    const QVariantMap solicitante = rowOf(db, u"tb_solicitante"_s, u"id = 1"_s);
    EXPECT_EQ(solicitante.value(u"funcao"_s).toString(), u"função padrão"_s);
    EXPECT_EQ(solicitante.value(u"registro"_s).toString(), u"registro padrão"_s);

    const QVariantMap calcitico = rowOf(db, u"tb_calcario"_s, u"id = 1"_s);
    EXPECT_EQ(calcitico.value(u"uuid"_s).toString(), u"80d36ecb-1cec-4a6b-9fbc-104027be2b51"_s);
    EXPECT_EQ(calcitico.value(u"tipo"_s).toString(), u"Calcítico"_s);
    EXPECT_EQ(calcitico.value(u"empresa"_s).toString(), u"Padrão"_s);
    EXPECT_EQ(calcitico.value(u"mgo"_s), integer(4));
    EXPECT_EQ(calcitico.value(u"prnt"_s), integer(100));
    EXPECT_EQ(calcitico.value(u"base_code"_s).toString(), u"CALCARIO_CALCITICO"_s);
    EXPECT_EQ(calcitico.value(u"i18n_key"_s).toString(), u"catalog.calcario.calcitico"_s);
    const QVariantMap dolomitico = rowOf(db, u"tb_calcario"_s, u"id = 2"_s);
    EXPECT_EQ(dolomitico.value(u"tipo"_s).toString(), u"Dolomítico"_s);
    EXPECT_EQ(dolomitico.value(u"cao"_s), integer(26));
    EXPECT_EQ(dolomitico.value(u"mgo"_s), integer(16));
    EXPECT_EQ(dolomitico.value(u"base_code"_s).toString(), u"CALCARIO_DOLOMITICO"_s);
    EXPECT_EQ(dolomitico.value(u"is_default"_s), integer(1));

    const QVariantMap profissional = rowOf(db, u"tb_profissional"_s, u"id = 1"_s);
    EXPECT_EQ(profissional.value(u"uuid"_s).toString(), u"431cf0b9-03ab-4b7b-8835-8b2995b5316e"_s);
    // These flag columns are compared as integers, and the professional's name must stay null.
    EXPECT_EQ(profissional.value(u"personalizarRelatorio"_s), integer(0));
    EXPECT_EQ(profissional.value(u"exibirAviso"_s), integer(1));
    EXPECT_EQ(profissional.value(u"exibirAssinatura"_s), integer(0));
    EXPECT_TRUE(profissional.value(u"nome"_s).isNull());
}

TEST_F(NewFileTest, CatalogRowsCarryTheirFinalNamesAndTags)
{
    const char* const crops[] = {"Soja", "Milho", "Trigo", "Feijão", "Algodão", "Aveia", "Arroz", "Alho", "Batata",
                                 "Beterraba", "Tomate", "Repolho", "Alface", "Pimentão", "Berinjela", "Quiabo", "Couve",
                                 "Pepino", "Melancia", "Melão", "Arroz irrigado", "Abobrinha", "Cenoura", "Rabanete",
                                 "Maracujá", "Café", "Hortaliças", "Frutiferas", "Amoreira"};
    const auto culturas = tableRows(db, u"tb_cultura"_s);
    ASSERT_EQ(culturas.size(), 29);
    // Comparing id with i + 1 also proves that tableRows returns the crops in id order, and the
    // name array depends on that order.
    for (int i = 0; i < 29; ++i) {
        const QVariantMap& c = culturas.at(i);
        const qint64 id = i + 1;
        EXPECT_EQ(c.value(u"id"_s), integer(id));
        EXPECT_EQ(c.value(u"nome"_s).toString(), QString::fromUtf8(crops[i])) << id;
        EXPECT_EQ(c.value(u"is_default"_s), integer(1)) << id;
        EXPECT_EQ(c.value(u"base_code"_s).toString(), u"CULTURA_%1"_s.arg(id));
        EXPECT_EQ(c.value(u"i18n_key"_s).toString(), u"catalog.cultura.%1"_s.arg(id));
    }
    // Only the last crop gets its uuid, scientific name and creation date checked here, while the
    // crop before it stores a dash as its scientific name.
    EXPECT_EQ(culturas.at(28).value(u"uuid"_s).toString(), u"acffc3f5-d7f6-4796-9f09-155d3b8a87a3"_s);
    EXPECT_EQ(culturas.at(28).value(u"nome_cientifico"_s).toString(), u"Morus alba"_s);
    EXPECT_EQ(culturas.at(28).value(u"data_criacao"_s).toString(), u"2025-08-27T12:00:00.0000"_s);
    EXPECT_EQ(culturas.at(27).value(u"nome_cientifico"_s).toString(), u"-"_s);

    // Unit rows get a numbered base code but no i18n key, unlike the other catalogs.
    for (const QVariantMap& u : tableRows(db, u"tb_unidade"_s)) {
        EXPECT_EQ(u.value(u"base_code"_s).toString(), u"UNIDADE_%1"_s.arg(u.value(u"id"_s).toLongLong()));
        EXPECT_TRUE(u.value(u"i18n_key"_s).isNull());
        EXPECT_EQ(u.value(u"is_default"_s), integer(1));
    }
    const QVariantMap mmolc = rowOf(db, u"tb_unidade"_s, u"id = 2"_s);
    EXPECT_EQ(mmolc.value(u"abreviacao"_s).toString(), u"mmolinf(c)/dmsup(3)"_s);
    EXPECT_EQ(mmolc.value(u"tipo"_s).toString(), u"analise"_s);

    for (const QVariantMap& a : tableRows(db, u"tb_adubo_simples"_s)) {
        const qint64 id = a.value(u"id"_s).toLongLong();
        EXPECT_EQ(a.value(u"base_code"_s).toString(), u"ADUBO_SIMPLES_%1"_s.arg(id));
        EXPECT_EQ(a.value(u"i18n_key"_s).toString(), u"catalog.aduboSimples.%1"_s.arg(id));
        EXPECT_EQ(a.value(u"eficiencia"_s), integer(100)) << id;
        EXPECT_TRUE(a.value(u"tipo"_s).isNull()) << id;
        // Ids 1 to 20 belong to fertiliser type 2, the mineral type checked below, and ids 21 to
        // 26 belong to type 3. For example, id 21, the cattle manure row, must carry type 3.
        EXPECT_EQ(a.value(u"id_tipo_adubo"_s), integer(id <= 20 ? 2 : 3)) << id;
    }
    const QVariantMap sulfato = rowOf(db, u"tb_adubo_simples"_s, u"id = 3"_s);
    EXPECT_EQ(sulfato.value(u"formula"_s).toString(), u"(NHinf(4))inf(2)SOinf(4)"_s);
    EXPECT_EQ(sulfato.value(u"teorS"_s), integer(22));
    const QVariantMap bovino = rowOf(db, u"tb_adubo_simples"_s, u"id = 21"_s);
    EXPECT_EQ(bovino.value(u"nome"_s).toString(), u"Esterco de bovino"_s);
    EXPECT_EQ(bovino.value(u"materia_organica"_s), integer(57));
    EXPECT_EQ(bovino.value(u"teorP"_s), QVariant(0.9));
    EXPECT_TRUE(bovino.value(u"formula"_s).isNull());

    // Texts kept exactly, with their odd blanks.
    EXPECT_EQ(rowOf(db, u"tb_extrator"_s, u"id = 2"_s).value(u"descricao"_s).toString(),
              u"ácido acético, ácido nítrico, ácido hidrofluorídrico e  complexante (EDTA)"_s);
    EXPECT_EQ(rowOf(db, u"tb_extrator"_s, u"id = 3"_s).value(u"descricao"_s).toString(), u"resinas trocadoras de íons "_s);
    EXPECT_EQ(rowOf(db, u"tb_extrator"_s, u"id = 3"_s).value(u"base_code"_s).toString(), u"EXTRATOR_RESINA"_s);
    EXPECT_EQ(rowOf(db, u"tb_nutriente"_s, u"id = 3"_s).value(u"fonte"_s).toString(), u"Kinf(2)0"_s);
    EXPECT_EQ(rowOf(db, u"tb_nutriente"_s, u"id = 2"_s).value(u"i18n_key"_s).toString(), u"catalog.nutriente.p"_s);
    const QVariantMap mineral = rowOf(db, u"tb_tipo_adubo"_s, u"id = 2"_s);
    EXPECT_EQ(mineral.value(u"nome"_s).toString(), u"Simples (mineral)"_s);
    EXPECT_EQ(mineral.value(u"base_code"_s).toString(), u"TIPO_ADUBO_SIMPLES_MINERAL"_s);
    const QVariantMap ambos = rowOf(db, u"tb_tipo_adubacao"_s, u"id = 3"_s);
    EXPECT_EQ(ambos.value(u"nome"_s).toString(), u"Correção + Manutenção"_s);
    EXPECT_TRUE(ambos.value(u"descricao"_s).isNull());
    EXPECT_EQ(ambos.value(u"i18n_key"_s).toString(), u"catalog.tipoAdubacao.correcaoManutencao"_s);

    // Crop export: units in every unit column, also where the value is null.
    const auto exportacao = tableRows(db, u"tb_cultura_exportacao"_s);
    // Unit columns are filled even when the matching value column is null, as with vMo of the
    // third row.
    ASSERT_EQ(exportacao.size(), 8);
    QList<qint64> culturasExportacao;
    for (const QVariantMap& e : exportacao) {
        culturasExportacao << e.value(u"id_cultura"_s).toLongLong();
        for (const char* u : {"uN", "uP", "uK", "uCa", "uMg", "uS"})
            EXPECT_EQ(e.value(QString::fromLatin1(u)).toString(), u"kg/t"_s);
        for (const char* u : {"uB", "uFe", "uMn", "uCu", "uZn", "uMo"})
            EXPECT_EQ(e.value(QString::fromLatin1(u)).toString(), u"g/t"_s);
    }
    // Rows come back in id order, and crop 5 appears twice: at index 4 and again last.
    EXPECT_EQ(culturasExportacao, (QList<qint64>{1, 2, 3, 4, 5, 7, 26, 5}));
    EXPECT_EQ(exportacao.at(2).value(u"vP"_s), QVariant(3.15));
    EXPECT_TRUE(exportacao.at(2).value(u"vMo"_s).isNull());
    // Index 6 is the row for crop 26. Its creation date is later than its change date, and the
    // test pins both values as stored.
    EXPECT_EQ(exportacao.at(6).value(u"vN"_s), QVariant(103.33));
    EXPECT_EQ(exportacao.at(6).value(u"data_criacao"_s).toString(), u"2023-09-19T12:00:00.0000"_s);
    EXPECT_EQ(exportacao.at(6).value(u"data_alteracao"_s).toString(), u"2023-07-19T12:00:00.0000"_s);
}

TEST_F(NewFileTest, EveryCropTableHoldsItsPhosphorusAndPotassiumTables)
{
    // cropTables() lists each crop table with its group, crop, optional description and the ids of
    // its phosphorus and potassium tables. A null description pointer means the column must be
    // null.
    for (const CropTable& c : cropTables()) {
        const QVariantMap row = rowOf(db, u"tb_cultura_tabela_interpretacao"_s, u"id = ?"_s, {c.id});
        ASSERT_FALSE(row.isEmpty()) << "crop table " << c.id;
        EXPECT_EQ(row.value(u"id_grupo_tabela_interpretacao"_s), integer(c.grupo)) << c.id;
        EXPECT_EQ(row.value(u"id_cultura"_s), integer(c.cultura)) << c.id;
        if (c.descricao) {
            EXPECT_EQ(row.value(u"descricao"_s).toString(), QString::fromUtf8(c.descricao)) << c.id;
        } else {
            EXPECT_TRUE(row.value(u"descricao"_s).isNull()) << c.id;
        }
        const auto tables = db.query(u"SELECT * FROM tb_nutriente_tabela_interpretacao "
                                     "WHERE id_cultura_tabela_interpretacao = ? ORDER BY id"_s,
                                     {c.id});
        // Each crop table owns exactly two nutrient tables. The one with the phosphorus id must
        // point at nutrient 2, and the other at nutrient 3.
        ASSERT_EQ(tables.size(), 2) << c.id;
        for (const QVariantMap& t : tables) {
            const int id = t.value(u"id"_s).toInt();
            EXPECT_EQ(t.value(u"id_nutriente"_s), integer(id == c.fosforo ? 2 : 3)) << id;
            EXPECT_TRUE(id == c.fosforo || id == c.potassio) << id;
            // A zero from unitAndExtractorOf stands for a null column, so the expected value is an
            // empty QVariant in that case.
            const auto [unidade, extrator] = unitAndExtractorOf(id);
            EXPECT_EQ(t.value(u"id_unidade"_s), unidade ? integer(unidade) : QVariant()) << "nutrient table " << id;
            EXPECT_EQ(t.value(u"id_extrator"_s), extrator ? integer(extrator) : QVariant()) << "nutrient table " << id;
        }
    }
}

TEST_F(NewFileTest, EveryNutrientTableHoldsItsMatrixUnderTheIdsOfTheSeed)
{
    // Classes, ranges and cells are numbered table by table in the order
    // 2, 3, 1, 4..46, 48..63; the São Paulo tables follow.
    QList<int> order{2, 3, 1};
    // Table 47 is skipped here because the São Paulo seed rewrites it, and it is checked with the
    // later ids below.
    for (int t = 4; t <= 63; ++t)
        if (t != 47)
            order << t;
    qint64 nextClass = 1, nextRange = 1, nextCell = 1;
    // The lowest id of a nutrient table's rows shows where that table's block begins in the shared
    // id sequence.
    const auto firstId = [this](const QString& table, int nt) {
        return db.query(u"SELECT min(id) AS m FROM %1 WHERE id_nutriente_tabela_interpretacao = ?"_s.arg(table), {nt})
            .first()
            .value(u"m"_s)
            .toLongLong();
    };
    for (int nt : order) {
        const Matrix* m = matrixOf(nt);
        ASSERT_NE(m, nullptr) << nt;
        expectMatrix(db, nt, *m, u"nutrient table %1"_s.arg(nt));
        EXPECT_EQ(firstId(u"tb_nivel_solo"_s, nt), nextClass) << nt;
        EXPECT_EQ(firstId(u"tb_teor_solo"_s, nt), nextRange) << nt;
        EXPECT_EQ(firstId(u"tb_nutriente_solo"_s, nt), nextCell) << nt;
        // Each matrix uses one class id per class, one range id per range and one cell per
        // class-range pair. Adding these to the counters gives the first ids of the next table in
        // the order.
        nextClass += qint64(m->classes.size());
        nextRange += qint64(m->ranges.size());
        nextCell += qint64(m->classes.size() * m->ranges.size());
    }
    // After the 62 delivered tables, the next free ids are 307, 214 and 1058. These match the
    // version-23 counts of 306, 213 and 1057 rows.
    EXPECT_EQ(nextClass, 307);
    EXPECT_EQ(nextRange, 214);
    EXPECT_EQ(nextCell, 1058);
    // The São Paulo tables each hold one range and five classes, so five cells. Table 47 takes
    // range 214, classes 307 to 311 and cells 1058 to 1062. Table 64 (k = 0) takes range 215,
    // classes from 312 and cells from 1063, and table 65 starts at 216, 317 and 1068.
    for (int nt : {47, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}) {
        expectMatrix(db, nt, *matrixOf(nt), u"nutrient table %1"_s.arg(nt));
        // k is negative for table 47, but the ternaries below never use it for that table.
        const qint64 k = nt - 64;
        EXPECT_EQ(firstId(u"tb_teor_solo"_s, nt), nt == 47 ? 214 : nt + 151) << nt;
        EXPECT_EQ(firstId(u"tb_nivel_solo"_s, nt), nt == 47 ? 307 : 312 + 5 * k) << nt;
        EXPECT_EQ(firstId(u"tb_nutriente_solo"_s, nt), nt == 47 ? 1058 : 1063 + 5 * k) << nt;
    }
}

TEST_F(NewFileTest, DeliveredGroupsAndTheSaoPauloGroup)
{
    const char* const codes[] = {"GRUPO_INTERPRETACAO_PARANA", "GRUPO_INTERPRETACAO_CERRADO",
                                 "GRUPO_INTERPRETACAO_RIO_GRANDE_DO_SUL"};
    const char* const names[] = {"Paraná", "Cerrado", "Rio Grande do Sul"};
    const char* const descriptions[] = {"Recomendação para o estado", "Solos do Cerrado", "Recomendação para o estado"};
    // Groups 1 to 3 carry base codes but no i18n keys, and all three are marked as default.
    for (int id = 1; id <= 3; ++id) {
        const QVariantMap g = rowOf(db, u"tb_grupo_tabela_interpretacao"_s, u"id = ?"_s, {id});
        EXPECT_EQ(g.value(u"nome"_s).toString(), QString::fromUtf8(names[id - 1]));
        EXPECT_EQ(g.value(u"descricao"_s).toString(), QString::fromUtf8(descriptions[id - 1]));
        EXPECT_EQ(g.value(u"is_default"_s), integer(1));
        EXPECT_EQ(g.value(u"base_code"_s).toString(), QLatin1String(codes[id - 1]));
        EXPECT_TRUE(g.value(u"i18n_key"_s).isNull());
    }
    // São Paulo is written after the tagging of version 19, and so carries none.
    const QVariantMap sp = rowOf(db, u"tb_grupo_tabela_interpretacao"_s, u"id = 4"_s);
    EXPECT_EQ(sp.value(u"uuid"_s).toString(), u"c3fa14a2-2ca2-4b78-ac43-62eae7835fd6"_s);
    EXPECT_EQ(sp.value(u"nome"_s).toString(), u"São Paulo"_s);
    EXPECT_EQ(sp.value(u"descricao"_s).toString(), u"Recomendação para o estado de São Paulo"_s);
    EXPECT_EQ(sp.value(u"is_default"_s), integer(0));
    EXPECT_TRUE(sp.value(u"i18n_key"_s).isNull());
    EXPECT_TRUE(sp.value(u"base_code"_s).isNull());
    // The São Paulo dates are checked only for being valid ISO dates, because the seed stamps them
    // at run time.
    EXPECT_TRUE(IsoDate::parse(sp.value(u"data_criacao"_s).toString()).isValid());
    EXPECT_TRUE(IsoDate::parse(sp.value(u"data_alteracao"_s).toString()).isValid());

    // Soybean phosphorus of São Paulo: the version-3 row, replaced with unit and extractor 3.
    const QVariantMap t47 = rowOf(db, u"tb_nutriente_tabela_interpretacao"_s, u"id = 47"_s);
    EXPECT_EQ(t47.value(u"uuid"_s).toString(), u"174adf67-9969-4ea2-8fd4-2738bce28132"_s);
    EXPECT_EQ(t47.value(u"data_alteracao"_s).toString(), u"2025-03-10T14:39:16.469090"_s);
    // Exactly one class of table 47 is marked critical. At id 309 it is the third of table 47's
    // classes 307 to 311, so its single cell is 1058 + 2 = 1060.
    const QVariantMap critical = rowOf(db, u"tb_nivel_solo"_s, u"id_nutriente_tabela_interpretacao = 47 AND nivel_critico = 1"_s);
    EXPECT_EQ(critical.value(u"id"_s), integer(309));
    EXPECT_EQ(critical.value(u"nivel"_s).toString(), u"Médio"_s);
    const QVariantMap cell = rowOf(db, u"tb_nutriente_solo"_s, u"id_nivel_solo = 309"_s);
    EXPECT_EQ(cell.value(u"id"_s), integer(1060));
    EXPECT_EQ(cell.value(u"de"_s), integer(16));
    EXPECT_EQ(cell.value(u"ate"_s), integer(40));
    // Crop table 25 already exists at version 23, and the seed rewrites it with its own uuid and
    // change date.
    const QVariantMap ct25 = rowOf(db, u"tb_cultura_tabela_interpretacao"_s, u"id = 25"_s);
    EXPECT_EQ(ct25.value(u"uuid"_s).toString(), u"40af4baf-9b5b-491f-8c92-ee5312534237"_s);
    EXPECT_EQ(ct25.value(u"data_alteracao"_s).toString(), u"2025-03-10T14:39:16.467110"_s);

    // The potassium bounds written 234.6 are the double just above it.
    const double last = rowOf(db, u"tb_nutriente_solo"_s, u"id = 1067"_s).value(u"de"_s).toDouble();
    EXPECT_EQ(last, 234.60000000000002);
    EXPECT_NE(last, 234.6);
}

TEST(SaoPauloSeed, ListsHoldTheirRowsWithPotassiumBeforePhosphorus)
{
    // There are five lists, in insertion order: crop tables, nutrient tables, ranges, classes,
    // cells. Each row must have exactly as many values as its list has column names, because the
    // values are bound by position.
    const auto& lists = ObjetcMigration1::seedLists();
    ASSERT_EQ(lists.size(), 5);
    const QStringList tables{u"tb_cultura_tabela_interpretacao"_s, u"tb_nutriente_tabela_interpretacao"_s, u"tb_teor_solo"_s,
                             u"tb_nivel_solo"_s, u"tb_nutriente_solo"_s};
    const QList<int> sizes{7, 14, 14, 70, 70};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lists[i].table, tables[i]);
        EXPECT_EQ(lists[i].rows.size(), sizes[i]) << lists[i].table.toStdString();
        for (const QVariantList& row : lists[i].rows)
            EXPECT_EQ(row.size(), lists[i].columns.size());
    }
    EXPECT_EQ(lists[0].columns, (QStringList{u"id"_s, u"uuid"_s, u"id_grupo_tabela_interpretacao"_s, u"id_cultura"_s,
                                             u"descricao"_s, u"data_criacao"_s, u"data_alteracao"_s}));
    EXPECT_EQ(lists[2].columns,
              (QStringList{u"id"_s, u"id_nutriente_tabela_interpretacao"_s, u"classe"_s, u"min"_s, u"max"_s, u"ordem"_s}));
    QList<qint64> rangeIds;
    for (const QVariantList& row : lists[2].rows)
        rangeIds << row.at(0).toLongLong();
    // Ids swap in pairs because each crop's potassium table is listed before its phosphorus table.
    // Range 215 of table 64 comes before range 214 of table 47, and so on up to 227 before 226.
    EXPECT_EQ(rangeIds, (QList<qint64>{215, 214, 217, 216, 219, 218, 221, 220, 223, 222, 225, 224, 227, 226}));
    // The same swap holds for classes and cells: the five rows of table 64, starting at 312 and
    // 1063, come before table 47's rows, starting at 307 and 1058, at index 5.
    EXPECT_EQ(lists[3].rows.first().at(0).toLongLong(), 312);
    EXPECT_EQ(lists[3].rows.at(5).at(0).toLongLong(), 307);
    EXPECT_EQ(lists[4].rows.first().at(0).toLongLong(), 1063);
    EXPECT_EQ(lists[4].rows.at(5).at(0).toLongLong(), 1058);
    // Column 1 of each cell row is its uuid, and a set of 70 entries means no two cells share one.
    QSet<QString> uuids;
    for (const QVariantList& row : lists[4].rows)
        uuids.insert(row.at(1).toString());
    EXPECT_EQ(uuids.size(), 70) << "every cell has a uuid of its own";
}

TEST(SaoPauloSeed, RunningItAgainChangesNothing)
{
    TempDatabase temp;
    Database& db = temp.open();
    const QStringList tables{u"tb_grupo_tabela_interpretacao"_s, u"tb_cultura_tabela_interpretacao"_s,
                             u"tb_nutriente_tabela_interpretacao"_s, u"tb_nivel_solo"_s,
                             u"tb_teor_solo"_s, u"tb_nutriente_solo"_s};
    // Takes a snapshot of all six interpretation tables from a database that has already been
    // seeded. After a second run inside a transaction, any insert, update or delete in them would
    // make a comparison fail.
    QMap<QString, QList<QVariantMap>> before;
    for (const QString& t : tables)
        before.insert(t, tableRows(db, t));
    db.exec(u"BEGIN"_s);
    ObjetcMigration1::initialize(db);
    db.exec(u"COMMIT"_s);
    for (const QString& t : tables)
        EXPECT_EQ(tableRows(db, t), before.value(t)) << t.toStdString();
}

TEST(SaoPauloSeed, AStoredGroupWithItsUuidKeepsItsValuesAndReceivesTheTables)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"g.db"_s);
    // Builds a database at version 23 without the seed rows, then stores an edited group under the
    // São Paulo uuid with id 9.
    makeDatabaseAtVersion(path, 23, false);
    Database db(path);
    db.exec(u"INSERT INTO tb_grupo_tabela_interpretacao (id, uuid, nome, descricao, is_default, data_criacao) "
            "VALUES (9, ?, 'SP (meu)', 'editado', 0, '2024-01-01T00:00:00.000')"_s,
            {QString::fromLatin1(ObjetcMigration1::kGrupoSaoPauloUuid)});
    const QVariantMap group = rowOf(db, u"tb_grupo_tabela_interpretacao"_s, u"id = 9"_s);
    db.exec(u"BEGIN"_s);
    // The group lookup must return the stored id 9 instead of creating a row. initialize then
    // hangs all seven crop tables on that group, leaves its edited values untouched and never
    // writes id 4.
    EXPECT_EQ(ObjetcMigration1::criarTabelaGrupoTabelaInterpretacao(db), 9);
    ObjetcMigration1::initialize(db);
    db.exec(u"COMMIT"_s);
    EXPECT_EQ(rowOf(db, u"tb_grupo_tabela_interpretacao"_s, u"id = 9"_s), group);
    EXPECT_TRUE(rowOf(db, u"tb_grupo_tabela_interpretacao"_s, u"id = 4"_s).isEmpty());
    EXPECT_EQ(db.query(u"SELECT id FROM tb_cultura_tabela_interpretacao WHERE id_grupo_tabela_interpretacao = 9"_s).size(), 7);
}

TEST(VersionLists, LeaveTheInterpretationTablesAsTheySayBeforeTheSaoPauloSeed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"v.db"_s);
    makeDatabaseAtVersion(path, 23, false);
    Database db(path);
    // These counts are the base that the seed extends: 63 + 13 new nutrient tables gives 76, and
    // 32 + 6 new crop tables gives 38, since table 47 and crop table 25 already exist.
    const QList<std::pair<const char*, qint64>> counts{
        {"tb_grupo_tabela_interpretacao", 3}, {"tb_cultura_tabela_interpretacao", 32},
        {"tb_nutriente_tabela_interpretacao", 63}, {"tb_nivel_solo", 306},
        {"tb_teor_solo", 213}, {"tb_nutriente_solo", 1057}};
    for (const auto& [table, n] : counts)
        EXPECT_EQ(rowCount(db, QString::fromLatin1(table)), n) << table;
    // Crop table 25 already refers to group 4 before that group exists. Table 47 has no unit,
    // extractor, classes or cells until the seed fills them.
    EXPECT_EQ(rowOf(db, u"tb_cultura_tabela_interpretacao"_s, u"id = 25"_s).value(u"id_grupo_tabela_interpretacao"_s),
              integer(4));
    const QVariantMap t47 = rowOf(db, u"tb_nutriente_tabela_interpretacao"_s, u"id = 47"_s);
    EXPECT_TRUE(t47.value(u"id_unidade"_s).isNull());
    EXPECT_TRUE(t47.value(u"id_extrator"_s).isNull());
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nivel_solo WHERE id_nutriente_tabela_interpretacao = 47"_s).size(), 0);
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_solo WHERE id_nutriente_tabela_interpretacao = 47"_s).size(), 0);
}
