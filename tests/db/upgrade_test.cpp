/*
 * Checks that a database file made at any earlier schema version is upgraded to version 23 when it
 * is opened. The result must have the schema and rows of a new installation, and the user's own
 * rows must survive. fresh() builds that reference once per program with
 * MigrationRunner::bringToVersion and caches its rows, schema SQL and per-table info. Most tests
 * make a file at one version, add or edit rows through a separate Database, then call
 * TempDatabase::open, which brings the file to 23. Afterwards they compare snapshots with
 * expectKept, or look up seed rows by uuid and check their ids, tags and matrices.
 */
#include "db/migration_runner.h"
#include "db/objetc_migration1.h"
#include "db/sqlite_database.h"

#include "support/db_fixtures.h"
#include "support/interpretation_expectations.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace InterpretationExpectations;

namespace {

// The São Paulo group's uuid as a QString, used to find that group's row both in dumps and in
// lookups.
const QString kSaoPaulo = QString::fromLatin1(ObjetcMigration1::kGrupoSaoPauloUuid);

using Dump = QMap<QString, QList<QVariantMap>>;

// Every row of every table. The São Paulo group's timestamps are those of the
// moment it was written, so they are left out.
Dump dumpAll(Database& db)
{
    Dump dump;
    for (const QString& table : tableNames(db)) {
        QList<QVariantMap> rows = tableRows(db, table);
        // Only that one row's two time stamps are dropped; every other column of every table is
        // compared.
        if (table == u"tb_grupo_tabela_interpretacao"_s) {
            for (QVariantMap& row : rows) {
                if (row.value(u"uuid"_s).toString() == kSaoPaulo) {
                    row.remove(u"data_criacao"_s);
                    row.remove(u"data_alteracao"_s);
                }
            }
        }
        dump.insert(table, rows);
    }
    return dump;
}

// Builds key=value pairs in the map's key order, printing NULL for null values, so failure
// messages show whole rows.
QString describeRow(const QVariantMap& row)
{
    QStringList parts;
    for (auto it = row.begin(); it != row.end(); ++it)
        parts << it.key() + u'=' + (it.value().isNull() ? u"NULL"_s : it.value().toString());
    return parts.join(u", "_s);
}

// Compares rows in order, reports the first differing row with both renderings, then stops; a size
// mismatch is reported on its own, and rows past the shorter list are not compared.
void expectSameRows(const QList<QVariantMap>& actual, const QList<QVariantMap>& expected, const QString& where)
{
    EXPECT_EQ(actual.size(), expected.size()) << where.toStdString();
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << where.toStdString() << " row " << i << "\n  is:        " << describeRow(actual[i]).toStdString()
                          << "\n  should be: " << describeRow(expected[i]).toStdString();
            return;
        }
    }
}

// The file that a new installation creates, made once per test program.
struct Fresh {
    Dump rows;
    // The result of schemaSql on the reference file, compared as a whole against each upgraded
    // file.
    QMap<QString, QString> schema;
    // tableInfo of each reference table, keyed by table name.
    QMap<QString, QList<QVariantMap>> info;
};

const Fresh& fresh()
{
    // A function-local static, so the migration to 23 runs on the first call only and every test
    // shares the result; the temporary directory is deleted when the lambda returns, after the
    // dump is taken.
    static const Fresh f = [] {
        QTemporaryDir dir;
        Database db(dir.filePath(u"fresh.db"_s));
        MigrationRunner::bringToVersion(db, 23);
        Fresh made;
        made.rows = dumpAll(db);
        made.schema = schemaSql(db);
        for (const QString& t : tableNames(db))
            made.info.insert(t, tableInfo(db, t));
        return made;
    }();
    return f;
}

const Dump& freshDump() { return fresh().rows; }

// Returns the single matching row, or an empty map when there are none or several, so an empty map
// means "not found". table and where are pasted into the SQL; only args are bound.
QVariantMap rowWhere(Database& db, const QString& table, const QString& where, const QVariantList& args = {})
{
    const auto rows = db.query(u"SELECT * FROM %1 WHERE %2"_s.arg(table, where), args);
    return rows.size() == 1 ? rows.first() : QVariantMap{};
}

qint64 idOf(Database& db, const QString& table, const QString& uuid)
{
    // A missing row gives an empty map, whose absent id converts to 0; the version-eleven test
    // relies on that.
    return rowWhere(db, table, u"uuid = ?"_s, {uuid}).value(u"id"_s).toLongLong();
}

// Rows of the user's, read before the upgrade, by table.
using Snapshot = QList<std::pair<QString, QVariantMap>>;

