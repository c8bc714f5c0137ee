/*
 * Checks the dose each method computes from its own inputs, and how GessagemRepository stores,
 * orders, rewrites and deletes records in a temporary database. Entradas lists the inputs a record
 * may hold, and gessagem() copies them into a GessagemApi. kNan and kInf supply non-finite inputs.
 * The repository fixture opens the database and stores one analysis, with only calcium and area,
 * for records to link to.
 */
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "liming/gessagem_repository.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Fields are in brace order (metodo, argila, v1, v2, ctc, ctcE, ca). For example, {3, {}, 40, 60,
// 8} has no clay.
struct Entradas {
    std::optional<int> metodo;
    std::optional<double> argila, v1, v2, ctc, ctcE, ca;
};

GessagemApi gessagem(const Entradas& e)
{
    GessagemApi g;
    g.metodo = MetodoGessagem::byId(e.metodo);
    g.teorArgila = e.argila;
    g.v1 = e.v1;
    g.v2 = e.v2;
    g.ctc = e.ctc;
    g.ctcE = e.ctcE;
    g.ca = e.ca;
    return g;
}

constexpr auto kNan = std::numeric_limits<double>::quiet_NaN();
constexpr auto kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(GessagemDose, EachMethodByItsOwnInputs)
{
    struct Caso {
        const char* nome;
        Entradas entradas;
        std::optional<double> dose;
        bool semGesso;
    };
    // Expected when the chosen method lacks a usable input, so no dose is produced.
    const std::optional<double> nada;
    // Clay 35 gives 35 × 50 = 1750 for method 1 and 35 × 75 = 2625 for method 2. Calcium gives
    // (0.6 × 5 − 2) × 6400 = 6400. A Ca of 3 equals 0.6 × 5, and V1 at or above V2 also yields 0
    // with semGesso. Negative clay, NaN, an infinite CTC, and 1e308 × 75 overflowing all yield no
    // dose.
    const QList<Caso> casos = {
        {"annual crops: clay x 50", {1, 35}, 1750, false},
        {"perennial crops: clay x 75", {2, 35}, 2625, false},
        {"base saturation", {3, {}, 40, 60, 8}, 3200, false},
        {"calcium in the effective CTC", {4, {}, {}, {}, {}, 5, 2}, 6400, false},
        // (0.6 x 5 - 3.5) x 6400 = -3200: the soil needs no gypsum.
        {"calcium above 0.6 CTCe", {4, {}, {}, {}, {}, 5, 3.5}, 0, true},
        {"calcium at 0.6 CTCe", {4, {}, {}, {}, {}, 5, 3}, 0, true},
        {"V1 above V2", {3, {}, 70, 50, 8}, 0, true},
        {"V1 equal to V2", {3, {}, 50, 50, 8}, 0, true},
        {"no method", {{}, 35, 40, 60, 8, 5, 2}, nada, false},
        {"method id unknown", {9, 35, 40, 60, 8, 5, 2}, nada, false},
        {"clay missing", {1, {}, 40, 60, 8, 5, 2}, nada, false},
        {"V1 missing", {3, 35, {}, 60, 8}, nada, false},
        {"V2 missing", {3, 35, 40, {}, 8}, nada, false},
        {"CTC missing", {3, 35, 40, 60, {}}, nada, false},
        {"CTCe missing", {4, 35, 40, 60, 8, {}, 2}, nada, false},
        {"Ca missing", {4, 35, 40, 60, 8, 5, {}}, nada, false},
        {"negative clay", {1, -10}, nada, false},
        {"not a number", {3, {}, kNan, 60, 8}, nada, false},
        {"infinite CTC", {3, {}, 40, 60, kInf}, nada, false},
        {"overflowing arithmetic", {2, 1e308}, nada, false},
    };
    for (const Caso& c : casos) {
        const GessagemApi g = gessagem(c.entradas);
        const std::optional<double> dose = g.getTotalGesso();
        // Whether a dose exists must match first. A present dose must also be within 1e-9 and
        // never negative.
        ASSERT_EQ(dose.has_value(), c.dose.has_value()) << c.nome;
        if (dose) {
            EXPECT_NEAR(*dose, *c.dose, 1e-9) << c.nome;
            EXPECT_GE(*dose, 0.0) << c.nome;
        }
        // semGesso is checked on every row, including rows with no dose, where it is expected
        // false.
        EXPECT_EQ(g.semNecessidadeDeGesso(), c.semGesso) << c.nome;
    }
}

