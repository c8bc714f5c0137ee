/*
 * Tests how sprayer calibrations are stored through CalibracaoRepository in a temporary database.
 * Each test builds a calibration with its collections and readings, saves, reads or deletes it,
 * and then checks the calibracao, coleta and valor_coleta tables with SQL or reads the objects
 * back through the repositories. The helpers count rows, take snapshots of every row of the three
 * tables, and collect every id the objects hold. With these, a failed save or delete can be shown
 * to leave both the database and the objects as they were. Temporary triggers force individual
 * inserts or deletes to fail.
 */
#include "calibration/calibracao_repository.h"
#include "calibration/coleta_repository.h"
#include "calibration/valor_coleta_repository.h"
#include "common/async.h"
#include "common/iso_date.h"
#include "db/sql_service.h"

#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Fixture that opens the temporary database before each test. The tests expect the three tables to
// be empty after that, for example one calibracao row after a single save. The repository is built
// with the fixture, before SetUp runs, and is used only after the database is open.
class SprayerStorageTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    CalibracaoRepository repo;
};

// Builds "SELECT COUNT(*) AS n FROM <table> WHERE <where>" by concatenation and binds args to any
// ? placeholders in where. The default "1=1" counts every row. first() relies on COUNT always
// returning one row. Example: countWhere("coleta", "ordem IS NULL") counts the collections whose
// ordem column is NULL.
qint64 countWhere(const QString& table, const QString& where = u"1=1"_s, const QVariantList& args = {})
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table + u" WHERE "_s + where, args)
        .first()
        .value(u"n"_s)
        .toLongLong();
}

// Every row of the three tables, to compare before and after an operation.
QList<QVariantMap> allRows()
{
    QList<QVariantMap> rows;
    // Each row is tagged with its table under the "(table)" key, so equal-looking rows from
    // different tables stay distinct. ORDER BY id keeps the order stable, so two snapshots taken
    // around an operation compare equal with == only if nothing changed.
    for (const QString& table : {u"calibracao"_s, u"coleta"_s, u"valor_coleta"_s})
        for (QVariantMap row : SqlService::select(u"SELECT * FROM "_s + table + u" ORDER BY id"_s)) {
            row.insert(u"(table)"_s, table);
            rows.append(row);
        }
    return rows;
}

// A manual calibration with one collection of three readings, the third one empty.
CalibracaoPtr novaCalibracao(const QDateTime& criacao = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 589)))
{
    // The speed record gets tempo 30 and velocidade 6 and no distance. The tests expect this
    // calibration to read back with getVazaoAtualLHa equal to 200.
    auto c = std::make_shared<Calibracao>();
    c->tipoCalibracao = EnumTipoCalibracao::manual;
    c->velocidade = std::make_shared<Velocidade>();
    c->velocidade->tempo = 30;
    c->velocidade->velocidade = 6;
    c->faixaAplicacao = 30;
    c->espacamento = 50;
    c->vazaoDesejada = 200;
    c->pressaoAtual = 40;
    c->dataCriacao = c->dataAlteracao = criacao;
    auto coleta = std::make_shared<Coleta>();
    // The first two readings pass two further values to the constructor; the third is built from
    // its number alone. One save therefore writes 3 valor_coleta rows, the count several tests
    // check.
    coleta->valores = {std::make_shared<ValorColeta>(1, 900, 60), std::make_shared<ValorColeta>(2, 1100, 60),
                       std::make_shared<ValorColeta>(3)};
    c->coletas = {coleta};
    return c;
}

// Every id the objects hold, in one comparable list.
QList<std::optional<qint64>> idsOf(const Calibracao& c)
{
    // Order: the calibration id, then for each collection its id and idCalibracao, then for each
    // reading its id and idColeta. With novaCalibracao that is 1 + 2 + 3×2 = 9 entries. Comparing
    // two of these lists shows whether a save changed any id held in memory.
    QList<std::optional<qint64>> ids{c.id};
    for (const ColetaPtr& coleta : c.coletas) {
        ids << coleta->id << coleta->idCalibracao;
        for (const ValorColetaPtr& v : coleta->valores)
            ids << v->id << v->idColeta;
    }
    return ids;
}

} // namespace