// Reads each (table, id) row before the upgrade and flags any that is missing, so a wrong entry
// fails instead of quietly comparing nothing.
Snapshot snapshot(Database& db, const QList<std::pair<QString, qint64>>& rows)
{
    Snapshot s;
    for (const auto& [table, id] : rows) {
        const QVariantMap row = rowWhere(db, table, u"id = ?"_s, {id});
        EXPECT_FALSE(row.isEmpty()) << table.toStdString() << " " << id;
        s.append({table, row});
    }
    return s;
}

// Each row is still under its id with the values it had, in the columns it had
// (columns that later versions add are not compared), save `changed` ones.
void expectKept(Database& db, const Snapshot& before, const QStringList& changed = {})
{
    for (const auto& [table, row] : before) {
        const QVariantMap now = rowWhere(db, table, u"id = ?"_s, {row.value(u"id"_s)});
        // kept takes today's value of each column the row had before, skipping columns listed as
        // table.column in changed; was drops the same columns, so only untouched columns are
        // compared.
        QVariantMap kept;
        for (auto it = row.begin(); it != row.end(); ++it)
            if (!changed.contains(table + u'.' + it.key()))
                kept.insert(it.key(), now.value(it.key()));
        QVariantMap was = row;
        for (const QString& c : changed)
            if (c.startsWith(table + u'.'))
                was.remove(c.mid(table.size() + 1));
        EXPECT_EQ(kept, was) << table.toStdString() << "\n  now: " << describeRow(now).toStdString()
                             << "\n  was: " << describeRow(row).toStdString();
    }
}

} // namespace

// Parameterized by the schema version the file starts at.
class UpgradeFromEveryVersion : public ::testing::TestWithParam<int> {};

TEST_P(UpgradeFromEveryVersion, EndsWithTheSchemaAndTheRowsOfANewFile)
{
    const int version = GetParam();
    const Fresh& reference = fresh();
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), version);
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(db.userVersion(), 23);
    // The upgrade must log no exception; on failure the whole log is printed.
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0) << log.all().toStdString();
    EXPECT_EQ(seedRuns(log), version <= 10 ? 1 : 0) << "the São Paulo seed runs from 10 or lower";

    // Schema SQL and the info of every reference table must match, so the upgraded file's tables
    // are laid out like a new one's.
    EXPECT_EQ(schemaSql(db), reference.schema);
    for (auto it = reference.info.begin(); it != reference.info.end(); ++it)
        EXPECT_EQ(tableInfo(db, it.key()), it.value()) << it.key().toStdString();

    Dump expected = reference.rows;
    if (version >= 11 && version <= 18) {
        // Those installations held the São Paulo group when version 19 tagged
        // the delivered groups, so it carries the tags.
        for (QVariantMap& g : expected[u"tb_grupo_tabela_interpretacao"_s]) {
            if (g.value(u"uuid"_s).toString() == kSaoPaulo) {
                // Written as qint64 because integer columns come back as LongLong, and the row
                // maps are compared with ==.
                g[u"is_default"_s] = qint64(1);
                g[u"base_code"_s] = u"GRUPO_INTERPRETACAO_SAO_PAULO"_s;
            }
        }
    }
    const Dump actual = dumpAll(db);
    // The same set of tables first, then the rows of each, labelled with the version and table in
    // failure output.
    EXPECT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        expectSameRows(actual.value(it.key()), it.value(), u"version %1, %2"_s.arg(version).arg(it.key()));
}

// Range(1, 23) excludes its end, so start versions 1 to 22 are covered; 23 is the target itself.
// Each instance is named From plus its start version, for example From7.
INSTANTIATE_TEST_SUITE_P(Versions, UpgradeFromEveryVersion, ::testing::Range(1, 23),
                         [](const ::testing::TestParamInfo<int>& info) { return "From" + std::to_string(info.param); });

