/*
 * Tests the repository for pasture fertilization records against a temporary database. SetUp
 * inserts one soil analysis and takes the first three catalogue fertilizer ids, and registro fills
 * a record that points at them. linha reads a raw row so the tests can check what was actually
 * written. The tests cover a full round trip with loaded references and the recomputed result, how
 * NULLs, missing references and unreadable values are read, and how saveApi inserts or updates
 * under a given id while keeping the creation time.
 */
#include "common/app_error.h"
#include "common/iso_date.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_pastagem_acre_repository.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AdubacaoPastagemAcreRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp.open();
        AnaliseApi a;
        a.uuid = u"00000000-0000-4000-8000-0000000000a1"_s;
        a.fosforo = Nutriente(EnNutriente::fosforo, 4, Nutriente::kMgDm3);
        ASSERT_TRUE(AnaliseRepository().insertApi(a));
        analise = a;
        // Takes the three lowest ids, so the N, P and K sources are distinct rows; the ASSERT
        // stops the test if the catalogue holds fewer.
        for (const QVariantMap& row : SqlService::select(u"SELECT id FROM tb_adubo_simples ORDER BY id LIMIT 3"_s))
            fontes.append(row.value(u"id"_s).toLongLong());
        ASSERT_EQ(fontes.size(), 3);
    }

    // Every field is set, with usarPrem on, prem at 13, and a dose for each source.
    AdubacaoPastagemAcreApi registro()
    {
        AdubacaoPastagemAcreApi r;
        r.analise = analise;
        r.renovacao = false;
        r.pastoConsorciado = true;
        r.usarPrem = true;
        r.prem = 13;
        r.teorArgila = 40.5;
        r.doseN = 120;
        r.idAduboFonteN = fontes[0];
        r.idAduboFonteP = fontes[1];
        r.idAduboFonteK = fontes[2];
        r.premUtilizado = 13;
        r.pSolo = 4;
        r.kSolo = 30;
        r.doseP2O5 = 30;
        r.doseK2O = 30;
        r.doseFonteN = 260.87;
        r.doseFonteP = 166.67;
        r.doseFonteK = 50;
        return r;
    }

    QVariantMap linha(qint64 id)
    {
        // value(0) yields an empty map when no row has that id.
        return SqlService::select(u"SELECT * FROM tb_adubacao_pastagem_acre WHERE id = ?"_s, {id}).value(0);
    }

    TempDatabase temp;
    AnaliseApi analise;
    QList<qint64> fontes;
    AdubacaoPastagemAcreRepository repository;
};

} // namespace

TEST_F(AdubacaoPastagemAcreRepositoryTest, RoundTripLoadsTheAnalysisAndSources)
{
    // The table lists nothing before the insert.
    EXPECT_TRUE(repository.select().isEmpty());
    AdubacaoPastagemAcreApi r = registro();
    repository.insertApi(r);
    ASSERT_TRUE(r.id);
    const std::optional<AdubacaoPastagemAcreApi> lido = repository.selectApiById(*r.id);
    ASSERT_TRUE(lido);
    // The analysis id is kept on the record as idAnalise, and the whole analysis is also loaded.
    EXPECT_EQ(lido->idAnalise, analise.id);
    ASSERT_TRUE(lido->analise && lido->fonteN && lido->fonteP && lido->fonteK);
    EXPECT_EQ(lido->analise->id, analise.id);
    EXPECT_EQ(lido->fonteK->id, fontes[2]);
    EXPECT_FALSE(lido->renovacao);
    EXPECT_TRUE(lido->pastoConsorciado);
    EXPECT_TRUE(lido->usarPrem);
    EXPECT_EQ(lido->prem, 13.0);
    EXPECT_EQ(lido->teorArgila, 40.5);
    EXPECT_EQ(lido->doseN, 120.0);
    EXPECT_EQ(lido->doseFonteN, 260.87);
    EXPECT_EQ(lido->doseK2O, 30.0);
    EXPECT_TRUE(lido->dataCriacao.isValid());
    // An id with no row gives an empty optional rather than an error.
    EXPECT_FALSE(repository.selectApiById(*r.id + 100));

    // The guidance follows again from the stored phase and N dose.
    ASSERT_TRUE(lido->resultado());
    // resultado is computed from the stored values, and its P source dose is expected to match the
    // stored 166.67.
    const AdubacaoPastagemAcreResultado res = *lido->resultado();
    EXPECT_EQ(res.doseFonteP, 166.67);
    EXPECT_TRUE(res.observacaoN.contains(u"intensificação"_s)) << res.observacaoN.toStdString();
}

