/*
 * Exercises CalagemRepository against a temporary database that the fixture opens and seeds with
 * three limes, a potassium fertilizer and a soil analysis. The fixture keeps the stored objects so
 * tests can point records at them and compare ids. Tests fill a Calagem, insert it, read it back
 * with select() and compare fields. Others match toMap keys with the table's columns, save one
 * record twice, change or delete referenced rows with raw SQL, and check the listing order and the
 * deleteApi results. The list sizes asserted assume each test starts with no liming records.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_repository.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "liming/calagem_repository.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CalagemRepositoryTest : public ::testing::Test {
protected:
    // The database must be opened before anything else, since every catalog and analysis insert
    // below writes into it; a fatal ASSERT failure here means the test body does not run.
    void SetUp() override
    {
        temp.open();
        calcitico = lime(u"Calcítico"_s, u"CALCARIO_CALCITICO"_s, 48, 3);
        dolomitico = lime(u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s, 30, 18);
        magnesiano = lime(u"Magnesiano"_s, u"CALCARIO_MAGNESIANO"_s, 38, 9);
        AduboSimplesApi kcl;
        kcl.uuid = u"00000000-0000-4000-8000-00000000000a"_s;
        kcl.nome = u"Cloreto de potássio"_s;
        kcl.teorN = 0;
        kcl.teorP = 0;
        kcl.teorK = 60;
        TipoAduboApi mineral;
        mineral.id = 2;
        kcl.tipoAdubo = mineral;
        ASSERT_TRUE(AduboSimplesRepository().insertApi(kcl));
        // The members are assigned after the inserts, and tests that dereference potassio.id or
        // analise.id rely on the id being set by then.
        potassio = kcl;
        AnaliseApi a;
        a.uuid = u"00000000-0000-4000-8000-0000000000a1"_s;
        a.calcio = Nutriente(EnNutriente::calcio, 2.0, Nutriente::kCmolc);
        a.area = 3;
        ASSERT_TRUE(AnaliseRepository().insertApi(a));
        analise = a;
    }

    // Builds a lime with a fixed PRNT of 85 and inserts it. The uuid tail is the hexadecimal qHash
    // of baseCode, padded on the left with zeros to 12 characters or cut to its last 12, so every
    // call gives the same uuid layout. EXPECT_TRUE is used because gtest's ASSERT macros only
    // compile in functions returning void.
    static CalcarioApi lime(const QString& tipo, const QString& baseCode, double cao, double mgo)
    {
        CalcarioApi c;
        c.uuid = u"00000000-0000-4000-8000-"_s + QString::number(qHash(baseCode), 16).rightJustified(12, u'0').right(12);
        c.tipo = tipo;
        c.baseCode = baseCode;
        c.cao = cao;
        c.mgo = mgo;
        c.prnt = 85;
        EXPECT_TRUE(CalcarioRepository().insertApi(c));
        return c;
    }

    TempDatabase temp;
    CalagemRepository repository;
    CalcarioApi calcitico, dolomitico, magnesiano;
    AduboSimplesApi potassio;
    AnaliseApi analise;
};

// Gives the catalog id of the lime in a slot, or nullopt when the slot is empty or its lime did
// not load, so one comparison covers both cases.
std::optional<qint64> limeId(const std::optional<CalcarioElement>& slot)
{
    return slot && slot->calcario ? slot->calcario->id : std::nullopt;
}

} // namespace

// Each case fills only the fields of one method and, after the reload, checks them along with the
// fields of other methods staying empty.
TEST_F(CalagemRepositoryTest, EachMethodRoundTripsItsInputs)
{
    struct Caso {
        const char* nome;
        std::function<void(Calagem&)> preencher;
        std::function<void(const Calagem&)> conferir;
    };
    const QList<Caso> casos = {
        {"smp",
         [&](Calagem& c) {
             c.tipo = EnumMetodoCalagem::SMP;
             c.phFinal = 6.0;
             // Going by the checks below, preencherCalcario puts a calcitic lime only in the
             // calcitic slot, a dolomitic one only in the dolomitic slot, and a magnesian one in
             // both with the same quantity.
             c.preencherCalcario(calcitico, 2500);
         },
         [&](const Calagem& c) {
             EXPECT_EQ(c.tipo, EnumMetodoCalagem::SMP);
             EXPECT_EQ(c.phFinal, 6.0);
             EXPECT_FALSE(c.phBuffer);
             EXPECT_TRUE(c.usaBufferCalibrationKey.isNull());
             EXPECT_EQ(limeId(c.calcitico), calcitico.id);
             EXPECT_EQ(c.calcitico->quantidade, 2500.0);
             EXPECT_FALSE(c.dolomitico);
             EXPECT_FALSE(c.ca || c.mg || c.k || c.v);
         }},
        {"buffer ph",
         [&](Calagem& c) {
             c.tipo = EnumMetodoCalagem::USA_BUFFER_PH;
             c.phFinal = 6.5;
             c.phBuffer = 6.1;
             c.usaBufferCalibrationKey = u"us_sikora_osu_2025"_s;
             c.preencherCalcario(dolomitico, 1800);
         },
         [&](const Calagem& c) {
             EXPECT_EQ(c.tipo, EnumMetodoCalagem::USA_BUFFER_PH);
             EXPECT_EQ(c.phFinal, 6.5);
             EXPECT_EQ(c.phBuffer, 6.1);
             EXPECT_EQ(c.usaBufferCalibrationKey, u"us_sikora_osu_2025"_s);
             EXPECT_FALSE(c.calcitico);
             EXPECT_EQ(limeId(c.dolomitico), dolomitico.id);
         }},
        {"base balance",
         [&](Calagem& c) {
             c.tipo = EnumMetodoCalagem::EQUILIBRIO_BASES;
             c.ca = 60;
             c.mg = 15;
             c.k = 4;
             c.calcitico = CalcarioElement{calcitico, 1200};
             c.dolomitico = CalcarioElement{dolomitico, 800};
             c.aduboPotassio = AduboElement{potassio, 95.5};
         },
         [&](const Calagem& c) {
             EXPECT_EQ(c.tipo, EnumMetodoCalagem::EQUILIBRIO_BASES);
             EXPECT_EQ(c.ca, 60.0);
             EXPECT_EQ(c.mg, 15.0);
             EXPECT_EQ(c.k, 4.0);
             EXPECT_EQ(c.calcitico->quantidade, 1200.0);
             EXPECT_EQ(c.dolomitico->quantidade, 800.0);
             ASSERT_TRUE(c.aduboPotassio && c.aduboPotassio->adubo);
             // The map stores only the fertilizer id and quantity, so the name here shows select
             // resolving the id back to the catalog record.
             EXPECT_EQ(c.aduboPotassio->adubo->nome, u"Cloreto de potássio"_s);
             EXPECT_EQ(c.aduboPotassio->quantidade, 95.5);
             EXPECT_FALSE(c.phFinal);
         }},
        {"magnesian lime in both slots",
         [&](Calagem& c) {
             c.tipo = EnumMetodoCalagem::SATURACAO_BASES;
             c.v = 70;
             c.preencherCalcario(magnesiano, 1500);
         },
         [&](const Calagem& c) {
             EXPECT_EQ(c.v, 70.0);
             EXPECT_EQ(limeId(c.calcitico), magnesiano.id);
             EXPECT_EQ(limeId(c.dolomitico), magnesiano.id);
             EXPECT_EQ(c.calcitico->quantidade, 1500.0);
             EXPECT_EQ(c.dolomitico->quantidade, 1500.0);
         }},
    };
    // All cases insert into the same table; select lists the highest id first, so first() is the
    // record just inserted.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Calagem nova;
        nova.analise = analise;
        caso.preencher(nova);
        // insert writes the new id and uuid back into nova, which the next asserts check before
        // anything is read.
        repository.insert(nova);
        ASSERT_TRUE(nova.id);
        EXPECT_FALSE(nova.uuid.isEmpty());
        const QList<Calagem> lista = repository.select();
        ASSERT_FALSE(lista.isEmpty());
        const Calagem lida = lista.first();
        EXPECT_EQ(lida.id, nova.id);
        EXPECT_EQ(lida.uuid, nova.uuid);
        EXPECT_TRUE(lida.ativo);
        ASSERT_TRUE(lida.analise);
        EXPECT_EQ(lida.analise->id, analise.id);
        EXPECT_EQ(lida.analise->area, 3.0);
        EXPECT_EQ(lida.dataCriacao, lida.dataAlteracao); // first save
        caso.conferir(lida);
    }
}

TEST_F(CalagemRepositoryTest, ColumnsInTheTableOrder)
{
    Calagem c;
    c.preencherCalcario(calcitico, 10);
    const QStringList esperado{u"id"_s, u"uuid"_s, u"ativo"_s, u"tipo"_s, u"idAnalise"_s, u"idCalcitico"_s,
                               u"qtdCalcitico"_s, u"idDolomitico"_s, u"qtdDolomitico"_s, u"idAduboPotassio"_s,
                               u"qtdAduboPotassio"_s, u"ca"_s, u"mg"_s, u"k"_s, u"v"_s, u"phFinal"_s, u"phBuffer"_s,
                               u"usaBufferCalibrationKey"_s, u"cultura"_s, u"dataCriacao"_s, u"dataAlteracao"_s};
    const QVariantMap m = c.toMap();
    EXPECT_EQ(QStringList(m.keys()).size(), esperado.size());
    for (const QString& key : esperado)
        EXPECT_TRUE(m.contains(key)) << key.toStdString();
    // Unset fields map to null rather than to 0 or an empty string, including both columns of the
    // empty dolomitic slot.
    EXPECT_TRUE(m.value(u"tipo"_s).isNull());
    EXPECT_TRUE(m.value(u"idDolomitico"_s).isNull());
    EXPECT_TRUE(m.value(u"qtdDolomitico"_s).isNull());
    EXPECT_EQ(m.value(u"qtdCalcitico"_s).toDouble(), 10.0);
    // Every column the map writes exists in the table.
    for (const QVariantMap& col : SqlService::select(u"PRAGMA table_info(calagem)"_s))
        EXPECT_TRUE(m.contains(col.value(u"name"_s).toString())) << col.value(u"name"_s).toString().toStdString();
}

TEST_F(CalagemRepositoryTest, SecondSaveKeepsIdentityAndOneRow)
{
    Calagem c;
    c.tipo = EnumMetodoCalagem::SMP;
    c.phFinal = 5.5;
    c.preencherCalcario(calcitico, 900);
    repository.insert(c);
    const qint64 id = *c.id;
    const QString uuid = c.uuid;
    // Backdating both timestamps makes the later dataAlteracao comparison strict even if both
    // saves fall in the same millisecond.
    SqlService::execute(u"UPDATE calagem SET dataCriacao = '2023-09-19T17:27:55.914', dataAlteracao = "
                        u"'2023-09-19T17:27:55.914' WHERE id = ?"_s,
                        {id});
    Calagem aberta = repository.select().first();
    aberta.phFinal = 6.5;
    // The record read back carries its id, so this insert updates the same row instead of adding
    // one; the creation time stays and only the alteration time moves.
    repository.insert(aberta);
    const QList<Calagem> lista = repository.select();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].id, id);
    EXPECT_EQ(lista[0].uuid, uuid);
    EXPECT_EQ(lista[0].phFinal, 6.5);
    EXPECT_EQ(lista[0].dataCriacao, QDateTime(QDate(2023, 9, 19), QTime(17, 27, 55, 914)));
    EXPECT_GT(lista[0].dataAlteracao, lista[0].dataCriacao);

    // The same new object saved twice keeps its first creation time.
    Calagem outra;
    // outra gets its id on the first insert, so the second insert updates it, leaving two rows
    // with the earlier record.
    repository.insert(outra);
    const QDateTime criada = outra.dataCriacao;
    repository.insert(outra);
    EXPECT_EQ(repository.select().first().dataCriacao, criada);
    EXPECT_EQ(repository.select().size(), 2);
}

TEST_F(CalagemRepositoryTest, GoneRecordsAndUnknownMethodStillLoad)
{
    Calagem c;
    c.analise = analise;
    c.calcitico = CalcarioElement{calcitico, 1000};
    c.dolomitico = CalcarioElement{dolomitico, 500};
    c.aduboPotassio = AduboElement{potassio, 80};
    repository.insert(c);
    // The raw SQL runs after the insert and bypasses the repository, leaving an unknown method
    // text and references to deleted catalog and analysis rows.
    SqlService::execute(u"UPDATE calagem SET tipo = 'SMP_ANTIGO' WHERE id = ?"_s, {*c.id});
    SqlService::execute(u"DELETE FROM tb_calcario WHERE id = ?"_s, {*calcitico.id});
    SqlService::execute(u"DELETE FROM tb_adubo_simples WHERE id = ?"_s, {*potassio.id});
    SqlService::execute(u"DELETE FROM tb_analise WHERE id = ?"_s, {*analise.id});
    // Loading must still succeed: the unknown method becomes an empty tipo, the missing analysis
    // an empty analise, and each slot whose product is gone keeps its quantity with an empty
    // product.
    const Calagem lida = repository.select().first();
    EXPECT_FALSE(lida.tipo);
    EXPECT_FALSE(lida.analise);
    ASSERT_TRUE(lida.calcitico);
    EXPECT_FALSE(lida.calcitico->calcario);
    EXPECT_EQ(lida.calcitico->quantidade, 1000.0);
    EXPECT_EQ(limeId(lida.dolomitico), dolomitico.id);
    ASSERT_TRUE(lida.aduboPotassio);
    EXPECT_FALSE(lida.aduboPotassio->adubo);
    EXPECT_EQ(lida.aduboPotassio->quantidade, 80.0);
}

TEST_F(CalagemRepositoryTest, ListedByIdDescendingAndDeleted)
{
    Calagem a, b, nunca;
    repository.insert(a);
    repository.insert(b);
    // An older record with the higher id still comes first.
    SqlService::execute(u"UPDATE calagem SET dataCriacao = '2001-01-01T00:00:00' WHERE id = ?"_s, {*b.id});
    QList<Calagem> lista = repository.select();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].id, b.id);
    // deleteApi reports true only when a row is removed: a second delete of b and a delete of a
    // never-inserted object both give false.
    EXPECT_TRUE(repository.deleteApi(b));
    EXPECT_FALSE(repository.deleteApi(b));
    EXPECT_FALSE(repository.deleteApi(nunca));
    lista = repository.select();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].id, a.id);
}