TEST(Upgrade, FromVersionOneKeepsTheUsersRowsAndRewritesOldAnalysisUnits)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 1);
    Snapshot before;
    {
        Database db(temp.path());
        // These id 2 rows, and tb_calcario's id 3, are the user's own records; later checks expect
        // them kept and left untagged.
        db.exec(u"INSERT INTO tb_proprietario (id, uuid, nome, cidade) VALUES (2, 'own-2', 'Maria', 'Cascavel')"_s);
        db.exec(u"INSERT INTO tb_propriedade (id, uuid, id_proprietario, nome) VALUES (2, 'prop-2', 2, 'Sítio Boa Vista')"_s);
        db.exec(u"INSERT INTO tb_solicitante (id, uuid, nome, funcao) VALUES (2, 'sol-2', 'João', 'agrônomo')"_s);
        db.exec(u"INSERT INTO tb_campo (id, uuid, id_propriedade, nome, area) VALUES (2, 'campo-2', 2, 'Talhão 3', 12.5)"_s);
        db.exec(u"INSERT INTO tb_calcario (id, uuid, tipo, empresa, cao, mgo, prnt) "
                "VALUES (3, 'cal-3', 'Magnesiano', 'Coop', 35.5, 10, 90)"_s);
        db.exec(u"INSERT INTO tb_plantadeira (id, uuid, fabricante, nome) VALUES (1, 'pl-1', 'Marca', 'PL 9')"_s);
        // Child rows of the user's planter 1, kept with their values like the rest.
        db.exec(u"INSERT INTO tb_plantadeira_movida (id, id_plantadeira, movida) VALUES (1, 1, 23)"_s);
        db.exec(u"INSERT INTO tb_plantadeira_motora (id, id_plantadeira, motora) VALUES (1, 1, 17)"_s);
        // A default record the user renamed: still tagged by its uuid.
        db.exec(u"UPDATE tb_proprietario SET nome = 'Eu mesmo' WHERE id = 1"_s);
        // Ten placeholders: id, uuid and the eight unit columns from uAl to uP; id_campo and vAl
        // are fixed.
        const QString insert = u"INSERT INTO tb_analise (id, uuid, id_campo, vAl, uAl, uH, uHAl, uCa, uMg, uK, uNa, uP) "
                               "VALUES (?, ?, 2, 0.4, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
        const QString old = u"cmolc/dm³"_s, mg = u"mg/dm³"_s;
        // Analysis 1 has the old unit text in every column except uP, which already holds mg/dm³.
        db.exec(insert, {1, u"a-1"_s, old, old, old, old, old, old, old, mg});
        db.exec(insert, {2, u"a-2"_s, mg, old, mg, mg, mg, mg, mg, mg}); // only uH: left as it is
        db.exec(insert, {3, u"a-3"_s, mg, mg, mg, mg, mg, old, mg, mg}); // uK alone is enough
        before = snapshot(db, {{u"tb_proprietario"_s, 1}, {u"tb_proprietario"_s, 2}, {u"tb_propriedade"_s, 2},
                               {u"tb_solicitante"_s, 2},  {u"tb_campo"_s, 2},        {u"tb_calcario"_s, 3},
                               {u"tb_plantadeira"_s, 1},  {u"tb_plantadeira_movida"_s, 1}, {u"tb_plantadeira_motora"_s, 1},
                               {u"tb_analise"_s, 1},      {u"tb_analise"_s, 2},      {u"tb_analise"_s, 3}});
    }
    // Started before open so that it captures everything the upgrade logs.
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);

    const QStringList units{u"uAl"_s, u"uH"_s, u"uHAl"_s, u"uCa"_s, u"uMg"_s, u"uK"_s, u"uNa"_s, u"uP"_s};
    QStringList unitColumns;
    for (const QString& u : units)
        unitColumns << u"tb_analise."_s + u;
    // Analyses 1 and 3 had their units rewritten; compared below.
    Snapshot unchanged;
    // Analyses 1 and 3 are set aside because their unit columns change; analysis 2 and every other
    // table must come through whole.
    for (const auto& entry : before)
        if (!(entry.first == u"tb_analise"_s && entry.second.value(u"id"_s).toLongLong() != 2))
            unchanged.append(entry);
    expectKept(db, unchanged);
    Snapshot rewritten;
    for (const auto& entry : before)
        if (entry.first == u"tb_analise"_s && entry.second.value(u"id"_s).toLongLong() != 2)
            rewritten.append(entry);
    // Analyses 1 and 3 must keep every column except the eight unit columns.
    expectKept(db, rewritten, unitColumns);
    // In each rewritten analysis, all eight units hold the new text, including columns that were
    // mg/dm³; eK and eP read 1 and teorArgila stays null.
    for (int id : {1, 3}) {
        const QVariantMap a = rowWhere(db, u"tb_analise"_s, u"id = ?"_s, {id});
        for (const QString& u : units)
            EXPECT_EQ(a.value(u).toString(), u"cmolinf(c)/dmsup(3)"_s) << id << " " << u.toStdString();
        EXPECT_EQ(a.value(u"eK"_s), QVariant(qint64(1)));
        EXPECT_EQ(a.value(u"eP"_s), QVariant(qint64(1)));
        EXPECT_TRUE(a.value(u"teorArgila"_s).isNull());
    }
    EXPECT_EQ(rowWhere(db, u"tb_analise"_s, u"id = 2"_s).value(u"uH"_s).toString(), u"cmolc/dm³"_s);

    // Tags: the renamed default owner is tagged, the user's records are not.
    const QVariantMap owner = rowWhere(db, u"tb_proprietario"_s, u"id = 1"_s);
    EXPECT_EQ(owner.value(u"base_code"_s).toString(), u"DEFAULT_OWNER"_s);
    EXPECT_EQ(owner.value(u"is_default"_s), QVariant(qint64(1)));
    // The id 2 rows are the user's: is_default is 0 and base_code is null.
    for (const char* table : {"tb_proprietario", "tb_propriedade", "tb_solicitante", "tb_campo"}) {
        const QVariantMap mine = rowWhere(db, QString::fromLatin1(table), u"id = 2"_s);
        EXPECT_EQ(mine.value(u"is_default"_s), QVariant(qint64(0))) << table;
        EXPECT_TRUE(mine.value(u"base_code"_s).isNull()) << table;
    }
    const QVariantMap lime = rowWhere(db, u"tb_calcario"_s, u"id = 3"_s);
    EXPECT_EQ(lime.value(u"is_default"_s), QVariant(qint64(0)));
    EXPECT_TRUE(lime.value(u"base_code"_s).isNull());

    // And the seeds of every version came in beside them.
    for (const char* table : {"tb_cultura", "tb_unidade", "tb_adubo_simples", "tb_nutriente_solo", "tb_profissional"})
        EXPECT_EQ(rowCount(db, QString::fromLatin1(table)), freshDump().value(QString::fromLatin1(table)).size()) << table;
}

