/*
 * Tests the two lime spreader calibration repositories against a temporary database that each test
 * opens in SetUp. The tray tests check how the pesos column, stored as JSON text, reads back as a
 * list of doubles. When that text cannot be read, the row is dropped from the list and counted by
 * leftOut. The round trips check that inserting a record that already has an id updates its own
 * row, keeping uuid, list place and data_criacao while data_alteracao is rewritten. They also
 * check that delete reports whether a row went away, and that totals keep their camelCase
 * pesoColeta column.
 */
#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "common/app_error.h"
#include "db/sql_service.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The repository members are constructed with the fixture, but they are used only after SetUp has
// opened the temporary database.
class LimeSpreaderStorageTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }
    TempDatabase temp;
    CalibracaoCalcarioBandejaRepository bandejas;
    CalibracaoCalcarioTotalRepository totais;
};

// Reads the stored row directly by id, bypassing the repositories, so tests can check column
// values as written; QList::value(0) yields an empty map when no row matches.
QVariantMap rowOf(const QString& table, qint64 id)
{
    return SqlService::select(u"SELECT * FROM "_s + table + u" WHERE id = ?"_s, {id}).value(0);
}

TEST_F(LimeSpreaderStorageTest, TrayMassesReadFromTheirJsonText)
{
    struct Caso {
        QVariant pesos;
        QList<double> esperado;
    };
    // A null pesos column and the text "[]" are both expected to read as an empty list.
    const QList<Caso> casos = {
        {QVariant(), {}},
        {u"[120,98.5]"_s, {120.0, 98.5}},
        {u"[]"_s, {}},
    };
    for (const Caso& caso : casos) {
        // Clearing the table first leaves exactly one row per case, which the size check relies
        // on.
        SqlService::execute(u"DELETE FROM tb_calibracao_calcario_bandeja"_s);
        SqlService::execute(u"INSERT INTO tb_calibracao_calcario_bandeja (uuid, largura, pesos) VALUES ('u1', 50, ?)"_s,
                            {caso.pesos});
        const auto lista = bandejas.selectApi();
        ASSERT_EQ(lista.size(), 1);
        EXPECT_EQ(lista[0].pesos, caso.esperado);
        EXPECT_EQ(lista[0].largura, 50.0); // an integer column value reads as a real
    }
    // Masses that cannot be read leave the tray out of the list, counted.
    for (const QString& ruim : {u"{\"a\":1}"_s, u"[1,\"x\"]"_s, u"[1,"_s}) {
        // The row stays in the table; selectApi skips it, and leftOut reports the one skipped.
        SqlService::execute(u"UPDATE tb_calibracao_calcario_bandeja SET pesos = ?"_s, {ruim});
        const auto lidas = bandejas.selectApi();
        EXPECT_TRUE(lidas.isEmpty()) << ruim.toStdString();
        EXPECT_EQ(lidas.leftOut(), 1) << ruim.toStdString();
    }
}