TEST_F(AdubacaoPastagemAcreRepositoryTest, NullsReadAsTheColumnDefaultsAndGoneRowsKeepTheirIds)
{
    // A raw insert with NULLs, ids 999 and 888 that point to no rows, and a change time that is
    // not a date; pasto_consorciado is left out, so its column default applies.
    SqlService::execute(u"INSERT INTO tb_adubacao_pastagem_acre (id, id_analise, renovacao, usar_prem, "
                        u"id_adubo_fonte_p, dose_n, prem, teor_argila, data_alteracao) "
                        u"VALUES (5, 999, NULL, NULL, 888, NULL, NULL, NULL, 'ontem')"_s);
    const QList<AdubacaoPastagemAcreApi> lista = repository.select();
    ASSERT_EQ(lista.size(), 1);
    AdubacaoPastagemAcreApi r = lista.first();
    // The test expects each NULL to read as its column's default: renovacao on, usar_prem off,
    // dose_n 0, and prem and teor_argila empty.
    EXPECT_TRUE(r.renovacao);
    EXPECT_FALSE(r.usarPrem);
    EXPECT_FALSE(r.pastoConsorciado);
    EXPECT_EQ(r.doseN, 0.0);
    EXPECT_FALSE(r.prem);
    EXPECT_FALSE(r.teorArgila);
    EXPECT_FALSE(r.dataAlteracao.isValid());
    // References with no row load empty, yet idAnalise and idAduboFonteP keep 999 and 888 and
    // toMap writes them out; an id that was never set goes out as NULL.
    EXPECT_FALSE(r.analise);
    EXPECT_FALSE(r.fonteP);
    EXPECT_EQ(r.idAnalise, 999);
    EXPECT_EQ(r.idAduboFonteP, 888);
    const QVariantMap m = r.toMap();
    EXPECT_EQ(m.value(u"id_analise"_s).toLongLong(), 999);
    EXPECT_EQ(m.value(u"id_adubo_fonte_p"_s).toLongLong(), 888);
    EXPECT_TRUE(m.value(u"id_adubo_fonte_n"_s).isNull());

    // The kept ids are written back on save.
    repository.saveApi(r);
    EXPECT_EQ(linha(5).value(u"id_analise"_s).toLongLong(), 999);
    EXPECT_EQ(linha(5).value(u"id_adubo_fonte_p"_s).toLongLong(), 888);

    // A flag that is not a whole number makes the row unreadable: the list leaves it out.
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET renovacao = 'sim' WHERE id = 5"_s);
    const RecordList<AdubacaoPastagemAcreApi> lidas = repository.select();
    EXPECT_TRUE(lidas.isEmpty());
    // leftOut counts the unreadable row.
    EXPECT_EQ(lidas.leftOut(), 1);
}

TEST_F(AdubacaoPastagemAcreRepositoryTest, SaveUpdatesOrInsertsUnderItsIdKeepingTheCreationTime)
{
    // An id that is not in the table: inserted under it.
    AdubacaoPastagemAcreApi r = registro();
    r.id = 42;
    // An id that is not in the table is inserted under that id rather than given a new one.
    repository.saveApi(r);
    EXPECT_EQ(r.id, 42);
    ASSERT_EQ(repository.select().size(), 1);
    const QString criada = linha(42).value(u"data_criacao"_s).toString();
    ASSERT_TRUE(r.dataCriacao.isValid());

    // An update: every value rewritten, the creation time kept, the change time renewed.
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET data_alteracao = '2020-01-01T00:00:00.000' "
                        u"WHERE id = 42"_s);
    r.doseN = 40;
    r.renovacao = true;
    // Resetting teorArgila must write NULL rather than keep the old value.
    r.teorArgila.reset();
    repository.saveApi(r);
    // Saving twice checks that a repeated save still leaves a single row.
    repository.saveApi(r);
    ASSERT_EQ(repository.select().size(), 1);
    const QVariantMap depois = linha(42);
    EXPECT_EQ(depois.value(u"data_criacao"_s).toString(), criada);
    EXPECT_GT(depois.value(u"data_alteracao"_s).toString(), u"2020-01-01T00:00:00.000"_s);
    EXPECT_EQ(depois.value(u"dose_n"_s).toDouble(), 40.0);
    EXPECT_EQ(depois.value(u"renovacao"_s).toLongLong(), 1);
    EXPECT_TRUE(depois.value(u"teor_argila"_s).isNull());

    // Newest change first.
    AdubacaoPastagemAcreApi outra = registro();
    // outra has no id, so it is inserted at the current time; setting row 42 to an earlier time
    // puts outra first.
    repository.saveApi(outra);
    SqlService::execute(u"UPDATE tb_adubacao_pastagem_acre SET data_alteracao = '2021-01-01T00:00:00.000' "
                        u"WHERE id = 42"_s);
    const QList<AdubacaoPastagemAcreApi> lista = repository.select();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].id, outra.id);
    EXPECT_EQ(lista[1].id, 42);
}