TEST(Upgrade, FromVersionTenTheSaoPauloSeedStepsAroundTheUsersRows)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 10);
    Snapshot before;
    {
        Database db(temp.path());
        // A region of the user's, created after the version-4 seed: its rows took
        // the ids that the São Paulo seed asks for.
        db.exec(u"INSERT INTO tb_grupo_tabela_interpretacao (id, uuid, nome, descricao) "
                "VALUES (4, 'g-user', 'Minha região', 'minha')"_s);
        // The user's crop table 34 and nutrient tables 64 and 65, plus one content class, one
        // level and one cell under 64, all take ids the seed would use.
        db.exec(u"INSERT INTO tb_cultura_tabela_interpretacao (id, uuid, id_grupo_tabela_interpretacao, id_cultura, descricao) "
                "VALUES (34, 'ct-user', 4, 5, 'meu algodão')"_s);
        db.exec(u"INSERT INTO tb_nutriente_tabela_interpretacao (id, uuid, id_cultura_tabela_interpretacao, id_nutriente, "
                "id_unidade, id_extrator) VALUES (64, 'nt-user-k', 34, 3, 3, 1), (65, 'nt-user-p', 34, 2, 3, 3)"_s);
        db.exec(u"INSERT INTO tb_teor_solo (id, ordem, id_nutriente_tabela_interpretacao, classe, min, max) "
                "VALUES (214, 1, 64, 'UNICO', 0, NULL)"_s);
        db.exec(u"INSERT INTO tb_nivel_solo (id, ordem, id_nutriente_tabela_interpretacao, nivel_critico, nivel) "
                "VALUES (307, 1, 64, 1, 'Único')"_s);
        db.exec(u"INSERT INTO tb_nutriente_solo (id, uuid, id_nutriente_tabela_interpretacao, id_nivel_solo, id_teor_solo, "
                "de, ate) VALUES (1058, 'cell-user', 64, 307, 214, 0, NULL)"_s);
        // The user's crop holds 29, so the seeded crop checked at the end must move to 30.
        db.exec(u"INSERT INTO tb_cultura (id, uuid, nome) VALUES (29, 'crop-user', 'Mirtilo')"_s);
        before = snapshot(db, {{u"tb_grupo_tabela_interpretacao"_s, 4}, {u"tb_cultura_tabela_interpretacao"_s, 34},
                               {u"tb_nutriente_tabela_interpretacao"_s, 64}, {u"tb_nutriente_tabela_interpretacao"_s, 65},
                               {u"tb_teor_solo"_s, 214}, {u"tb_nivel_solo"_s, 307}, {u"tb_nutriente_solo"_s, 1058},
                               {u"tb_cultura"_s, 29}});
    }
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0) << log.all().toStdString();
    // Every user row is still under its id with the values it had.
    expectKept(db, before);

    const qint64 group = idOf(db, u"tb_grupo_tabela_interpretacao"_s, kSaoPaulo);
    // The user's region holds 4, so the group lands at 5.
    EXPECT_EQ(group, 5);
    const QVariantMap sp = rowWhere(db, u"tb_grupo_tabela_interpretacao"_s, u"id = ?"_s, {group});
    EXPECT_EQ(sp.value(u"nome"_s).toString(), u"São Paulo"_s);

    // The seven crop tables sit in the São Paulo group: 25 (a seed row of
    // version 3) where it was, the others at their ids or, where a user's row
    // holds one, above every id of the seed.
    const std::pair<const char*, int> cropTables[] = {
        {"40af4baf-9b5b-491f-8c92-ee5312534237", 1},  {"a4f49cc5-5e78-434f-a2d6-a89c9afa4235", 6},
        {"4d297a4e-dedb-4a2a-8d1b-7975b476c3bb", 2},  {"7862f414-e545-4642-bae1-4f93aac231a5", 3},
        {"9aedf9ee-5e95-49c2-8303-b4694fd3246e", 7},  {"4282a215-43b4-48b6-ad29-73bd41b3dc07", 27},
        {"e600199e-cf17-490d-bfe6-d438b24fab8d", 28}};
    // Each seeded crop table must sit in the São Paulo group with the crop id paired with it
    // above.
    for (const auto& [uuid, cultura] : cropTables) {
        const QVariantMap ct = rowWhere(db, u"tb_cultura_tabela_interpretacao"_s, u"uuid = ?"_s, {QString::fromLatin1(uuid)});
        ASSERT_FALSE(ct.isEmpty()) << uuid;
        EXPECT_EQ(ct.value(u"id_grupo_tabela_interpretacao"_s).toLongLong(), group) << uuid;
        EXPECT_EQ(ct.value(u"id_cultura"_s).toInt(), cultura) << uuid;
    }
    // Where three of them ended up: the version-3 row stays at 25, and two others land at 40 and
    // 35.
    EXPECT_EQ(idOf(db, u"tb_cultura_tabela_interpretacao"_s, u"40af4baf-9b5b-491f-8c92-ee5312534237"_s), 25);
    EXPECT_EQ(idOf(db, u"tb_cultura_tabela_interpretacao"_s, u"a4f49cc5-5e78-434f-a2d6-a89c9afa4235"_s), 40);
    EXPECT_EQ(idOf(db, u"tb_cultura_tabela_interpretacao"_s, u"4d297a4e-dedb-4a2a-8d1b-7975b476c3bb"_s), 35);

    // Every nutrient table of the seed holds its own matrix, whatever id it got.
    const std::pair<const char*, int> nutrientTables[] = {
        {"174adf67-9969-4ea2-8fd4-2738bce28132", 47}, {"1b1af1c7-aec2-47e9-a04a-f34eaaf3e120", 64},
        {"fb2c8955-0aea-4ede-9741-eda50be1ef8a", 65}, {"b85c5b30-62db-4979-bb59-70ba8c102e91", 66},
        {"ebf4752d-e3cb-4401-bbd9-fee51145c972", 67}, {"02b80f37-70a8-426b-b651-57d40e6b045e", 68},
        {"124ae415-a6c2-4bba-839a-f09415f4e64a", 69}, {"3a256103-d2cd-45f1-b973-7a7d8fcd4b61", 70},
        {"6ea7d1bc-38ab-4117-a77e-77dc8c562577", 71}, {"505c6e5a-217b-4ef2-a09a-db9f9f4fba1f", 72},
        {"5a2b3158-cf05-44e3-a021-fdb7cd2b5328", 73}, {"ae35ee1a-8967-44a2-b9ee-779b11e9da7f", 74},
        {"6687516e-23a4-4eee-b45b-54b84e0e2df8", 75}, {"9a8598ec-a5c0-4e12-b9f0-b6ae42ee2a0c", 76}};
    // Each seeded nutrient table must point to a crop table in the São Paulo group, and its cells
    // must match matrixOf for its seed id, whatever id it was stored under.
    for (const auto& [uuid, seedId] : nutrientTables) {
        const QVariantMap nt = rowWhere(db, u"tb_nutriente_tabela_interpretacao"_s, u"uuid = ?"_s, {QString::fromLatin1(uuid)});
        ASSERT_FALSE(nt.isEmpty()) << uuid;
        const qint64 id = nt.value(u"id"_s).toLongLong();
        const QVariantMap ct = rowWhere(db, u"tb_cultura_tabela_interpretacao"_s, u"id = ?"_s,
                                     {nt.value(u"id_cultura_tabela_interpretacao"_s)});
        EXPECT_EQ(ct.value(u"id_grupo_tabela_interpretacao"_s).toLongLong(), group) << seedId;
        expectMatrix(db, id, *matrixOf(seedId), u"São Paulo table %1 stored as %2"_s.arg(seedId).arg(id));
    }
    // The table the seed wanted at 64 is displaced by the user's table 64 and ends up at 77.
    EXPECT_EQ(idOf(db, u"tb_nutriente_tabela_interpretacao"_s, u"1b1af1c7-aec2-47e9-a04a-f34eaaf3e120"_s), 77);

    // Nothing of the seed lies under the user's rows, and nothing is missing.
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nivel_solo WHERE id_nutriente_tabela_interpretacao = 64"_s).size(), 1);
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_solo WHERE id_nutriente_tabela_interpretacao = 64"_s).size(), 1);
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_tabela_interpretacao WHERE id_cultura_tabela_interpretacao = 34"_s).size(), 2);
    // These totals cover seed rows plus the user's, so a row added twice or dropped changes them.
    EXPECT_EQ(rowCount(db, u"tb_grupo_tabela_interpretacao"_s), 5);
    EXPECT_EQ(rowCount(db, u"tb_cultura_tabela_interpretacao"_s), 39);
    EXPECT_EQ(rowCount(db, u"tb_nutriente_tabela_interpretacao"_s), 78);
    EXPECT_EQ(rowCount(db, u"tb_teor_solo"_s), 228);
    EXPECT_EQ(rowCount(db, u"tb_nivel_solo"_s), 377);
    EXPECT_EQ(rowCount(db, u"tb_nutriente_solo"_s), 1128);

    // Amoreira takes the next free id and its tags carry that id; the user's
    // crop under 29 stays untagged.
    const QVariantMap amoreira = rowWhere(db, u"tb_cultura"_s, u"uuid = 'acffc3f5-d7f6-4796-9f09-155d3b8a87a3'"_s);
    EXPECT_EQ(amoreira.value(u"id"_s), QVariant(qint64(30)));
    // Both tags are built from the id the crop actually received, 30, not from a fixed id.
    EXPECT_EQ(amoreira.value(u"base_code"_s).toString(), u"CULTURA_30"_s);
    EXPECT_EQ(amoreira.value(u"i18n_key"_s).toString(), u"catalog.cultura.30"_s);
    const QVariantMap mirtilo = rowWhere(db, u"tb_cultura"_s, u"id = 29"_s);
    EXPECT_EQ(mirtilo.value(u"is_default"_s), QVariant(qint64(0)));
    EXPECT_TRUE(mirtilo.value(u"base_code"_s).isNull());
}