TEST(GessagemDose, SwitchingTheMethodKeepsTheOtherInputs)
{
    // The record holds clay and the method-3 inputs together. Changing only metodo moves the dose
    // from 1750 (35 × 50) to 3200 with nothing re-entered.
    GessagemApi g = gessagem({1, 35, 40, 60, 8});
    EXPECT_DOUBLE_EQ(*g.getTotalGesso(), 1750);
    g.metodo = MetodoGessagem::byId(3);
    EXPECT_EQ(g.teorArgila, 35);
    EXPECT_DOUBLE_EQ(*g.getTotalGesso(), 3200);
}

class GessagemRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp.open();
        AnaliseApi a;
        a.uuid = u"00000000-0000-4000-8000-0000000000a1"_s;
        a.calcio = Nutriente(EnNutriente::calcio, 2.0, Nutriente::kCmolc);
        a.area = 3;
        // An ASSERT in SetUp stops the test when the analysis cannot be stored.
        ASSERT_TRUE(AnaliseRepository().insertApi(a));
        analise = a;
    }

    // The raw row with its column names. value(0) gives an empty map when no row matches.
    static QVariantMap linha(qint64 id) { return SqlService::select(u"SELECT * FROM tb_gessagem WHERE id = ?"_s, {id}).value(0); }

    TempDatabase temp;
    GessagemRepository repository;
    AnaliseApi analise;
};

TEST_F(GessagemRepositoryTest, RoundTripWithDatesInTheirOwnColumns)
{
    GessagemApi g = gessagem({3, 35, 40, 60, 8, 5, 2});
    g.uuid = u"00000000-0000-4000-8000-0000000000b1"_s;
    g.analise = analise;
    // insert fills in id and dataCriacao on the passed record, which the next asserts rely on.
    repository.insert(g);
    ASSERT_TRUE(g.id);
    ASSERT_TRUE(g.dataCriacao.isValid());

    const QVariantMap row = linha(*g.id);
    EXPECT_EQ(row.value(u"idMetodoGessagem"_s).toInt(), 3);
    EXPECT_EQ(row.value(u"idAnalise"_s).toLongLong(), *analise.id);
    EXPECT_FALSE(row.value(u"data_criacao"_s).toString().isEmpty());
    EXPECT_FALSE(row.value(u"data_alteracao"_s).toString().isEmpty());

    const QList<GessagemApi> lidas = repository.select();
    ASSERT_EQ(lidas.size(), 1);
    const GessagemApi& lida = lidas.first();
    EXPECT_EQ(lida.id, g.id);
    EXPECT_EQ(lida.uuid, g.uuid);
    EXPECT_EQ(lida.metodo, g.metodo);
    ASSERT_TRUE(lida.analise);
    EXPECT_EQ(lida.analise->id, analise.id);
    EXPECT_EQ(lida.teorArgila, 35);
    EXPECT_EQ(lida.v1, 40);
    EXPECT_EQ(lida.v2, 60);
    EXPECT_EQ(lida.ctc, 8);
    EXPECT_EQ(lida.ctcE, 5);
    EXPECT_EQ(lida.ca, 2);
    EXPECT_EQ(lida.dataCriacao, g.dataCriacao);
    // The dose is recomputed from the values read back.
    EXPECT_DOUBLE_EQ(*lida.getTotalGesso(), 3200);
}

TEST_F(GessagemRepositoryTest, UnknownMethodAndDeletedAnalysisLoadAsNone)
{
    GessagemApi g = gessagem({1, 35});
    g.analise = analise;
    repository.insert(g);
    // The method id is changed to 7 in SQL and the analysis is deleted. The record then loads with
    // neither, has no dose, and keeps its clay.
    SqlService::execute(u"UPDATE tb_gessagem SET idMetodoGessagem = 7 WHERE id = ?"_s, {*g.id});
    ASSERT_TRUE(AnaliseRepository().deleteApi(analise));

    const QList<GessagemApi> lidas = repository.select();
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_FALSE(lidas.first().metodo);
    EXPECT_FALSE(lidas.first().analise);
    EXPECT_FALSE(lidas.first().getTotalGesso());
    EXPECT_EQ(lidas.first().teorArgila, 35);
}