// Once ids are set, a second save must update the rows rather than insert new ones. The counts
// stay 1, 1 and 3, the id is unchanged, and every child carries its parent's id.
TEST_F(SprayerStorageTest, ANewCalibrationSavedTwiceIsOneRowAndReadsBackWhole)
{
    const CalibracaoPtr c = novaCalibracao();
    ASSERT_TRUE(repo.save(*c));
    // The first save writes the new ids back into the objects; dereferencing here relies on that.
    const qint64 id = *c->id;
    const QString uuid = c->uuid;
    const ColetaPtr coleta = c->coletas.first();
    EXPECT_EQ(coleta->idCalibracao, id);
    for (const ValorColetaPtr& v : coleta->valores)
        EXPECT_EQ(v->idColeta, coleta->id);

    // Same objects, now holding ids: this save has to take the update path.
    ASSERT_TRUE(repo.save(*c));
    EXPECT_EQ(c->id, id);
    EXPECT_EQ(countWhere(u"calibracao"_s), 1);
    EXPECT_EQ(countWhere(u"coleta"_s), 1);
    EXPECT_EQ(countWhere(u"valor_coleta"_s), 3);
    // Neither save fills the collection's ordem column.
    EXPECT_EQ(countWhere(u"coleta"_s, u"ordem IS NULL"_s), 1);

    const CalibracaoPtr back = repo.getById(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->uuid, uuid);
    // toMap is compared at each level (calibration, collection and each reading by index), so any
    // field lost or changed by the round trip fails here.
    EXPECT_EQ(back->toMap(), c->toMap());
    ASSERT_EQ(back->coletas.size(), 1);
    EXPECT_EQ(back->coletas.first()->toMap(), coleta->toMap());
    ASSERT_EQ(back->coletas.first()->valores.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back->coletas.first()->valores[i]->toMap(), coleta->valores[i]->toMap()) << i;
    EXPECT_NEAR(back->coletas.first()->getVazaoAtualLHa(*back), 200, 1e-9);

    // The child repositories find the same rows by their parent ids.
    EXPECT_EQ(ColetaRepository().selectByIdCalibracao(id).size(), 1);
    EXPECT_EQ(ValorColetaRepository().selectByIdColeta(*coleta->id).size(), 3);
    // An id with no row reads as a null pointer, not as an error.
    EXPECT_FALSE(repo.getById(id + 100));
}

// A calibration without a speed record stores NULL in all three speed columns. Reading it back
// creates a speed record anyway, with distancia 50 and empty tempo and velocidade.
TEST_F(SprayerStorageTest, WithoutASpeedRecordTheSpeedColumnsAreNullAndReadBackAsDistance50)
{
    const CalibracaoPtr c = novaCalibracao();
    // Drops the speed record, so velocidade is null when saved.
    c->velocidade.reset();
    ASSERT_TRUE(repo.save(*c));
    EXPECT_EQ(countWhere(u"calibracao"_s,
                    u"velocidade_distancia IS NULL AND velocidade_tempo IS NULL AND velocidade_velocidade IS NULL"_s),
              1);
    const CalibracaoPtr back = repo.getById(*c->id);
    ASSERT_TRUE(back && back->velocidade);
    EXPECT_EQ(back->velocidade->distancia, 50);
    EXPECT_FALSE(back->velocidade->tempo);
    EXPECT_FALSE(back->velocidade->velocidade);
}

