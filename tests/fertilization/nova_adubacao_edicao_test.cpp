/*
 * Tests the fertilization editor for the correction and maintenance kinds against a temporary
 * database. Each test sets up editor state through its setters and checks the visibility and
 * can-save flags. It then calls salvar(), whose variant result holds the stored AdubacaoApi, a
 * localization Key or a Falha. rows() shows whether anything reached tb_adubacao. The fixture
 * opens the database before each test, and analiseGuardada stores analyses under distinct uuids.
 * correcaoPronta calls the setters in the order the editor needs, because some setters clear state
 * set earlier.
 */
#include "catalogs/cultura_tabela_interpretacao_repository.h"
#include "catalogs/grupo_tabela_interpretacao_repository.h"
#include "catalogs/tipo_adubacao_repository.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "fertilization/adubacao_repository.h"
#include "fertilization/nova_adubacao_edicao.h"

#include "fertilization_fixtures.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace FertilizationFixtures;
using Key = AppLocalizations::Key;

namespace {

// Builds an extractor that carries only an id, which is all the analysis needs to say which
// extractor read P or K.
ExtratorApi extrator(qint64 id)
{
    ExtratorApi e;
    e.id = id;
    return e;
}

// Fertilizer type 2 from the fixtures under a readable name, shared by correcaoPronta and the
// kind-reset test.
TipoAduboApi mineral()
{
    TipoAduboApi t = tipoAdubo(2);
    t.nome = u"Simples mineral"_s;
    return t;
}

// Takes the fertilizer by value and returns the renamed copy, so the fixture function keeps giving
// the original.
AduboSimplesApi nomeada(AduboSimplesApi a, const QString& nome)
{
    a.nome = nome;
    return a;
}

class NovaAdubacaoEdicaoTest : public ::testing::Test {
protected:
    void SetUp() override { temp.open(); }

    // An analysis stored with P and K read by extractor 1, as the seeded tables.
    AnaliseApi analiseGuardada(std::optional<qint64> extratorP = 1, std::optional<qint64> extratorK = 1)
    {
        AnaliseApi a = analise(10, 100, 3);
        // The counter gives each stored analysis its own uuid suffix (d1, then d2, and so on), so
        // the extractor loop can store three analyses in one test.
        a.uuid = u"00000000-0000-4000-8000-0000000000d%1"_s.arg(++numero);
        // A nullopt argument leaves that nutrient's extractor as the fixture built it; the
        // extractor cases use this to store K without extractor 1.
        if (extratorP)
            a.fosforo->extrator = extrator(*extratorP);
        if (extratorK)
            a.potassio->extrator = extrator(*extratorK);
        EXPECT_TRUE(AnaliseRepository().insertApi(a));
        return a;
    }

    // Kind comes first because choosing a kind clears everything but the crop table. The group
    // comes before the crop table because a group clears it. The fertilizer type comes before the
    // sources because the type clears them.
    NovaAdubacaoEdicao correcaoPronta(const AnaliseApi& a)
    {
        NovaAdubacaoEdicao e;
        e.setTipoAdubacao(TipoAdubacaoRepository().selectApiById(1));
        // setAnaliseSolo returns nothing when it accepts the analysis and a message Key when it
        // refuses it.
        EXPECT_FALSE(e.setAnaliseSolo(a));
        e.setGrupoTabelaInterpretacao(GrupoTabelaInterpretacaoRepository().selectById(1));
        e.setTabelaInterpretacao(CulturaTabelaInterpretacaoRepository().selectById(1));
        e.setTipoAdubo(mineral());
        e.setAduboFonteP(nomeada(superfosfatoSimples(), u"SS"_s));
        e.setAduboFonteK(nomeada(cloretoPotassio(), u"KCl"_s));
        return e;
    }

    // The row count shows whether salvar inserted, updated in place or wrote nothing.
    int rows() { return SqlService::select(u"SELECT id FROM tb_adubacao"_s).size(); }