TEST(Upgrade, FromVersionTwentyTwoEveryRowStaysAsItWas)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 22);
    Dump before;
    {
        Database db(temp.path());
        // Rows spread across tables of later versions, including two calagem rows that share a
        // uuid and edits to seeded rows; the final upgrade step must leave all of them as they
        // are.
        db.exec(u"INSERT INTO tb_analise (id, uuid, id_campo, vK, uK, eK, eP, teorArgila) "
                "VALUES (1, 'a-1', 1, 0.3, 'cmolinf(c)/dmsup(3)', 0, 0, 35)"_s);
        db.exec(u"INSERT INTO calagem (id, uuid, ativo, tipo, idAnalise, qtdCalcitico, phBuffer, usaBufferCalibrationKey) "
                "VALUES (1, 'c-1', 1, 'USA_BUFFER_PH', 1, 2150.5, 6.1, 'custom'), (2, 'c-1', 1, 'SMP', 1, 800, NULL, NULL)"_s);
        db.exec(u"INSERT INTO calibracao (id, uuid, tipoCalibracao, vazaoDesejada) VALUES (1, 'k-1', 'MANUAL', 150)"_s);
        db.exec(u"INSERT INTO coleta (id, uuid, idCalibracao, ordem) VALUES (1, 'co-1', 1, 1)"_s);
        db.exec(u"INSERT INTO valor_coleta (id, uuid, idColeta, numeroBico, tempo, quantidade) "
                "VALUES (1, 'v-1', 1, 1, 30.5, 1.2)"_s);
        db.exec(u"INSERT INTO acesso_app (id, uuid, ativo, data) VALUES (1, 'ac-1', 1, '2025-01-01T10:00:00.000Z')"_s);
        db.exec(u"INSERT INTO historico_banco_dados (id, tabela, operacao, data) "
                "VALUES (1, 'tb_analise', 'INSERT', '2025-01-01T10:00:00.000')"_s);
        db.exec(u"INSERT INTO tb_cultura (id, uuid, nome) VALUES (40, 'crop-user', 'Mirtilo')"_s);
        db.exec(u"UPDATE tb_profissional SET nome = 'Ana Souza', exibirAviso = 0 WHERE id = 1"_s);
        db.exec(u"UPDATE tb_cultura_tabela_interpretacao SET descricao = 'editada' WHERE id = 25"_s);
        db.exec(u"INSERT INTO tb_grupo_tabela_interpretacao (id, uuid, nome) VALUES (5, 'g-user', 'Minha')"_s);
        db.exec(u"INSERT INTO tb_cultura_tabela_interpretacao (id, uuid, id_grupo_tabela_interpretacao, id_cultura) "
                "VALUES (40, 'ct-user', 5, 40)"_s);
        // Taken before the upgrade, so it holds only the tables that exist at version 22.
        before = dumpAll(db);
    }
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
    // No seed runs when starting from 22.
    EXPECT_EQ(seedRuns(log), 0);
    const Dump after = dumpAll(db);
    // Every table present at 22 must hold exactly the same rows afterwards.
    for (auto it = before.begin(); it != before.end(); ++it)
        expectSameRows(after.value(it.key()), it.value(), it.key());
    // This table must exist after the upgrade and be empty.
    EXPECT_TRUE(after.contains(u"tb_adubacao_pastagem_acre"_s));
    EXPECT_EQ(after.value(u"tb_adubacao_pastagem_acre"_s).size(), 0);
}

