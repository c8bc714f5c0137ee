/*
 * Checks the repository that stores complete fertilization records against a temporary database.
 * The fixture inserts a soil analysis tied to a field id and builds a record with every field
 * filled, pointing at that analysis, a crop and six catalogue fertilizers. The tests compare the
 * record's map with the table's columns, read stored rows back, and probe how flags, vanished
 * references, rows without a unit and the per-field list are handled. SetUp opens the database
 * before each test body, and the helpers insert through other repositories, so they need it open.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/cultura_repository.h"
#include "common/app_error.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_completa_repository.h"

#include "support/column_maps.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AdubacaoCompletaRepositoryTest : public ::testing::Test {
protected:
    // The helpers and the repository member all reach the database through SqlService, so it has
    // to be open before any test body runs.
    void SetUp() override { temp.open(); }

    // Inserts an analysis on the field with the given id, so that records built on it can later be
    // listed by that field; the phosphorus value only gives the analysis some content.
    AnaliseApi analiseDoCampo(qint64 idCampo)
    {
        AnaliseApi a;
        a.uuid = UuidGenerate::newUuidV4();
        CampoApi campo;
        campo.id = idCampo;
        a.campo = campo;
        a.fosforo = Nutriente(EnNutriente::fosforo, 8, Nutriente::kMgDm3);
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return a;
    }

    // Every field set, each number different, the flags mixed.
    AdubacaoCompletaApi completa(const AnaliseApi& analise)
    {
        // Needs at least six catalogue fertilizers, because the six sources below take indexes 0
        // to 5.
        const QList<AduboSimplesApi> fontes = AduboSimplesRepository().select();
        EXPECT_GE(fontes.size(), 6);
        AdubacaoCompletaApi a;
        a.cultura = CulturaRepository().selectApiById(1);
        a.correcao = true;
        a.producao = false;
        a.analiseSolo = analise;
        // Each optional double gets its own value (1.25, 2.75, 4.25 and so on, up to 58.25 for the
        // 39th), so a column read into the wrong field shows up as a mismatch in the round trip.
        double next = 1.25;
        for (std::optional<double>* d :
             {&a.teorFosforoSolo, &a.teorFosforoDesejado, &a.teorPotassioSolo, &a.teorPotassioDesejado,
              &a.producaoEstimada, &a.exportacaoNitrogenio, &a.exportacaoFosforo, &a.exportacaoPotassio,
              &a.plantioPorcentoNitrogenio, &a.plantioPorcentoFosforo, &a.plantioPorcentoPotassio,
              &a.covaEspacamento1, &a.covaEspacamento2, &a.linhaEspacamento, &a.linhaPlantasMetro,
              &a.plantioFormuladoN, &a.plantioFormuladoP, &a.plantioFormuladoK, &a.lancoFormuladoN,
              &a.lancoFormuladoP, &a.lancoFormuladoK, &a.plantioTotalFonteNitrogenio, &a.plantioTotalFonteFosforo,
              &a.plantioTotalFontePotassio, &a.lancoPorcentoNitrogenio, &a.lancoPorcentoFosforo,
              &a.lancoPorcentoPotassio, &a.lancoTotalFonteNitrogenio, &a.lancoTotalFonteFosforo,
              &a.lancoTotalFontePotassio, &a.qtdNitrogenioCorrecao, &a.qtdFosforoCorrecao, &a.qtdPotassioCorrecao,
              &a.qtdNitrogenioManutencao, &a.qtdFosforoManutencao, &a.qtdPotassioManutencao, &a.qtdNitrogenio,
              &a.qtdFosforo, &a.qtdPotassio}) {
            *d = next;
            next += 1.5;
        }
        // Several units differ from a new record's defaults: potassium in soil is kMgDm3 here
        // against the default kCmolc, and phosphorus export is mg/kg against kg/t. A read that
        // fell back to a default would therefore not match, and the "x" checks that any text is
        // stored as given.
        a.unidadeFosforoSolo = Nutriente::kMmolc;
        a.unidadeFosforoDesejado = Nutriente::kGDm3;
        a.unidadePotassioSolo = Nutriente::kMgDm3;
        a.unidadePotassioDesejado = u"x"_s;
        a.unidadeProducaoEstimada = AdubacaoCompletaApi::kSacas60KgHa;
        a.unidadeExportacaoNitrogenio = u"g/kg"_s;
        a.unidadeExportacaoFosforo = u"mg/kg"_s;
        a.unidadeExportacaoPotassio = u"g/t"_s;
        a.aplicacaoCova = true;
        a.aplicacaoLinha = false;
        a.aplicacaoLanco = true;
        a.covaPopulacao = 1666;
        a.linhaPopulacao = 200000;
        a.plantioTipoAdubacao = AdubacaoCompletaApi::kFormulado;
        a.lancoTipoAdubacao = AdubacaoCompletaApi::kSimples;
        a.plantioAplicarN = false;
        a.plantioAplicarP = true;
        a.plantioAplicarK = false;
        a.lancoAplicarN = true;
        a.lancoAplicarP = false;
        a.lancoAplicarK = true;
        a.plantioFonteN = fontes[0];
        a.plantioFonteP = fontes[1];
        a.plantioFonteK = fontes[2];
        a.lancoFonteN = fontes[3];
        a.lancoFonteP = fontes[4];
        a.lancoFonteK = fontes[5];
        return a;
    }

    TempDatabase temp;
    AdubacaoCompletaRepository repository;
};

} // namespace

TEST_F(AdubacaoCompletaRepositoryTest, MapWritesEveryColumnOfTheTable)
{
    const QVariantMap m = AdubacaoCompletaApi().toMap();
    const QList<QVariantMap> colunas = SqlService::select(u"PRAGMA table_info(tb_adubacao_completa)"_s);
    // Equal counts, together with every column being found in the map, mean the map holds exactly
    // the table's keys and nothing extra.
    EXPECT_EQ(colunas.size(), 74);
    EXPECT_EQ(m.size(), 74);
    for (const QVariantMap& col : colunas)
        EXPECT_TRUE(m.contains(col.value(u"name"_s).toString())) << col.value(u"name"_s).toString().toStdString();
    // A new record: the flags as 1 and 0, the eight units, the default shares.
    EXPECT_EQ(m.value(u"correcao"_s), QVariant(qint64(0)));
    EXPECT_EQ(m.value(u"plantioAplicarN"_s), QVariant(qint64(1)));
    EXPECT_EQ(m.value(u"unidadePotassioSolo"_s).toString(), Nutriente::kCmolc);
    EXPECT_EQ(m.value(u"unidadeExportacaoFosforo"_s).toString(), u"kg/t"_s);
    EXPECT_EQ(m.value(u"plantioPorcentoFosforo"_s).toDouble(), 100.0);
    EXPECT_EQ(m.value(u"lancoPorcentoFosforo"_s).toDouble(), 0.0);
    // An unset type and an unset crop are written as null rather than as an empty value.
    EXPECT_TRUE(m.value(u"plantioTipoAdubacao"_s).isNull());
    EXPECT_TRUE(m.value(u"idCultura"_s).isNull());
}

TEST_F(AdubacaoCompletaRepositoryTest, EveryColumnRoundTripsAndASecondStoreKeepsTheCreation)
{
    AdubacaoCompletaApi a = completa(analiseDoCampo(5));
    // insertApi fills the id, uuid and creation time into a itself, which the checks below
    // require.
    repository.insertApi(a);
    ASSERT_TRUE(a.id);
    EXPECT_FALSE(a.uuid.isEmpty());
    const QDateTime criada = a.dataCriacao;
    ASSERT_TRUE(criada.isValid());

    const QList<AdubacaoCompletaApi> lista = repository.select();
    ASSERT_EQ(lista.size(), 1);
    const AdubacaoCompletaApi& lida = lista.first();
    // Compares every column of the two maps, so each of the distinct numbers, units and flags must
    // come back in its own field.
    expectSameColumns(a.toMap(), lida.toMap(), "complete fertilization");
    // References come back as whole loaded objects, not only as ids.
    ASSERT_TRUE(lida.cultura && lida.analiseSolo && lida.plantioFonteN && lida.lancoFonteK);
    EXPECT_EQ(lida.cultura->nome, a.cultura->nome);
    EXPECT_EQ(lida.lancoFonteK->id, a.lancoFonteK->id);
    EXPECT_EQ(lida.covaPopulacao, 1666);
    EXPECT_EQ(lida.unidadePotassioDesejado, u"x"_s);

    // Stored again later: the same row, the first creation time.
    SqlService::execute(u"UPDATE tb_adubacao_completa SET data_alteracao = '2020-01-01T00:00:00.000'"_s);
    a.producaoEstimada = 99;
    // a already carries an id, so this store is expected to rewrite that row rather than add a
    // second one.
    repository.insertApi(a);
    const QList<AdubacaoCompletaApi> depois = repository.select();
    ASSERT_EQ(depois.size(), 1);
    EXPECT_EQ(depois.first().id, a.id);
    EXPECT_EQ(depois.first().dataCriacao, criada);
    EXPECT_GT(depois.first().dataAlteracao, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    EXPECT_EQ(depois.first().producaoEstimada, 99.0);
}

TEST_F(AdubacaoCompletaRepositoryTest, FlagsAreOnOnlyForOneAndGoneReferencesLoadEmpty)
{
    AdubacaoCompletaApi a = completa(analiseDoCampo(5));
    repository.insertApi(a);
    // Writes raw values past the repository: 0, NULL and 2 as flags, and ids that have no row
    // behind them.
    SqlService::execute(u"UPDATE tb_adubacao_completa SET correcao = 0, aplicacaoCova = NULL, lancoAplicarN = 2, "
                        u"idPlantioFonteN = 99999, idCultura = 99999"_s);
    const AdubacaoCompletaApi lida = repository.select().first();
    EXPECT_FALSE(lida.correcao);
    EXPECT_FALSE(lida.aplicacaoCova);
    // Only 1 turns a flag on, so 2 reads as off; aplicacaoLanco, left at its stored 1, stays on.
    EXPECT_FALSE(lida.lancoAplicarN);
    EXPECT_TRUE(lida.aplicacaoLanco);
    // A reference whose row is gone loads as an empty optional, while an intact one such as
    // plantioFonteP still loads.
    EXPECT_FALSE(lida.plantioFonteN);
    EXPECT_FALSE(lida.cultura);
    EXPECT_TRUE(lida.plantioFonteP);

    // A row without a unit is not one the system wrote: it cannot be read,
    // and the list leaves it out.
    SqlService::execute(u"UPDATE tb_adubacao_completa SET unidadeExportacaoFosforo = NULL"_s);
    // RecordList counts the rows it could not read in leftOut instead of failing the whole select.
    const RecordList<AdubacaoCompletaApi> lidas = repository.select();
    EXPECT_TRUE(lidas.isEmpty());
    EXPECT_EQ(lidas.leftOut(), 1);
}

TEST_F(AdubacaoCompletaRepositoryTest, FieldListHoldsOnlyTheFieldsRecordsWithTheirOwnIdentity)
{
    // Two analyses on fields 5 and 6; three records use field 5's analysis and one uses field 6's.
    const AnaliseApi deste = analiseDoCampo(5);
    const AnaliseApi doutro = analiseDoCampo(6);
    AdubacaoCompletaApi antiga = completa(deste);
    AdubacaoCompletaApi recente = completa(deste);
    AdubacaoCompletaApi outra = completa(doutro);
    AdubacaoCompletaApi semAnalise = completa(deste);
    // A record with no analysis has no field, so it belongs to no field list but still counts in
    // the full list.
    semAnalise.analiseSolo.reset();
    for (AdubacaoCompletaApi* a : {&antiga, &recente, &outra, &semAnalise})
        repository.insertApi(*a);
    // The fixed change times decide the order of the two field-5 records that have an analysis;
    // the newer one must come first.
    SqlService::execute(u"UPDATE tb_adubacao_completa SET data_alteracao = '2024-01-01T00:00:00.000' WHERE id = ?"_s,
                        {*antiga.id});
    SqlService::execute(u"UPDATE tb_adubacao_completa SET data_alteracao = '2024-06-01T00:00:00.000' WHERE id = ?"_s,
                        {*recente.id});

    // Selecting by field id keeps only the records whose analysis belongs to that field, with the
    // newest change first.
    const QList<AdubacaoCompletaApi> campo = repository.select(5);
    ASSERT_EQ(campo.size(), 2);
    EXPECT_EQ(campo[0].id, recente.id);
    EXPECT_EQ(campo[0].uuid, recente.uuid); // the record's own, not the analysis'
    EXPECT_EQ(campo[0].dataAlteracao, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_EQ(campo[1].id, antiga.id);
    EXPECT_EQ(campo[1].uuid, antiga.uuid);
    EXPECT_EQ(repository.select(6).size(), 1);
    // A field with no records gives an empty list, not an error.
    EXPECT_TRUE(repository.select(7).isEmpty());

    const QList<AdubacaoCompletaApi> todas = repository.select();
    ASSERT_EQ(todas.size(), 4);
    // The full list follows the same order, and the test expects antiga, which has the oldest
    // change time, to come last.
    EXPECT_EQ(todas.last().id, antiga.id);
}