    TempDatabase temp;
    int numero = 0;
};

} // namespace

TEST_F(NovaAdubacaoEdicaoTest, NewCorrectionSolvesTwoSourcesAndInsertsOneRow)
{
    NovaAdubacaoEdicao e = correcaoPronta(analiseGuardada());
    EXPECT_TRUE(e.mostraCorrecao());
    EXPECT_TRUE(e.mostraFontes());
    EXPECT_FALSE(e.mostraFonteN()) << "a correction has no N source";
    EXPECT_FALSE(e.mostraProducao());
    ASSERT_TRUE(e.podeSalvarCorrecao());
    const auto salvo = e.salvar();
    ASSERT_TRUE(std::holds_alternative<AdubacaoApi>(salvo));
    const AdubacaoApi& a = std::get<AdubacaoApi>(salvo);
    EXPECT_TRUE(a.id);
    // The exact desired P is pinned from the seeded tables, so a change to them or to the
    // calculation shows up here.
    EXPECT_EQ(a.desejadoP, 24);
    EXPECT_GT(*a.qtdAduboFonteP, 0);
    EXPECT_GT(*a.qtdAduboFonteK, 0);
    // A correction has no N, so the N complement must be exactly zero, not just small.
    EXPECT_EQ(a.complementacaoN, 0.0);
    EXPECT_EQ(rows(), 1);

    // Edited and saved again: the same row.
    NovaAdubacaoEdicao edicao(a);
    edicao.setAduboFonteK(nomeada(cloretoPotassio(), u"KCl granulado"_s));
    const auto denovo = edicao.salvar();
    ASSERT_TRUE(std::holds_alternative<AdubacaoApi>(denovo));
    EXPECT_EQ(std::get<AdubacaoApi>(denovo).id, a.id);
    EXPECT_EQ(std::get<AdubacaoApi>(denovo).uuid, a.uuid);
    EXPECT_EQ(rows(), 1);
}

TEST_F(NovaAdubacaoEdicaoTest, ChoosingTheKindAgainClearsAllButTheCropTable)
{
    NovaAdubacaoEdicao e = correcaoPronta(analiseGuardada());
    // Choosing the same kind (id 1) again still resets the editor; the reset does not depend on
    // the kind changing.
    e.setTipoAdubacao(TipoAdubacaoRepository().selectApiById(1));
    const AdubacaoApi& a = e.adubacao();
    EXPECT_FALSE(a.analise || a.grupoTabelaInterpretacao || a.tipoAdubo || a.aduboFonteP || a.aduboFonteK);
    EXPECT_TRUE(a.culturaTabelaInterpretacao);
    EXPECT_FALSE(e.podeSalvarCorrecao());
    // A group clears the crop table; the fertilizer type clears the sources.
    e.setGrupoTabelaInterpretacao(GrupoTabelaInterpretacaoRepository().selectById(2));
    EXPECT_FALSE(e.adubacao().culturaTabelaInterpretacao);
    e.setTipoAdubo(mineral());
    e.setAduboFonteP(superfosfatoSimples());
    // Setting the same type a second time still drops the P source chosen in between.
    e.setTipoAdubo(mineral());
    EXPECT_FALSE(e.adubacao().aduboFonteP);
}

TEST_F(NovaAdubacaoEdicaoTest, AnalysisChecksPFirstAndKeepsThePrevious)
{
    NovaAdubacaoEdicao e;
    const AnaliseApi boa = analise(10, 100);
    ASSERT_FALSE(e.setAnaliseSolo(boa));
    // With neither P nor K present the P message wins, so P is checked first.
    EXPECT_EQ(e.setAnaliseSolo(analise(std::nullopt, std::nullopt)), Key::novaAdubacaoErroAnaliseSemFosforo);
    EXPECT_EQ(e.setAnaliseSolo(analise(10, std::nullopt)), Key::novaAdubacaoErroAnaliseSemPotassio);
    // The rejected analyses leave the first one (P 10) in place.
    ASSERT_TRUE(e.adubacao().analise);
    EXPECT_EQ(e.adubacao().analise->fosforo->valor, 10.0);
}

