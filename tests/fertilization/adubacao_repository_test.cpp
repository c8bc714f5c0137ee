/*
 * Tests AdubacaoRepository against a temporary database that SetUp opens before each test. The
 * fixture helpers insert a soil analysis for a field id and build a correction record that points
 * at catalogue rows with id 1. The tests save those records and read them back through select,
 * select by field, selectHistorico and selectById. Some rows are edited directly through
 * SqlService to point at absent catalogue ids, hold unparseable dates or carry chosen change
 * times, and the tests then check how each read handles them.
 */
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/item_adubcao.h"
#include "l10n/localizations.h"

#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AdubacaoRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }

    // Inserts an analysis bound to field idCampo with a fixed uuid and 8 mg/dm³ of phosphorus.
    // EXPECT_TRUE only records a failure and lets the test go on. The returned copy holds whatever
    // insertApi wrote into it, and the round-trip test compares that with the analysis link it
    // reads back.
    AnaliseApi analiseDoCampo(qint64 idCampo, const QString& uuid)
    {
        AnaliseApi a;
        a.uuid = uuid;
        CampoApi campo;
        campo.id = idCampo;
        a.campo = campo;
        a.fosforo = Nutriente(EnNutriente::fosforo, 8, Nutriente::kMgDm3);
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return a;
    }

    // Builds a correction record on type, group and crop table 1. The values differ from one
    // another and k is fractional (60.5), so a column that is swapped or truncated on read shows
    // up as a mismatch.
    AdubacaoApi correcao(const AnaliseApi& analise)
    {
        AdubacaoApi a;
        a.tipoAdubacao = TipoAdubacaoRepository().selectApiById(1);
        a.grupoTabelaInterpretacao = GrupoTabelaInterpretacaoRepository().selectById(1);
        a.culturaTabelaInterpretacao = CulturaTabelaInterpretacaoRepository().selectById(1);
        a.analise = analise;
        a.desejadoP = 12;
        a.desejadoK = 80;
        a.p = 90;
        a.k = 60.5;
        a.complementacaoN = 0;
        a.complementacaoP = 0;
        a.complementacaoK = 0;
        return a;
    }

    // Opened in SetUp, so every test starts from its own fresh database.
    TempDatabase temp;
    AdubacaoRepository repository;
};

} // namespace

TEST_F(AdubacaoRepositoryTest, MapHasTheTableColumnsButTheCrop)
{
    const QVariantMap m = AdubacaoApi().toMap();
    EXPECT_EQ(m.size(), 27);
    EXPECT_FALSE(m.contains(u"id_cultura"_s));
    for (const QVariantMap& col : SqlService::select(u"PRAGMA table_info(tb_adubacao)"_s)) {
        const QString name = col.value(u"name"_s).toString();
        // The expected presence is true for every column except id_cultura, and the streamed name
        // identifies the column that failed.
        EXPECT_EQ(m.contains(name), name != u"id_cultura"_s) << name.toStdString();
    }
    // On an empty record the six fertilizer-source columns must map to null, not to 0 or an empty
    // string.
    for (const char* fonte : {"id_adubo_fonte_n", "qtd_adubo_fonte_n", "id_adubo_fonte_p", "qtd_adubo_fonte_p",
                              "id_adubo_fonte_k", "qtd_adubo_fonte_k"})
        EXPECT_TRUE(m.value(QString::fromLatin1(fonte)).isNull()) << fonte;
}