TEST(Upgrade, TheBufferPhKeyGoesOnlyToBufferPhLimings)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 21);
    {
        Database db(temp.path());
        // Three limings that differ only in tipo: USA_BUFFER_PH, SMP and a null tipo.
        db.exec(u"INSERT INTO calagem (id, uuid, tipo, phBuffer) VALUES (1, 'c-1', 'USA_BUFFER_PH', 6.2), "
                "(2, 'c-2', 'SMP', NULL), (3, 'c-3', NULL, NULL)"_s);
    }
    Database& db = temp.open();
    // Only the USA_BUFFER_PH row gets the key; the other two stay null, and phBuffer itself is not
    // touched.
    EXPECT_EQ(rowWhere(db, u"calagem"_s, u"id = 1"_s).value(u"usaBufferCalibrationKey"_s).toString(), u"us_sikora_osu_2025"_s);
    EXPECT_TRUE(rowWhere(db, u"calagem"_s, u"id = 2"_s).value(u"usaBufferCalibrationKey"_s).isNull());
    EXPECT_TRUE(rowWhere(db, u"calagem"_s, u"id = 3"_s).value(u"usaBufferCalibrationKey"_s).isNull());
    EXPECT_EQ(rowWhere(db, u"calagem"_s, u"id = 1"_s).value(u"phBuffer"_s), QVariant(6.2));
}