// Rows inserted directly with only id, uuid and the two type columns must still read. NULL or
// unknown texts fall back to rapido and inversa; the known texts "automatico" and "direta" map to
// their values.
TEST_F(SprayerStorageTest, RowsWrittenByOthersReadWithTheirDefaults)
{
    struct Case {
        QVariant tipoCalibracao, tipoConstante;
        EnumTipoCalibracao tipo;
        EnumTipoPorporcionalConstante constante;
    };
    const Case cases[] = {
        {QVariant(), QVariant(), EnumTipoCalibracao::rapido, EnumTipoPorporcionalConstante::inversa},
        {u"outro"_s, u"outra"_s, EnumTipoCalibracao::rapido, EnumTipoPorporcionalConstante::inversa},
        {u"automatico"_s, u"direta"_s, EnumTipoCalibracao::automatico, EnumTipoPorporcionalConstante::direta},
    };
    int n = 0;
    for (const Case& k : cases) {
        ++n;
        // Each case gets the id n (1, 2, 3) and a distinct uuid. Every other column is left to its
        // table default.
        SqlService::execute(u"INSERT INTO calibracao (id, uuid, tipoCalibracao, tipoConstante) VALUES (?, ?, ?, ?)"_s,
                            {n, u"u-"_s + QString::number(n), k.tipoCalibracao, k.tipoConstante});
        // Taken before the read, with a second of slack, so the read-time "now" given to NULL
        // dates compares greater or equal to it.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const CalibracaoPtr c = repo.getById(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(c->tipoCalibracao, k.tipo) << n;
        EXPECT_EQ(c->tipoConstante, k.constante) << n;
        // NULL dates read as now, and the next save stores exactly those times.
        EXPECT_GE(c->dataCriacao, before);
        EXPECT_GE(c->dataAlteracao, before);
        // The save has to write the in-memory times as local ISO text and fill
        // velocidade_distancia with the default 50.
        ASSERT_TRUE(repo.save(*c));
        const QVariantMap row = SqlService::select(u"SELECT * FROM calibracao WHERE id = ?"_s, {n}).first();
        EXPECT_EQ(row.value(u"dataCriacao"_s).toString(), IsoDate::toLocalText(c->dataCriacao));
        EXPECT_EQ(row.value(u"dataAlteracao"_s).toString(), IsoDate::toLocalText(c->dataAlteracao));
        EXPECT_EQ(row.value(u"velocidade_distancia"_s).toDouble(), 50);
    }

    // A row that cannot be read is left out of the list, logged and
    // counted; the others are listed.
    const qsizetype listed = repo.getCalibracoes().size();
    // 'ontem' is a date text that cannot be parsed, so this row fails to read. The count taken
    // just before lets the check ignore the rows the cases inserted.
    SqlService::execute(u"INSERT INTO calibracao (id, uuid, dataCriacao) VALUES (99, 'u-99', 'ontem')"_s);
    LogCapture log;
    const RecordList<CalibracaoPtr> lidas = repo.getCalibracoes();
    EXPECT_EQ(lidas.size(), listed);
    // leftOut counts the skipped rows; the log check expects exactly one "left out" message in
    // app.db for them.
    EXPECT_EQ(lidas.leftOut(), 1);
    EXPECT_EQ(log.count(u"app.db"_s, u"left out"_s), 1);
}

// The list puts the calibration dated a day later first. It attaches each calibration's own
// collections in id order, with their readings.
TEST_F(SprayerStorageTest, TheListIsNewestFirstWithEachCalibrationsOwnCollections)
{
    const QDateTime dia(QDate(2025, 3, 14), QTime(9, 0));
    const CalibracaoPtr velha = novaCalibracao(dia), nova = novaCalibracao(dia.addDays(1));
    auto segunda = std::make_shared<Coleta>();
    segunda->valores = {std::make_shared<ValorColeta>(5, 700, 60)};
    // The older calibration gets a second collection, with one reading numbered 5.
    velha->coletas.append(segunda);
    ASSERT_TRUE(repo.save(*velha));
    ASSERT_TRUE(repo.save(*nova));

    const QList<CalibracaoPtr> lista = repo.getCalibracoes();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0]->id, nova->id);
    EXPECT_EQ(lista[1]->id, velha->id);
    EXPECT_EQ(lista[0]->coletas.size(), 1);
    ASSERT_EQ(lista[1]->coletas.size(), 2);
    // The second collection is saved after the first, so it has the larger id. The list keeps it
    // in second place.
    EXPECT_LT(*lista[1]->coletas[0]->id, *lista[1]->coletas[1]->id);
    EXPECT_EQ(lista[1]->coletas[1]->valores.size(), 1);
    EXPECT_EQ(lista[1]->coletas[1]->valores.first()->numeroBico, 5);
}