TEST_F(NovaAdubacaoEdicaoTest, ExtractorMessagesKBeforePAndNothingStored)
{
    struct Caso {
        std::optional<qint64> p, k;
        Key esperado;
    };
    // When both extractors are wrong the K message comes back, so at save time K is checked before
    // P. A missing K extractor counts as wrong too.
    for (const Caso& c : {Caso{2, 2, Key::novaAdubacaoErroExtratorPotassio},
                          Caso{1, std::nullopt, Key::novaAdubacaoErroExtratorPotassio},
                          Caso{2, 1, Key::novaAdubacaoErroExtratorFosforo}}) {
        NovaAdubacaoEdicao e = correcaoPronta(analiseGuardada(c.p, c.k));
        const auto r = e.salvar();
        ASSERT_TRUE(std::holds_alternative<Key>(r));
        EXPECT_EQ(std::get<Key>(r), c.esperado);
        // A refused save leaves the editor without an id.
        EXPECT_FALSE(e.adubacao().id);
    }
    EXPECT_EQ(rows(), 0);
}

TEST_F(NovaAdubacaoEdicaoTest, CorrectionWithoutAMatchingRangeStoresNothing)
{
    NovaAdubacaoEdicao e = correcaoPronta(analiseGuardada());
    AnaliseApi semTextura = *e.adubacao().analise;
    semTextura.tipoSolo.clear();
    semTextura.teorArgila.reset();
    // An analysis without texture is still accepted on selection. The failure only appears at
    // salvar, as Falha::calculo rather than a message Key.
    ASSERT_FALSE(e.setAnaliseSolo(semTextura));
    const auto r = e.salvar();
    ASSERT_TRUE(std::holds_alternative<NovaAdubacaoEdicao::Falha>(r));
    EXPECT_EQ(std::get<NovaAdubacaoEdicao::Falha>(r), NovaAdubacaoEdicao::Falha::calculo);
    EXPECT_EQ(rows(), 0);
}

TEST_F(NovaAdubacaoEdicaoTest, MaintenanceSaveConditionsAndMissingSources)
{
    NovaAdubacaoEdicao e;
    // Kind 2 shows production and export instead of correction.
    e.setTipoAdubacao(TipoAdubacaoRepository().selectApiById(2));
    EXPECT_TRUE(e.mostraProducao());
    EXPECT_TRUE(e.mostraExportacao());
    EXPECT_FALSE(e.mostraCorrecao());
    CulturaExportacaoApi exp;
    exp.id = 1;
    exp.vN = 16;
    exp.uN = u"kg/t"_s;
    exp.vP = 4;
    exp.uP = u"kg/t"_s;
    exp.vK = 5;
    exp.uK = u"kg/t"_s;
    e.setCulturaExportacao(exp);
    // A yield of zero alone is enough to block saving a maintenance.
    e.setProdEstimada(0);
    EXPECT_FALSE(e.podeSalvarManutencao()) << "yield 0";
    e.setProdEstimada(3000);
    ASSERT_TRUE(e.podeSalvarManutencao());
    const auto r = e.salvar();
    ASSERT_TRUE(std::holds_alternative<AdubacaoApi>(r));
    const AdubacaoApi& a = std::get<AdubacaoApi>(r);
    // No N, P or K source was chosen, so each source quantity is stored as -1.0 rather than zero.
    EXPECT_EQ(a.qtdAduboFonteN, -1.0);
    EXPECT_EQ(a.qtdAduboFonteP, -1.0);
    EXPECT_EQ(a.qtdAduboFonteK, -1.0);
    EXPECT_EQ(rows(), 1);
}