TEST_F(GessagemRepositoryTest, HistoryIsNewestCreationFirstWhateverTheIds)
{
    // Rows are written straight into the table, with creation times out of id order. The null time
    // sorts as now, so the expected order is 4, 2, 1, 3.
    const QList<std::pair<qint64, QString>> linhas = {
        {1, u"2024-03-01T10:00:00.000"_s},
        {2, u"2024-05-01T10:00:00.000"_s},
        {3, u"2024-01-01T10:00:00.000"_s},
        {4, QString()}, // no creation time: counts as now
    };
    for (const auto& [id, data] : linhas)
        SqlService::execute(u"INSERT INTO tb_gessagem (id, uuid, data_criacao) VALUES (?, ?, ?)"_s,
                            {id, u"uuid-"_s + QString::number(id), data.isEmpty() ? QVariant() : QVariant(data)});
    QList<qint64> ids;
    for (const GessagemApi& g : repository.select())
        ids.append(*g.id);
    EXPECT_EQ(ids, (QList<qint64>{4, 2, 1, 3}));
}

TEST_F(GessagemRepositoryTest, AnEditKeepsItsCreationTimeAndItsRow)
{
    GessagemApi g = gessagem({1, 35});
    repository.insert(g);
    const qint64 id = *g.id;
    const QString criada = linha(id).value(u"data_criacao"_s).toString();
    // insert on a record with an id rewrites that row using the creation time the object carries.
    // g carries the first time and restores it over the 2020 value. lida, read after the update,
    // carries 2020.
    SqlService::execute(u"UPDATE tb_gessagem SET data_criacao = '2020-01-01T08:00:00.000' WHERE id = ?"_s, {id});
    GessagemApi lida = repository.select().first();

    // The record the form saved first, saved again: same creation time.
    g.teorArgila = 40;
    repository.insert(g);
    EXPECT_EQ(g.id, id);
    EXPECT_EQ(linha(id).value(u"data_criacao"_s).toString(), criada);

    // A record read back keeps the stored time too.
    lida.teorArgila = 45;
    repository.insert(lida);
    const QVariantMap row = linha(id);
    EXPECT_EQ(row.value(u"data_criacao"_s).toString(), u"2020-01-01T08:00:00.000"_s);
    EXPECT_EQ(row.value(u"teorArgila"_s).toDouble(), 45);
    // Both saves hit the same row, so the table still holds one.
    EXPECT_EQ(SqlService::select(u"SELECT COUNT(*) AS n FROM tb_gessagem"_s).first().value(u"n"_s).toInt(), 1);
}

TEST_F(GessagemRepositoryTest, DeleteRemovesOnlyASavedRecord)
{
    GessagemApi nova = gessagem({1, 35});
    // An unsaved record has nothing to delete and gets false. Once inserted, deleting returns true
    // and empties the list.
    EXPECT_FALSE(repository.deleteApi(nova));
    repository.insert(nova);
    EXPECT_TRUE(repository.deleteApi(nova));
    EXPECT_TRUE(repository.select().isEmpty());
}

TEST_F(GessagemRepositoryTest, AFailedWriteLeavesTheRecordAsItWas)
{
    GessagemApi primeira = gessagem({1, 35});
    primeira.uuid = u"00000000-0000-4000-8000-0000000000c1"_s;
    repository.insert(primeira);
    // primeira is stored before the trigger exists, so the table holds a row when the second
    // insert fails.
    SqlService::execute(u"CREATE TRIGGER recusa BEFORE INSERT ON tb_gessagem BEGIN SELECT RAISE(ABORT, 'recusada'); END"_s);
    GessagemApi segunda = gessagem({2, 20});
    // The failed insert throws and leaves segunda without an id, a creation time or a uuid.
    EXPECT_ANY_THROW(repository.insert(segunda));
    EXPECT_FALSE(segunda.id);
    EXPECT_FALSE(segunda.dataCriacao.isValid());
    EXPECT_TRUE(segunda.uuid.isEmpty());
}