// Editing one reading of a calibration loaded through getCalibracoes and saving again updates that
// reading's row in place. No rows are added or removed.
TEST_F(SprayerStorageTest, EditingOneReadingOfALoadedCalibrationReplacesItsRow)
{
    ASSERT_TRUE(repo.save(*novaCalibracao()));
    const CalibracaoPtr loaded = repo.getCalibracoes().first();
    const ValorColetaPtr leitura = loaded->coletas.first()->valores[1];
    leitura->quantidade = 1250;
    ASSERT_TRUE(repo.save(*loaded));

    EXPECT_EQ(countWhere(u"calibracao"_s), 1);
    EXPECT_EQ(countWhere(u"coleta"_s), 1);
    EXPECT_EQ(countWhere(u"valor_coleta"_s), 3);
    // The row keeps the reading's id and holds the new quantidade, so the edit updated the row
    // rather than deleting and re-inserting it.
    EXPECT_EQ(countWhere(u"valor_coleta"_s, u"id = ? AND quantidade = 1250"_s, {*leitura->id}), 1);
}

// A delete removes the calibration, its collections and their readings, and leaves the other
// calibration's rows untouched. Deleting with no id, or an id with no row, still reports success.
TEST_F(SprayerStorageTest, DeleteRemovesTheCalibrationFromTheThreeTablesAndNothingElse)
{
    const CalibracaoPtr apagar = novaCalibracao(), manter = novaCalibracao();
    ASSERT_TRUE(repo.save(*apagar));
    ASSERT_TRUE(repo.save(*manter));

    // An empty id is accepted and removes nothing: both calibrations remain.
    EXPECT_TRUE(repo.deleteCalibracao(std::nullopt));
    EXPECT_EQ(countWhere(u"calibracao"_s), 2);

    ASSERT_TRUE(repo.deleteCalibracao(apagar->id));
    EXPECT_EQ(countWhere(u"calibracao"_s, u"id = ?"_s, {*apagar->id}), 0);
    EXPECT_EQ(countWhere(u"coleta"_s, u"idCalibracao = ?"_s, {*apagar->id}), 0);
    EXPECT_EQ(countWhere(u"valor_coleta"_s, u"idColeta = ?"_s, {*apagar->coletas.first()->id}), 0);
    // What remains is exactly the kept calibration: 1 calibracao, 1 coleta and 3 valor_coleta
    // rows.
    EXPECT_EQ(countWhere(u"calibracao"_s), 1);
    EXPECT_EQ(countWhere(u"coleta"_s), 1);
    EXPECT_EQ(countWhere(u"valor_coleta"_s), 3);
    EXPECT_TRUE(repo.deleteCalibracao(12345)); // no such row: nothing to remove
}