TEST(Upgrade, FromVersionElevenAFileWithoutTheSaoPauloGroupStaysWithoutIt)
{
    TempDatabase temp;
    // The third argument false gives a version-11 file without the São Paulo group.
    makeDatabaseAtVersion(temp.path(), 11, false);
    Database& db = temp.open();
    // idOf returns 0 because no row matches the group's uuid.
    EXPECT_EQ(idOf(db, u"tb_grupo_tabela_interpretacao"_s, kSaoPaulo), 0);
    EXPECT_EQ(rowCount(db, u"tb_cultura_tabela_interpretacao"_s), 32);
    EXPECT_EQ(rowCount(db, u"tb_nutriente_solo"_s), 1057);
    EXPECT_TRUE(rowWhere(db, u"tb_nutriente_tabela_interpretacao"_s, u"id = 47"_s).value(u"id_unidade"_s).isNull());
}

TEST(Upgrade, ParanaPotassiumCorrectionsSpareEditedCellsThenVersionTenSetsThemAll)
{
    QTemporaryDir dir;
    // A plain Database and explicit bringToVersion calls let the test stop at 9 and look at the
    // file between steps.
    const QString path = dir.filePath(u"v3.db"_s);
    makeDatabaseAtVersion(path, 3);
    Database db(path);
    // Table 4's "Baixo" cell and table 49's "Muito baixo" cell, edited by the user.
    db.exec(u"UPDATE tb_nutriente_solo SET de = 0.6, ate = 1.2 WHERE id = 45"_s);
    db.exec(u"UPDATE tb_nutriente_solo SET ate = 0.45 WHERE id = 889"_s);

    // At 9, the unedited cells 44, 46, 47, 48 and 890 carry the corrected bounds, while the bounds
    // the user edited in cells 45 and 889 stay as they were.
    MigrationRunner::bringToVersion(db, 9);
    const auto cell = [&db](int id) { return rowWhere(db, u"tb_nutriente_solo"_s, u"id = ?"_s, {id}); };
    EXPECT_TRUE(sameBound(cell(44).value(u"ate"_s), 2.35));
    EXPECT_TRUE(sameBound(cell(45).value(u"de"_s), 0.6));
    EXPECT_TRUE(sameBound(cell(45).value(u"ate"_s), 1.2));
    EXPECT_TRUE(sameBound(cell(46).value(u"de"_s), 4.69));
    EXPECT_TRUE(sameBound(cell(47).value(u"ate"_s), 17.6));
    EXPECT_TRUE(sameBound(cell(48).value(u"de"_s), 17.6));
    EXPECT_TRUE(cell(48).value(u"ate"_s).isNull());
    EXPECT_TRUE(sameBound(cell(889).value(u"ate"_s), 0.45));
    EXPECT_TRUE(sameBound(cell(890).value(u"de"_s), 2.35));

    // The rest of the path, from version 10 on, sets every listed potassium matrix in full,
    // including the edited cells.
    MigrationRunner::bringToVersion(db, 23);
    for (int nt : {4, 49, 51, 53, 55})
        expectMatrix(db, nt, *matrixOf(nt), u"Paraná potassium %1"_s.arg(nt));
    expectMatrix(db, 61, *matrixOf(61), u"Paraná coffee potassium"_s);
}