TEST_F(LimeSpreaderStorageTest, TrayRoundTripKeepsIdentityAndPlace)
{
    CalibracaoCalcarioBandejaApi primeira;
    primeira.equipamento = u"Distribuidor A"_s;
    primeira.largura = 50;
    primeira.comprimento = 50;
    primeira.velocidade = 8;
    primeira.dosagem = 4000;
    primeira.pesos = {100, 120, 110};
    // calcular has to succeed here so that the percentage and ideal-proportion fields checked
    // after reading back have values.
    ASSERT_TRUE(primeira.calcular());
    bandejas.insertApi(primeira);
    ASSERT_TRUE(primeira.id);
    CalibracaoCalcarioBandejaApi segunda;
    segunda.equipamento = u"B"_s;
    bandejas.insertApi(segunda);

    const QVariantMap antes = rowOf(u"tb_calibracao_calcario_bandeja"_s, *primeira.id);
    // Removing ".0" lets the check pass whether the JSON writer emits 100 or 100.0.
    EXPECT_EQ(antes.value(u"pesos"_s).toString().remove(u".0"_s), u"[100,120,110]"_s);

    // Opened from the history, changed and saved again.
    auto aberta = bandejas.selectApi().value(0);
    EXPECT_EQ(aberta.pesos, (QList<double>{100, 120, 110}));
    // Masses 100, 120 and 110 are expected to give 100/11, about 9.09.
    EXPECT_NEAR(*aberta.porcentagem, 100.0 / 11, 1e-9);
    EXPECT_FALSE(aberta.proporcaoIdeal);
    aberta.pesos.append(90);
    aberta.calcular();
    // Back-dating data_alteracao to a fixed past value proves that the re-save writes a new
    // timestamp, even when both saves fall in the same second.
    SqlService::execute(u"UPDATE tb_calibracao_calcario_bandeja SET data_alteracao = '2000-01-01T00:00:00' WHERE id = ?"_s,
                        {*primeira.id});
    // aberta still carries the first tray's id, so this updates that row instead of adding a
    // third.
    bandejas.insertApi(aberta);
    EXPECT_EQ(aberta.id, primeira.id);

    const auto lista = bandejas.selectApi();
    ASSERT_EQ(lista.size(), 2);
    // The edited tray keeps first place even though its data_alteracao is now the newest.
    EXPECT_EQ(lista[0].uuid, primeira.uuid);
    EXPECT_EQ(lista[0].pesos.size(), 4);
    EXPECT_EQ(lista[1].uuid, segunda.uuid);
    const QVariantMap depois = rowOf(u"tb_calibracao_calcario_bandeja"_s, *primeira.id);
    EXPECT_EQ(depois.value(u"data_criacao"_s), antes.value(u"data_criacao"_s));
    EXPECT_NE(depois.value(u"data_alteracao"_s).toString(), u"2000-01-01T00:00:00"_s);

    // Delete returns true once; once the row is gone, and for a record without an id, it returns
    // false.
    EXPECT_TRUE(bandejas.deleteApi(lista[0]));
    EXPECT_FALSE(bandejas.deleteApi(lista[0]));
    EXPECT_FALSE(bandejas.deleteApi(CalibracaoCalcarioBandejaApi())); // never saved
    EXPECT_EQ(bandejas.selectApi().size(), 1);
}

TEST_F(LimeSpreaderStorageTest, TotalRoundTripWithCamelCaseMass)
{
    CalibracaoCalcarioTotalApi c;
    // An empty equipamento must survive the round trip as empty.
    c.equipamento = u""_s; // typed and erased
    c.distancia = 20;
    c.tempo = 10;
    c.velocidade = 7.2;
    c.dosagem = 2000;
    c.faixa = 10;
    c.pesoColeta = 40;
    totais.insertApi(c);
    ASSERT_TRUE(c.id);
    CalibracaoCalcarioTotalApi nova;
    totais.insertApi(nova);

    // The mass column is named pesoColeta, unlike the snake_case date columns.
    EXPECT_EQ(rowOf(u"tb_calibracao_calcario_total"_s, *c.id).value(u"pesoColeta"_s).toDouble(), 40.0);
    const auto lista = totais.selectApi();
    ASSERT_EQ(lista.size(), 2);
    const CalibracaoCalcarioTotalApi& lida = lista[0];
    EXPECT_EQ(lida.id, c.id);
    EXPECT_EQ(lida.uuid, c.uuid);
    EXPECT_TRUE(lida.equipamento.isEmpty());
    EXPECT_EQ(lida.distancia, 20.0);
    EXPECT_EQ(lida.tempo, 10.0);
    EXPECT_EQ(lida.velocidade, 7.2);
    EXPECT_EQ(lida.dosagem, 2000.0);
    EXPECT_EQ(lida.faixa, 10.0);
    EXPECT_EQ(lida.pesoColeta, 40.0);
    EXPECT_TRUE(lida.dataCriacao.isValid());
    EXPECT_EQ(lista[1].uuid, nova.uuid); // a new one is listed last
    // An unset mass reads back as an empty optional.
    EXPECT_FALSE(lista[1].pesoColeta);

    // The copy keeps the id and dataCriacao, so the insert updates in place: still two rows,
    // creation date unchanged.
    CalibracaoCalcarioTotalApi copia = lida;
    copia.dosagem = 2200;
    totais.insertApi(copia);
    const auto depois = totais.selectApi();
    ASSERT_EQ(depois.size(), 2);
    EXPECT_EQ(depois[0].dosagem, 2200.0);
    EXPECT_EQ(depois[0].dataCriacao, lida.dataCriacao);
}

} // namespace