// A save that fails partway, or a delete that fails, must roll back every row it touched. It must
// also leave the ids held in memory as they were before the call.
TEST_F(SprayerStorageTest, AFailedSaveOrDeleteLeavesTablesAndIdsAsTheyWere)
{
    // A stored calibration gets a second collection; the insert of its second reading fails.
    const CalibracaoPtr c = novaCalibracao();
    ASSERT_TRUE(repo.save(*c));
    auto nova = std::make_shared<Coleta>();
    // The reading numbered 7 is the one the trigger below refuses.
    nova->valores = {std::make_shared<ValorColeta>(1, 800, 60), std::make_shared<ValorColeta>(7, 800, 60)};
    c->coletas.append(nova);
    // Changes to already stored rows, so the rollback also has to undo updates and not only
    // inserts.
    c->coletas.first()->valores.first()->quantidade = 950;
    c->pressaoAtual = 45;
    // A TEMP trigger exists only for this connection. RAISE(ABORT) makes the insert fail with the
    // message 'leitura recusada', which the log check looks for.
    SqlService::execute(u"CREATE TEMP TRIGGER falha_leitura BEFORE INSERT ON valor_coleta WHEN NEW.numeroBico = 7 "
                        "BEGIN SELECT RAISE(ABORT, 'leitura recusada'); END"_s);

    struct Case {
        const char* label;
        CalibracaoPtr calibracao;
    };
    // cases is const, but each entry holds a shared pointer, so the new calibration can still get
    // an extra reading through it.
    const Case cases[] = {{"stored calibration", c}, {"new calibration", novaCalibracao()}};
    // A fourth reading numbered 7, so the trigger also fires while this brand-new calibration is
    // being saved.
    cases[1].calibracao->coletas.first()->valores.append(std::make_shared<ValorColeta>(7, 800, 60));
    for (const Case& k : cases) {
        const QList<QVariantMap> rows = allRows();
        const auto ids = idsOf(*k.calibracao);
        LogCapture log;
        EXPECT_FALSE(repo.save(*k.calibracao)) << k.label;
        // The snapshot comparison covers every column of every row, so the changed quantidade and
        // pressaoAtual must not have reached the tables either.
        EXPECT_EQ(allRows(), rows) << k.label;
        // No id assigned during the failed save may remain in the objects. For the new
        // calibration, every id stays as it was before the call.
        EXPECT_EQ(idsOf(*k.calibracao), ids) << k.label;
        // The failure is logged once in app.exceptions with the trigger's message.
        EXPECT_EQ(log.count(u"app.exceptions"_s, u"leitura recusada"_s), 1) << k.label;
    }

    SqlService::execute(u"DROP TRIGGER falha_leitura"_s);
    // The insert trigger is dropped. This one makes every delete of a collection fail, so deleting
    // the calibration fails midway.
    SqlService::execute(u"CREATE TEMP TRIGGER falha_coleta BEFORE DELETE ON coleta "
                        "BEGIN SELECT RAISE(ABORT, 'coleta presa'); END"_s);
    const QList<QVariantMap> rows = allRows();
    LogCapture log;
    // The delete reports failure, and the snapshot shows the calibration row is still present too.
    EXPECT_FALSE(repo.deleteCalibracao(c->id));
    EXPECT_EQ(allRows(), rows);

    SqlService::execute(u"DROP TRIGGER falha_coleta"_s);
    // The objects kept valid state after the failures, so they save now. Only c's rows are
    // written: 2 collections and 3 + 2 = 5 readings, since the new calibration's failed save left
    // nothing.
    ASSERT_TRUE(repo.save(*c)); // the same objects save once the cause is gone
    EXPECT_EQ(countWhere(u"coleta"_s), 2);
    EXPECT_EQ(countWhere(u"valor_coleta"_s), 5);
}

// Two saves of the same object are started without being awaited, as a page does. They must end as
// one row of each kind, holding the latest values.
TEST_F(SprayerStorageTest, TwoSavesStartedWithoutWaitingStoreOneRow)
{
    const CalibracaoPtr c = novaCalibracao();
    int done = 0;
    // As a page does after each step: the save is started and the page carries on.
    const auto salvarDepois = [&](CalibracaoPtr calibracao) -> QCoro::Task<> {
        // Suspends each coroutine until the event loop runs. Both saves therefore happen after the
        // change below, and neither happens inside Async::start.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        EXPECT_TRUE(repo.save(*calibracao));
        ++done;
    };
    Async::start(salvarDepois(c));
    // Set before either save resumes, so both saves write pressaoAtual 50.
    c->pressaoAtual = 50;
    Async::start(salvarDepois(c));
    // Waits until both coroutines have finished their saves.
    ASSERT_TRUE(waitUntil([&] { return done == 2; }));
    EXPECT_EQ(countWhere(u"calibracao"_s), 1);
    EXPECT_EQ(countWhere(u"coleta"_s), 1);
    EXPECT_EQ(countWhere(u"valor_coleta"_s), 3);
    // The second save found the id written by the first and updated that row with 50.
    EXPECT_EQ(countWhere(u"calibracao"_s, u"id = ? AND pressaoAtual = 50"_s, {*c->id}), 1);
}