TEST(Upgrade, CoffeeAndCottonTablesDoNotHangUnderAUsersCropTable)
{
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 3);
    Snapshot before;
    {
        Database db(temp.path());
        // The user's crop table takes id 32 in group 1.
        db.exec(u"INSERT INTO tb_cultura_tabela_interpretacao (id, uuid, id_grupo_tabela_interpretacao, id_cultura, descricao) "
                "VALUES (32, 'ct-user', 1, 8, 'Alho meu')"_s);
        before = snapshot(db, {{u"tb_cultura_tabela_interpretacao"_s, 32}});
    }
    LogCapture log;
    Database& db = temp.open();
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
    expectKept(db, before);
    // No seeded nutrient table may attach to the user's table 32.
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_tabela_interpretacao WHERE id_cultura_tabela_interpretacao = 32"_s).size(), 0);
    // The version-4 rows stay out together: no tables 60 to 63 and none of their rows.
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_tabela_interpretacao WHERE id BETWEEN 60 AND 63"_s).size(), 0);
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nivel_solo WHERE id BETWEEN 288 AND 306"_s).size(), 0);
    EXPECT_EQ(db.query(u"SELECT id FROM tb_nutriente_solo WHERE id BETWEEN 1010 AND 1057"_s).size(), 0);
    // Everything else arrived.
    for (int nt : {4, 49, 47, 64, 76})
        expectMatrix(db, nt, *matrixOf(nt), u"table %1"_s.arg(nt));
}

TEST(Upgrade, AUsersCropUnderIdTwentySevenKeepsItAndIsTaggedLikeTheSeededOne)
{
    // The two-row insert of crops 27 and 28 fails as a whole; version 19 tags by id.
    TempDatabase temp;
    makeDatabaseAtVersion(temp.path(), 4);
    {
        Database db(temp.path());
        // The user's crop takes 27 before the upgrade from version 4.
        db.exec(u"INSERT INTO tb_cultura (id, uuid, nome) VALUES (27, 'crop-user', 'Uva')"_s);
    }
    LogCapture log;
    Database& db = temp.open();
    EXPECT_GE(log.count(u"app.db"_s, u"sql-> ok"_s), 1);
    const QVariantMap uva = rowWhere(db, u"tb_cultura"_s, u"id = 27"_s);
    EXPECT_EQ(uva.value(u"nome"_s).toString(), u"Uva"_s);
    // Version 19 tags by id, so the user's crop receives the seed tag for 27.
    EXPECT_EQ(uva.value(u"base_code"_s).toString(), u"CULTURA_27"_s);
    // The crops of the failed two-row insert are absent, looked up by name.
    EXPECT_TRUE(rowWhere(db, u"tb_cultura"_s, u"nome = 'Hortaliças'"_s).isEmpty());
    EXPECT_TRUE(rowWhere(db, u"tb_cultura"_s, u"nome = 'Frutiferas'"_s).isEmpty());
}