TEST_F(AdubacaoRepositoryTest, RoundTripAndSecondSaveKeepIdentity)
{
    const AnaliseApi analise = analiseDoCampo(5, u"00000000-0000-4000-8000-0000000000b1"_s);
    AdubacaoApi nova = correcao(analise);
    // insertApi writes the new id, uuid and creation time back into nova, and the assertions below
    // depend on that.
    repository.insertApi(nova);
    ASSERT_TRUE(nova.id);
    EXPECT_FALSE(nova.uuid.isEmpty());
    const QDateTime criada = nova.dataCriacao;
    ASSERT_TRUE(criada.isValid());
    // The same object saved again: one row, the first creation time.
    repository.insertApi(nova);
    // The second insertApi left only one row, so that save updated the existing row rather than
    // adding a copy.
    QList<AdubacaoApi> lista = repository.select();
    ASSERT_EQ(lista.size(), 1);
    const AdubacaoApi lida = lista.first();
    EXPECT_EQ(lida.id, nova.id);
    EXPECT_EQ(lida.uuid, nova.uuid);
    EXPECT_EQ(lida.dataCriacao, criada);
    ASSERT_TRUE(lida.tipoAdubacao && lida.grupoTabelaInterpretacao && lida.culturaTabelaInterpretacao && lida.analise);
    EXPECT_EQ(lida.tipoAdubacao->id, 1);
    EXPECT_EQ(lida.grupoTabelaInterpretacao->id, 1);
    EXPECT_EQ(lida.culturaTabelaInterpretacao->id, 1);
    EXPECT_EQ(lida.analise->id, analise.id);
    EXPECT_EQ(lida.desejadoP, 12.0);
    EXPECT_EQ(lida.k, 60.5);
    EXPECT_EQ(lida.complementacaoN, 0.0);
    // Optional fields that were never set must still be empty after the round trip, not zero.
    EXPECT_FALSE(lida.aduboFonteN);
    EXPECT_FALSE(lida.producaoEstimada);

    // A catalogue row removed since: the field is empty, the rest loads.
    SqlService::execute(u"UPDATE tb_adubacao SET id_interpretacao = 999, data_criacao = 'ontem' WHERE id = ?"_s,
                        {*nova.id});
    // Besides the group that points at id 999, the creation time was set to text that is no date,
    // so it reads back as an invalid QDateTime instead of failing the whole row.
    const AdubacaoApi sem = repository.select().first();
    EXPECT_FALSE(sem.grupoTabelaInterpretacao);
    EXPECT_FALSE(sem.dataCriacao.isValid());
    EXPECT_TRUE(sem.culturaTabelaInterpretacao);
}

