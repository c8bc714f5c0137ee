/*
 * Drives NovaAdubacaoCompletaController against a temporary database in the Portuguese locale. The
 * tests cover new-record defaults, how choosing a crop fills its exports, the tab guard, nutrient
 * needs, planting/broadcast shares, populations, source choice, saving and grade validation. Each
 * number is held twice: once in the record returned by adubacao() and once as text in a
 * TextEditingController, formatted with a decimal comma. Tests that need a clean record build
 * their own Controller and call initController(std::nullopt) before anything else.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/ui/formulacao_adubo_controller.h"
#include "common/uuid_generate.h"
#include "db/sql_service.h"
#include "fertilization/adubacao_completa_repository.h"
#include "fertilization/nova_adubacao_completa_controller.h"
#include "l10n/localizations.h"

#include "fertilization_fixtures.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace FertilizationFixtures;
using Modo = NovaAdubacaoCompletaController::Modo;
using Controller = NovaAdubacaoCompletaController;

namespace {

class NovaAdubacaoCompletaControllerTest : public ::testing::Test {
protected:
    // The database opens before the controller is built, so anything the controller reads during
    // initController finds the seeded tables.
    void SetUp() override
    {
        temp.open();
        c = std::make_unique<Controller>();
        c->initController(std::nullopt);
    }

    // Dereferences the lookup, so it relies on ids 1 and 2 being present in the seeded crops.
    CulturaApi cultura(qint64 id) { return *CulturaRepository().selectApiById(id); }

    // Adds a crop with a fresh uuid and no export row. The caller later dereferences its id,
    // relying on insertApi having filled it.
    CulturaApi culturaSemExportacao()
    {
        CulturaApi nova;
        nova.uuid = UuidGenerate::newUuidV4();
        nova.nome = u"Pitaia"_s;
        EXPECT_TRUE(CulturaRepository().insertApi(nova));
        return nova;
    }

    TempDatabase temp;
    // The Portuguese locale is why the texts below use a comma, as in "56,9".
    TestLocale locale{u"pt"_s};
    std::unique_ptr<Controller> c;
};

} // namespace

TEST_F(NovaAdubacaoCompletaControllerTest, NewRecordDefaultsAndTexts)
{
    const AdubacaoCompletaApi& a = c->adubacao();
    EXPECT_FALSE(a.uuid.isEmpty());
    // A new record has no id until it is saved.
    EXPECT_FALSE(a.id);
    EXPECT_FALSE(a.cultura);
    EXPECT_FALSE(a.correcao || a.producao || a.aplicacaoCova || a.aplicacaoLinha || a.aplicacaoLanco);
    EXPECT_TRUE(a.plantioAplicarN && a.plantioAplicarP && a.plantioAplicarK);
    EXPECT_TRUE(a.lancoAplicarN && a.lancoAplicarP && a.lancoAplicarK);
    EXPECT_EQ(a.unidadeFosforoSolo, Nutriente::kMgDm3);
    EXPECT_EQ(a.unidadePotassioDesejado, Nutriente::kCmolc);
    EXPECT_EQ(a.unidadeProducaoEstimada, u"kg/ha"_s);
    EXPECT_EQ(a.unidadeExportacaoFosforo, u"kg/t"_s);
    // Shares start fully at planting: planting N reads 100, broadcast K reads 0. Amounts that were
    // never typed show empty text rather than 0.
    EXPECT_EQ(c->plantioPorcentoNitrogenio.text(), u"100"_s);
    EXPECT_EQ(c->lancoPorcentoPotassio.text(), u"0"_s);
    EXPECT_TRUE(c->teorFosforoSolo.text().isEmpty());
    EXPECT_TRUE(c->plantioFormuladoN.text().isEmpty());
    EXPECT_EQ(c->aba(), Controller::abaCultura);
    EXPECT_FALSE(c->culturas().isEmpty());
    // Two new forms, two records.
    Controller outro;
    outro.initController(std::nullopt);
    EXPECT_NE(outro.adubacao().uuid, a.uuid);
}

TEST_F(NovaAdubacaoCompletaControllerTest, ACultureMovesOnAndFillsItsExportsOnlyWhenItHasThem)
{
    // The spy shows that choosing a crop moves the tab exactly once.
    QSignalSpy abas(c.get(), &Controller::abaChanged);
    c->setCultura(cultura(1)); // soybean: 56.9 / 6.1 / 18.7 kg/t
    EXPECT_EQ(c->aba(), Controller::abaCorrecao);
    ASSERT_EQ(abas.size(), 1);
    EXPECT_EQ(c->adubacao().exportacaoNitrogenio, 56.9);
    EXPECT_EQ(c->adubacao().exportacaoPotassio, 18.7);
    EXPECT_EQ(c->exportacaoNitrogenio.text(), u"56,9"_s);
    EXPECT_EQ(c->exportacaoFosforo.text(), u"6,1"_s);

    // A crop without an export row keeps what the last one filled.
    c->setUnidade(&AdubacaoCompletaApi::unidadeExportacaoFosforo, u"g/kg"_s);
    c->setCultura(culturaSemExportacao());
    EXPECT_EQ(c->adubacao().cultura->nome, u"Pitaia"_s);
    EXPECT_EQ(c->adubacao().exportacaoNitrogenio, 56.9);
    EXPECT_EQ(c->adubacao().unidadeExportacaoFosforo, u"g/kg"_s);
    EXPECT_EQ(c->exportacaoNitrogenio.text(), u"56,9"_s);

    // An export row without a unit reads kg/t.
    const CulturaApi semUnidade = culturaSemExportacao();
    // Inserts an export row by hand: N has a value but no unit, P has a unit but no value, and K
    // has both.
    SqlService::execute(u"INSERT INTO tb_cultura_exportacao (uuid, id_cultura, vN, uN, vP, uP, vK, uK) "
                        u"VALUES ('e-1', ?, 12.345, NULL, NULL, 'g/kg', 3, 'mg/kg')"_s,
                        {*semUnidade.id});
    c->setCultura(semUnidade);
    EXPECT_EQ(c->adubacao().unidadeExportacaoNitrogenio, u"kg/t"_s);
    EXPECT_EQ(c->adubacao().unidadeExportacaoFosforo, u"g/kg"_s);
    // A NULL value leaves the export unset and its text empty, while its stored unit is still
    // taken.
    EXPECT_FALSE(c->adubacao().exportacaoFosforo);
    // 12.345 is shown with two decimals, as "12,35".
    EXPECT_EQ(c->exportacaoNitrogenio.text(), u"12,35"_s);
    EXPECT_TRUE(c->exportacaoFosforo.text().isEmpty());
}

// Each case starts a fresh controller, runs its preparation, and taps tocada while on anterior.
// The tap must land on esperada, and abaDisponivel(tocada) is true exactly when the tap was
// accepted.
TEST_F(NovaAdubacaoCompletaControllerTest, TheTabGuard)
{
    using A = Controller;
    struct Caso {
        const char* nome;
        std::function<void(Controller&)> preparar;
        int tocada;
        int anterior;
        int esperada;
    };
    const auto comCultura = [this](Controller& x) { x.setCultura(cultura(1)); };
    // Captures comCultura by copy. Desired K is never set, which keeps the fertilizers tab shut.
    const auto correcaoSemK = [=](Controller& x) {
        comCultura(x);
        x.setAdubacaoCorrecao(true);
        x.setQuantia(&AdubacaoCompletaApi::teorFosforoSolo, 8);
        x.setQuantia(&AdubacaoCompletaApi::teorFosforoDesejado, 15);
        x.setQuantia(&AdubacaoCompletaApi::teorPotassioSolo, 0.15);
    };
    const std::vector<Caso> casos = {
        {"no culture: any tab goes back to the culture", [](Controller&) {}, A::abaCorrecao, A::abaCultura,
         A::abaCultura},
        {"no culture, fertilizers", [](Controller&) {}, A::abaAdubos, A::abaCultura, A::abaCultura},
        {"culture: correction opens", comCultura, A::abaCorrecao, A::abaCultura, A::abaCorrecao},
        {"culture: production opens", comCultura, A::abaProducao, A::abaCorrecao, A::abaProducao},
        {"neither on: fertilizers refused", comCultura, A::abaAdubos, A::abaProducao, A::abaProducao},
        {"correction, desired K never entered", correcaoSemK, A::abaAdubos, A::abaCorrecao, A::abaCorrecao},
        {"correction, desired K entered then erased (0)",
         [=](Controller& x) {
             correcaoSemK(x);
             x.setQuantia(&AdubacaoCompletaApi::teorPotassioDesejado, 0.3);
             // Unlike a value never entered, an erased desired K still counts as given (0), so the
             // guard lets the fertilizers tab open.
             x.setQuantia(&AdubacaoCompletaApi::teorPotassioDesejado, 0);
         },
         A::abaAdubos, A::abaCorrecao, A::abaAdubos},
    };
    for (const Caso& caso : casos) {
        Controller x;
        x.initController(std::nullopt);
        caso.preparar(x);
        // onTapAba returns the tab it settled on and also stores it as the current tab.
        EXPECT_EQ(x.onTapAba(caso.tocada, caso.anterior), caso.esperada) << caso.nome;
        EXPECT_EQ(x.aba(), caso.esperada) << caso.nome;
        EXPECT_EQ(x.abaDisponivel(caso.tocada), caso.tocada == caso.esperada) << caso.nome;
    }
}

// Uses a crop without exports so that every export is typed by hand. A yield plus the P and K
// exports are enough, and the N export may stay unset.
TEST_F(NovaAdubacaoCompletaControllerTest, ProductionNeedsYieldAndThePAndKExportsOnly)
{
    c->setCultura(culturaSemExportacao());
    c->setAdubacaoProducao(true);
    c->setQuantia(&AdubacaoCompletaApi::producaoEstimada, 3600);
    c->setQuantia(&AdubacaoCompletaApi::exportacaoFosforo, 6.1);
    EXPECT_FALSE(c->abaDisponivel(Controller::abaAdubos));
    c->setQuantia(&AdubacaoCompletaApi::exportacaoPotassio, 18.7);
    EXPECT_FALSE(c->adubacao().exportacaoNitrogenio);
    EXPECT_TRUE(c->abaDisponivel(Controller::abaAdubos));
    // Accepting the tap also recomputes the needs: 3.6 t/ha × 6.1 kg/t gives 21.96 kg/ha. N has no
    // export, so its need becomes 0 rather than staying unset.
    EXPECT_EQ(c->onTapAba(Controller::abaAdubos, Controller::abaProducao), Controller::abaAdubos);
    // The tap recomputed: 3600 kg/ha exporting 6.1 kg/t of P2O5.
    EXPECT_NEAR(*c->adubacao().qtdFosforo, 21.96, 1e-9);
    EXPECT_EQ(c->adubacao().qtdNitrogenio, 0.0);
    // Both off again: closed.
    c->setAdubacaoProducao(false);
    EXPECT_FALSE(c->abaDisponivel(Controller::abaAdubos));
    EXPECT_TRUE(c->abaDisponivel(Controller::abaProducao));
}

TEST_F(NovaAdubacaoCompletaControllerTest, AnAnalysisFillsTheSoilContentsWithItsOwnUnits)
{
    // The fixture analysis supplies the P content. K is set explicitly with its own unit.
    AnaliseApi analise = FertilizationFixtures::analise(8.5, std::nullopt);
    analise.id = 41;
    analise.potassio = Nutriente(EnNutriente::potassio, 0.15, Nutriente::kCmolc);
    c->setAnaliseSolo(analise);
    EXPECT_EQ(c->adubacao().teorFosforoSolo, 8.5);
    EXPECT_EQ(c->adubacao().unidadeFosforoSolo, Nutriente::kMgDm3);
    EXPECT_EQ(c->adubacao().unidadePotassioSolo, Nutriente::kCmolc);
    EXPECT_EQ(c->teorFosforoSolo.text(), u"8,5"_s);
    EXPECT_EQ(c->teorPotassioSolo.text(), u"0,15"_s);

    // A unit the selectors do not offer is kept as it is.
    analise.fosforo = Nutriente(EnNutriente::fosforo, 2, Nutriente::kMmolc);
    // An analysis without K clears the K content and its text, but keeps the K unit already in the
    // record.
    analise.potassio.reset();
    c->setAnaliseSolo(analise);
    EXPECT_EQ(c->adubacao().unidadeFosforoSolo, Nutriente::kMmolc);
    EXPECT_FALSE(c->adubacao().teorPotassioSolo);
    EXPECT_EQ(c->adubacao().unidadePotassioSolo, Nutriente::kCmolc);
    EXPECT_TRUE(c->teorPotassioSolo.text().isEmpty());

    // Clearing the analysis keeps the contents.
    c->deleteAnaliseSolo();
    EXPECT_FALSE(c->adubacao().analiseSolo);
    // Deleting the analysis keeps the contents of the last analysis applied (P = 2), not those of
    // the first.
    EXPECT_EQ(c->adubacao().teorFosforoSolo, 2.0);
    EXPECT_EQ(c->teorFosforoSolo.text(), u"2"_s);
}

// A typed share is clamped to 0–100, and the other mode for the same nutrient gets 100 minus it.
// The typed field is rewritten only when clamping changed the value, so 120 shows "100" and -5
// shows "0". Otherwise the text keeps what was typed, and the other field gets the complement, as
// in 62.5 giving "37,5".
TEST_F(NovaAdubacaoCompletaControllerTest, SharesAreClampedAndComplementEachOther)
{
    struct Caso {
        Modo modo;
        char nutriente;
        double digitado;
        double plantio;
        double lanco;
        const char* textoDigitado; // what the typed field shows afterwards; null: as typed
        const char* textoOutro;
    };
    const Caso casos[] = {
        {Modo::plantio, 'N', 120, 100, 0, "100", "0"},
        {Modo::lanco, 'K', 30, 70, 30, nullptr, "70"},
        {Modo::plantio, 'P', 62.5, 62.5, 37.5, nullptr, "37,5"},
        {Modo::lanco, 'P', -5, 100, 0, "0", "100"},
    };
    for (const Caso& caso : casos) {
        Controller x;
        x.initController(std::nullopt);
        TextEditingController& digitado = x.textoPorcentagem(caso.modo, caso.nutriente);
        // A marker text reveals whether setPorcentagem rewrote the typed field.
        digitado.setText(u"typed"_s);
        x.setPorcentagem(caso.modo, caso.nutriente, caso.digitado);
        const AdubacaoCompletaApi& a = x.adubacao();
        // Picks the planting and broadcast fields of the nutrient under test out of the record.
        const auto& plantio = caso.nutriente == 'N' ? a.plantioPorcentoNitrogenio
                            : caso.nutriente == 'P' ? a.plantioPorcentoFosforo
                                                    : a.plantioPorcentoPotassio;
        const auto& lanco = caso.nutriente == 'N' ? a.lancoPorcentoNitrogenio
                          : caso.nutriente == 'P' ? a.lancoPorcentoFosforo
                                                  : a.lancoPorcentoPotassio;
        EXPECT_EQ(plantio, caso.plantio) << caso.digitado;
        EXPECT_EQ(lanco, caso.lanco) << caso.digitado;
        EXPECT_EQ(digitado.text(), caso.textoDigitado ? QString::fromUtf8(caso.textoDigitado) : u"typed"_s);
        const Modo outro = caso.modo == Modo::plantio ? Modo::lanco : Modo::plantio;
        EXPECT_EQ(x.textoPorcentagem(outro, caso.nutriente).text(), QString::fromUtf8(caso.textoOutro));
    }
}

TEST_F(NovaAdubacaoCompletaControllerTest, PitAndRowPopulations)
{
    // Counts changed to show that entering spacings only stores values without emitting it.
    QSignalSpy changed(c.get(), &Controller::changed);
    c->setCovaEspacamento1(3);
    EXPECT_TRUE(c->covaPopulacao.text().isEmpty());
    c->setCovaEspacamento2(2);
    // 1666 matches 10000 / (3 × 2) with the fraction dropped.
    EXPECT_EQ(c->adubacao().covaPopulacao, 1666);
    EXPECT_EQ(c->covaPopulacao.text(), u"1666"_s);
    EXPECT_EQ(changed.size(), 0); // spacings only store
    // Clearing a spacing delivers 0: the text empties, the population stays.
    c->setCovaEspacamento1(0);
    EXPECT_TRUE(c->covaPopulacao.text().isEmpty());
    EXPECT_EQ(c->adubacao().covaPopulacao, 1666);

    c->setLinhaEspacamento(50);
    c->setLinhaPlantasMetro(10);
    // A row spacing of 50 with 10 plants per metre gives 200000.
    EXPECT_EQ(c->adubacao().linhaPopulacao, 200000);
    EXPECT_EQ(c->linhaPopulacao.text(), u"200000"_s);

    // A typed population replaces the spacings.
    c->covaEspacamento1.setText(u"3"_s);
    c->covaEspacamento2.setText(u"2"_s);
    c->setCovaPopulacao(5000);
    EXPECT_EQ(c->adubacao().covaPopulacao, 5000);
    EXPECT_FALSE(c->adubacao().covaEspacamento1 || c->adubacao().covaEspacamento2);
    EXPECT_TRUE(c->covaEspacamento1.text().isEmpty() && c->covaEspacamento2.text().isEmpty());
    // A row population that is not whole is stored as 0, and its spacings are cleared as well.
    c->setLinhaPopulacao(1234.5); // not a whole number
    EXPECT_EQ(c->adubacao().linhaPopulacao, 0);
    EXPECT_FALSE(c->adubacao().linhaEspacamento || c->adubacao().linhaPlantasMetro);

    // Spacings so small the count has no integer: no population at all.
    c->setCovaEspacamento1(1e-300);
    c->setCovaEspacamento2(1e-300);
    EXPECT_FALSE(c->adubacao().covaPopulacao);
    EXPECT_TRUE(c->covaPopulacao.text().isEmpty());
}

TEST_F(NovaAdubacaoCompletaControllerTest, PitAndRowExcludeEachOtherAndApplyTogglesRecompute)
{
    // Turning pit on and then row on leaves only row, and the reverse also holds. Broadcast is
    // independent of both.
    c->setAplicacaoCova(true);
    c->setAplicacaoLinha(true);
    EXPECT_TRUE(c->adubacao().aplicacaoLinha);
    EXPECT_FALSE(c->adubacao().aplicacaoCova);
    c->setAplicacaoCova(true);
    EXPECT_FALSE(c->adubacao().aplicacaoLinha);
    c->setAplicacaoLanco(true);
    EXPECT_TRUE(c->adubacao().aplicacaoCova && c->adubacao().aplicacaoLanco);

    c->setAdubacaoCorrecao(true);
    c->setQuantia(&AdubacaoCompletaApi::teorFosforoSolo, 8);
    c->setQuantia(&AdubacaoCompletaApi::teorFosforoDesejado, 15);
    c->setFonte(Modo::plantio, 'P', superfosfatoSimples());
    // 7 mg/dm³ × 2 × 2.29136 = 32.08 kg/ha of P2O5, all at planting, from 18 % P2O5.
    EXPECT_NEAR(*c->adubacao().qtdFosforo, 32.08, 0.005);
    // The amount of source is the need × 100 / 18, the 18 % P2O5 grade of the source.
    EXPECT_NEAR(*c->adubacao().plantioTotalFonteFosforo, 32.07904 * 100 / 18, 1e-6);
    // setAplicar toggles the flag. Once P is off at planting, its planting source amount drops to
    // 0.
    c->setAplicar(Modo::plantio, 'P');
    EXPECT_FALSE(c->adubacao().plantioAplicarP);
    EXPECT_EQ(c->adubacao().plantioTotalFonteFosforo, 0.0);
    // Toggling broadcast K leaves planting K unchanged.
    c->setAplicar(Modo::lanco, 'K');
    EXPECT_FALSE(c->adubacao().lancoAplicarK);
    EXPECT_TRUE(c->adubacao().plantioAplicarK);
}

// tipoFonteOferecido gives the fertilizer type a picker may offer for that mode and nutrient, with
// -1 meaning no restriction.
TEST_F(NovaAdubacaoCompletaControllerTest, AModeHoldsAtMostOneOrganicSource)
{
    AduboSimplesApi organico = fonte(3, 2, 1);
    organico.tipoAdubo = tipoAdubo(3);
    AduboSimplesApi mineral = ureia();
    mineral.tipoAdubo = tipoAdubo(2);
    EXPECT_EQ(c->tipoFonteOferecido(Modo::lanco, 'P'), -1);
    // Once the type-3 (organic) source is in broadcast N, the other broadcast nutrients are
    // offered only type 2.
    c->setFonte(Modo::lanco, 'N', organico);
    EXPECT_EQ(c->tipoFonteOferecido(Modo::lanco, 'P'), 2);
    EXPECT_EQ(c->tipoFonteOferecido(Modo::lanco, 'K'), 2);
    EXPECT_EQ(c->tipoFonteOferecido(Modo::lanco, 'N'), -1); // re-picking the organic one itself
    EXPECT_EQ(c->tipoFonteOferecido(Modo::plantio, 'P'), -1); // the other mode is free
    c->cleanFonte(Modo::lanco, 'N');
    // After the organic source is cleared, a mineral source in K restricts nothing.
    c->setFonte(Modo::lanco, 'K', mineral);
    EXPECT_EQ(c->tipoFonteOferecido(Modo::lanco, 'P'), -1);
    EXPECT_FALSE(c->fonte(Modo::lanco, 'N'));
    EXPECT_TRUE(c->fonte(Modo::lanco, 'K'));
}

// Opening a saved record edits a copy. Only salvarAdubacao writes, and it updates the same row
// while keeping its creation time.
TEST_F(NovaAdubacaoCompletaControllerTest, OpeningARecordEditsACopyAndSavingReplacesItsRow)
{
    AdubacaoCompletaApi salvo;
    salvo.uuid = u"00000000-0000-4000-8000-0000000000e1"_s;
    salvo.cultura = cultura(2);
    salvo.producao = true;
    salvo.producaoEstimada = 50;
    salvo.unidadeProducaoEstimada = AdubacaoCompletaApi::kSacas60KgHa;
    salvo.exportacaoNitrogenio = 28.4;
    salvo.exportacaoFosforo = 6.3;
    salvo.exportacaoPotassio = 18;
    salvo.plantioPorcentoNitrogenio = 62.5;
    salvo.lancoPorcentoNitrogenio = 37.5;
    salvo.covaPopulacao = 3333;
    salvo.plantioFormuladoP = 14;
    salvo.aplicacaoLinha = true;
    // insertApi fills the id and creation time on salvo, and the checks below compare against
    // both.
    AdubacaoCompletaRepository().insertApi(salvo);
    const QDateTime criada = salvo.dataCriacao;

    // Keeps the record as handed to the page, so its id and uuid can be compared after saving.
    const AdubacaoCompletaApi doAbridor = salvo;
    c->initController(salvo);
    // A saved record with a crop opens directly on the fertilizers tab, with its fields filled
    // from the record.
    EXPECT_EQ(c->aba(), Controller::abaAdubos);
    EXPECT_EQ(c->producaoEstimada.text(), u"50"_s);
    EXPECT_EQ(c->plantioPorcentoNitrogenio.text(), u"62,5"_s);
    EXPECT_EQ(c->lancoPorcentoNitrogenio.text(), u"37,5"_s);
    EXPECT_EQ(c->covaPopulacao.text(), u"3333"_s);
    EXPECT_EQ(c->plantioFormuladoP.text(), u"14"_s);
    EXPECT_TRUE(c->abaDisponivel(Controller::abaAdubos));

    // Changed, not saved: the opener's record and the row are as they were.
    c->setPorcentagem(Modo::plantio, 'N', 10);
    EXPECT_EQ(salvo.plantioPorcentoNitrogenio, 62.5);
    EXPECT_EQ(AdubacaoCompletaRepository().select().first().plantioPorcentoNitrogenio, 62.5);

    // Saved: the same row, the first creation time, the needs computed.
    const std::optional<AdubacaoCompletaApi> gravado = c->salvarAdubacao();
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->id, doAbridor.id);
    EXPECT_EQ(gravado->uuid, doAbridor.uuid);
    const QList<AdubacaoCompletaApi> lista = AdubacaoCompletaRepository().select();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().plantioPorcentoNitrogenio, 10.0);
    EXPECT_EQ(lista.first().dataCriacao, criada);
    // 50 sacks = 3000 kg/ha exporting 28.4 kg/t of N.
    EXPECT_NEAR(*lista.first().qtdNitrogenio, 85.2, 1e-9);
}

// A record without a crop opens on the culture tab but keeps its values. Choosing a crop then
// moves on without resetting them.
TEST_F(NovaAdubacaoCompletaControllerTest, ARecordWhoseCultureIsGoneOpensOnTheCultureTab)
{
    AdubacaoCompletaApi salvo;
    salvo.correcao = true;
    salvo.teorFosforoSolo = 8;
    c->initController(salvo);
    EXPECT_EQ(c->aba(), Controller::abaCultura);
    EXPECT_EQ(c->teorFosforoSolo.text(), u"8"_s);
    EXPECT_TRUE(c->adubacao().correcao);
    c->setCultura(cultura(1));
    EXPECT_EQ(c->aba(), Controller::abaCorrecao);
    EXPECT_EQ(c->adubacao().teorFosforoSolo, 8.0);
}

TEST_F(NovaAdubacaoCompletaControllerTest, AFailedStoreKeepsTheFormAndStoresNothing)
{
    c->setCultura(cultura(1));
    // Dropping the table forces the write to fail. The save then returns nothing and the record
    // still has no id.
    SqlService::execute(u"DROP TABLE tb_adubacao_completa"_s);
    EXPECT_FALSE(c->salvarAdubacao());
    EXPECT_FALSE(c->adubacao().id);
}

TEST_F(NovaAdubacaoCompletaControllerTest, NegativeOrNotANumberInputsCountZero)
{
    c->setCultura(cultura(1));
    c->setAdubacaoProducao(true);
    // Negative values and NaN are stored as 0. A negative spacing yields no population.
    c->setQuantia(&AdubacaoCompletaApi::producaoEstimada, -3000);
    c->setQuantia(&AdubacaoCompletaApi::exportacaoFosforo, std::nan(""));
    c->setPlantioFormulado('P', -14);
    c->setCovaEspacamento1(-3);
    c->setCovaEspacamento2(2);
    EXPECT_EQ(c->adubacao().producaoEstimada, 0.0);
    EXPECT_EQ(c->adubacao().exportacaoFosforo, 0.0);
    EXPECT_EQ(c->adubacao().plantioFormuladoP, 0.0);
    EXPECT_FALSE(c->adubacao().covaPopulacao);
    // With a yield of 0, calculaNutrientes gives a P need of 0.
    c->calculaNutrientes();
    EXPECT_EQ(c->adubacao().qtdFosforo, 0.0);
}

// The form reports the same first failure as the fertilizer catalogue for each grade: each grade
// must be within 0–100 and their sum at most 100.
TEST_F(NovaAdubacaoCompletaControllerTest, TheGradesFollowTheCataloguesRule)
{
    struct Case {
        double n, p, k;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {60, 30, 30, u"A soma N + P2O5 + K2O não pode passar de 100 %."_s},
        {101, 0, 0, u"Nitrogênio (N): informe um valor de 0 a 100."_s},
        {4, 140, 8, u"Fósforo (P2O5): informe um valor de 0 a 100."_s},
        {0, 0, 120, u"Potássio (K2O): informe um valor de 0 a 100."_s},
        {4, 14, 8, std::nullopt},
        {0, 100, 0, std::nullopt},
        {0, 0, 0, std::nullopt},
        {99.68, 0.26, 0.06, std::nullopt}, // 100 % (the catalogue keeps whole percents: 99-0-0)
    };
    c->setCultura(cultura(1));
    // Row application with a formulated fertilizer is the setting in which the planting grades are
    // shown and judged.
    c->setAplicacaoLinha(true);
    c->setCovaTipoAdubo(AdubacaoCompletaApi::kFormulado);
    for (const Case& caso : cases) {
        // The n-p-k label identifies the failing case.
        const std::string what = QString(u"%1-%2-%3"_s).arg(caso.n).arg(caso.p).arg(caso.k).toStdString();
        FormulacaoAduboController catalogo;
        catalogo.initController(std::nullopt);
        catalogo.setFabricante(u"Adubos Sul"_s);
        catalogo.setNitrogenio(caso.n);
        catalogo.setFosforo(caso.p);
        catalogo.setPotassio(caso.k);
        EXPECT_EQ(catalogo.firstFailure(t()), caso.expected) << what;
        c->setPlantioFormulado('N', caso.n);
        c->setPlantioFormulado('P', caso.p);
        c->setPlantioFormulado('K', caso.k);
        EXPECT_EQ(c->firstFailure(t()), caso.expected) << what;
    }

    // A grade not typed counts 0; the others still pass the sum.
    Controller parcial;
    parcial.initController(std::nullopt);
    parcial.setAplicacaoLinha(true);
    parcial.setCovaTipoAdubo(AdubacaoCompletaApi::kFormulado);
    parcial.setPlantioFormulado('N', 60);
    parcial.setPlantioFormulado('P', 50);
    EXPECT_EQ(parcial.firstFailure(t()), u"A soma N + P2O5 + K2O não pode passar de 100 %."_s);

    // Grades the tab does not show (simple sources, pits) size nothing and are not judged.
    c->setPlantioFormulado('N', 60);
    c->setPlantioFormulado('P', 30);
    c->setPlantioFormulado('K', 30);
    // With simple sources the grades are ignored. Turning pit on switches row off, so the grades
    // are again not judged.
    c->setCovaTipoAdubo(AdubacaoCompletaApi::kSimples);
    EXPECT_FALSE(c->firstFailure(t()));
    c->setCovaTipoAdubo(AdubacaoCompletaApi::kFormulado);
    c->setAplicacaoCova(true);
    EXPECT_FALSE(c->firstFailure(t()));
}