// select(5) returns only records whose analysis belongs to field 5, newest change time first.
TEST_F(AdubacaoRepositoryTest, FieldListHasItsRecordsNewestChangeFirst)
{
    const AnaliseApi deste = analiseDoCampo(5, u"00000000-0000-4000-8000-0000000000c1"_s);
    const AnaliseApi doutro = analiseDoCampo(6, u"00000000-0000-4000-8000-0000000000c2"_s);
    AdubacaoApi antiga = correcao(deste);
    AdubacaoApi recente = correcao(deste);
    AdubacaoApi outra = correcao(doutro);
    // manutencao has no analysis, so it belongs to no field and appears only in the unfiltered
    // list. The -1 in qtdAduboFonteP checks that a negative value survives storage.
    AdubacaoApi manutencao;
    manutencao.tipoAdubacao = TipoAdubacaoRepository().selectApiById(2);
    manutencao.producaoEstimada = 3000;
    manutencao.qtdAduboFonteP = -1;
    for (AdubacaoApi* a : {&antiga, &recente, &outra, &manutencao})
        repository.insertApi(*a);
    // Fixed change times make the order predictable: antiga at January 2024 is older than recente
    // at June 2024.
    SqlService::execute(u"UPDATE tb_adubacao SET data_alteracao = '2024-01-01T00:00:00.000' WHERE id = ?"_s, {*antiga.id});
    SqlService::execute(u"UPDATE tb_adubacao SET data_alteracao = '2024-06-01T00:00:00.000' WHERE id = ?"_s, {*recente.id});

    const QList<AdubacaoApi> campo = repository.select(5);
    ASSERT_EQ(campo.size(), 2);
    EXPECT_EQ(campo[0].id, recente.id);
    // Both records share one analysis, so a uuid read from the joined analysis row would give the
    // same value for both. Only the record's own uuid passes this check.
    EXPECT_EQ(campo[0].uuid, recente.uuid); // the record's own, not the analysis'
    EXPECT_EQ(campo[0].dataAlteracao, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_EQ(campo[1].id, antiga.id);
    EXPECT_EQ(repository.select(6).size(), 1);
    // A field with no analysis gives an empty list, not an error.
    EXPECT_TRUE(repository.select(7).isEmpty());

    const QList<AdubacaoApi> todas = repository.select();
    ASSERT_EQ(todas.size(), 4);
    // The other three records keep the change time written when they were inserted, which is later
    // than both fixed dates, so antiga comes last.
    EXPECT_EQ(todas.last().id, antiga.id);
    const auto m = std::find_if(todas.begin(), todas.end(), [&](const AdubacaoApi& a) { return a.id == manutencao.id; });
    ASSERT_NE(m, todas.end());
    EXPECT_EQ(m->qtdAduboFonteP, -1.0);
    EXPECT_EQ(m->producaoEstimada, 3000.0);
}

// selectHistorico returns light AdubacaoListada rows. For each filter the test requires the same
// count and order as select, the same cards, and that selectById on each id returns the full
// record.
TEST_F(AdubacaoRepositoryTest, TheHistoryListShowsWhatTheWholeRecordsShowAndEachOpensWhole)
{
    const AnaliseApi deste = analiseDoCampo(5, u"00000000-0000-4000-8000-0000000000e1"_s);
    AdubacaoApi comTabela = correcao(deste);
    AdubacaoApi semNada = correcao(deste);
    // With no crop table, this record's card has no crop name.
    semNada.culturaTabelaInterpretacao.reset();
    AdubacaoApi tabelaApagada = correcao(deste);
    AdubacaoApi manutencao;
    manutencao.tipoAdubacao = TipoAdubacaoRepository().selectApiById(2);
    // A maintenance record takes its crop name from the export crop, not from an interpretation
    // table.
    manutencao.culturaExportacao = CulturaExportacaoRepository().selectApiById(1);
    ASSERT_TRUE(manutencao.culturaExportacao && manutencao.culturaExportacao->cultura);
    manutencao.producaoEstimada = 3000;
    for (AdubacaoApi* a : {&comTabela, &semNada, &tabelaApagada, &manutencao})
        repository.insertApi(*a);
    // A table removed since, a change time that is no date, equal change times.
    SqlService::execute(u"UPDATE tb_adubacao SET id_tabela_interpretacao = 999, data_alteracao = 'ontem' WHERE id = ?"_s,
                        {*tabelaApagada.id});
    // Equal change times for two rows: the lists are compared index by index, so both queries must
    // break the tie the same way.
    SqlService::execute(u"UPDATE tb_adubacao SET data_alteracao = '2024-06-01T00:00:00.000' WHERE id IN (?, ?)"_s,
                        {*comTabela.id, *manutencao.id});

    const AppLocalizationsPt texts;
    const QDateTime agora(QDate(2025, 1, 1), QTime(8, 0));
    // The unfiltered run includes manutencao, which has no analysis (4 records). The field 5 run
    // does not (3 records).
    for (const std::optional<qint64> campo : {std::optional<qint64>(), std::optional<qint64>(5)}) {
        const QList<AdubacaoApi> inteiras = repository.select(campo);
        const QList<AdubacaoListada> listadas = repository.selectHistorico(campo);
        ASSERT_EQ(listadas.size(), inteiras.size());
        ASSERT_EQ(listadas.size(), campo ? 3 : 4);
        for (qsizetype i = 0; i < listadas.size(); ++i) {
            SCOPED_TRACE(i);
            const ItemAdubcao card = ItensAdubacao::tabelada(listadas[i], texts, agora);
            const ItemAdubcao esperado = ItensAdubacao::tabelada(inteiras[i], texts, agora);
            EXPECT_EQ(card.id, esperado.id);
            EXPECT_EQ(card.nomeCultura, esperado.nomeCultura);
            EXPECT_EQ(card.baseCodeCultura, esperado.baseCodeCultura);
            EXPECT_EQ(card.data, esperado.data);
            // What a tap opens is the record as stored, every column of it.
            const std::optional<AdubacaoApi> aberta = repository.selectById(*listadas[i].id);
            ASSERT_TRUE(aberta);
            // (toMap writes the change time as now: compared apart.)
            QVariantMap colunas = aberta->toMap();
            QVariantMap esperadas = inteiras[i].toMap();
            colunas.remove(u"data_alteracao"_s);
            esperadas.remove(u"data_alteracao"_s);
            EXPECT_EQ(colunas, esperadas);
            EXPECT_EQ(aberta->dataCriacao, inteiras[i].dataCriacao);
            EXPECT_EQ(aberta->dataAlteracao, inteiras[i].dataAlteracao);
            EXPECT_EQ(aberta->analise.has_value(), inteiras[i].analise.has_value());
        }
    }
    const QList<AdubacaoListada> listadas = repository.selectHistorico();
    // Returns a default ItemAdubcao when the id is not in the list, so the checks below fail
    // instead of crashing.
    const auto item = [&](qint64 id) {
        for (const AdubacaoListada& a : listadas)
            if (a.id == id)
                return ItensAdubacao::tabelada(a, texts, agora);
        return ItemAdubcao();
    };
    EXPECT_EQ(item(*manutencao.id).nomeCultura, manutencao.culturaExportacao->cultura->nome);
    EXPECT_EQ(item(*comTabela.id).nomeCultura, comTabela.culturaTabelaInterpretacao->cultura->nome);
    EXPECT_FALSE(item(*semNada.id).nomeCultura);
    EXPECT_FALSE(item(*tabelaApagada.id).nomeCultura);
    // With no readable change time, the card date falls back to the reference time passed in
    // (agora).
    EXPECT_EQ(item(*tabelaApagada.id).data, agora);
}
