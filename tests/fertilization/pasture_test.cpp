/*
 * Exercises the pasture fertilization for Acre at three levels: the lookup tables (clay to P-rem,
 * P-rem bands, P2O5 and K2O doses), the input's N-dose setters, and the calculator, which either
 * refuses with a localization key or returns a result. The tables feed the calculator: clay or a
 * typed P-rem picks a band, soil P and K pick doses from it, and the source doses are then solved
 * from the nutrient doses and the chosen products. The tests start from one fixed renewal input
 * and change one thing at a time, so each expected number can be traced from that input.
 */
#include "fertilization/adubacao_pastagem_acre_calculo.h"
#include "fertilization/adubacao_pastagem_acre_tabelas.h"

#include "fertilization_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using namespace FertilizationFixtures;
using Key = AppLocalizations::Key;
using Tabelas = AdubacaoPastagemAcreTabelas;

namespace {

// NaN and infinities probe the band lookup at its edges: minus and plus infinity still fall in the
// first and last band, while NaN falls in none.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Renewal of grasses on 40 % clay (P-rem 13, band 3), soil P 4 and K 30,
// 50 kg/ha of N from urea, single superphosphate and potassium chloride.
AdubacaoPastagemAcreEntrada entrada()
{
    // The fourth analysis value is H+Al 6; with K 30 mg/dm³ (about 0.077 cmolc/dm³) it gives the
    // CTC of 6.08 that the renewal test relies on.
    AdubacaoPastagemAcreEntrada e;
    e.analise = analise(4, 30, 5, 6);
    e.teorArgila = 40;
    e.doseN = 50;
    e.fonteN = ureia();
    e.fonteP = superfosfatoSimples();
    e.fonteK = cloretoPotassio();
    return e;
}

// Unwraps the calculator's variant; a refusal is recorded as a non-fatal failure and an empty
// result comes back, so the calling test still runs its own checks and shows which values were
// off.
AdubacaoPastagemAcreResultado resultado(const AdubacaoPastagemAcreEntrada& e)
{
    const auto answer = AdubacaoPastagemAcreCalculo::calcular(e);
    if (const auto* key = std::get_if<Key>(&answer)) {
        ADD_FAILURE() << "refused with " << AppLocalizations::keyName(*key);
        return {};
    }
    return std::get<AdubacaoPastagemAcreResultado>(answer);
}

} // namespace

// Each table edge belongs to the row below it (60 gives 6, 60.01 gives 2.9), and clay values that
// fall between two rows' integer edges, such as 50.5 and 35.5, take the lower-clay row's P-rem.
TEST(AdubacaoPastagemAcreTabelas, ClayStandsForPrem)
{
    const std::pair<double, double> cases[] = {
        {75, 2.9}, {60.01, 2.9}, {60, 6},  {51, 6},    {50.5, 13}, {50, 13}, {36, 13},
        {35.5, 27}, {35, 27},    {15, 27}, {14.9, 37}, {1, 37},
    };
    for (const auto& [argila, prem] : cases)
        EXPECT_EQ(Tabelas::premPorArgila(argila), prem) << "clay " << argila;
}

TEST(AdubacaoPastagemAcreTabelas, PremBandsCoverEveryNumber)
{
    // Every P-rem, including the infinities, lands in one of five bands; values in the gaps
    // between bands (9.05, 18.05) go to the lower band.
    const std::pair<double, int> cases[] = {
        {-kInf, 1}, {0.5, 1},  {3.0, 1},  {3.01, 2}, {9.0, 2},  {9.05, 2}, {9.1, 3},   {18.0, 3},
        {18.05, 3}, {18.1, 4}, {36.0, 4}, {36.01, 5}, {500, 5}, {kInf, 5},
    };
    for (const auto& [prem, band] : cases) {
        const auto faixa = Tabelas::faixaPorPrem(prem);
        ASSERT_TRUE(faixa) << "P-rem " << prem;
        EXPECT_EQ(*faixa, Tabelas::faixas()[band - 1]) << "P-rem " << prem;
    }
    EXPECT_FALSE(Tabelas::faixaPorPrem(kNaN));
    // Pins band 3 whole: P-rem 9.1 to 18.0, soil P limits 4 and 5, renewal doses 50 and 25,
    // maintenance dose 30.
    EXPECT_EQ(Tabelas::faixas()[2], (PremFaixaConfig{9.1, 18.0, 4.0, 5.0, 50, 25, 30}));
}

TEST(AdubacaoPastagemAcreTabelas, PhosphorusAndPotassiumDoses)
{
    // Band 3 (P-rem 12).
    const std::tuple<double, double, double> fosforo[] = {
        {4.0, 50, 30}, {4.01, 25, 0}, {5.0, 25, 0}, {5.01, 0, 0}, {0, 50, 30}};
    // Soil P up to the low limit (4, and also 0) gets the low dose; up to the medium limit (5)
    // renewal gets 25 while maintenance gets nothing; above 5 both are 0.
    for (const auto& [pSolo, renovacao, manutencao] : fosforo) {
        EXPECT_EQ(Tabelas::doseP2O5Renovacao(pSolo, 12), renovacao) << "soil P " << pSolo;
        EXPECT_EQ(Tabelas::doseP2O5Manutencao(pSolo, 12), manutencao) << "soil P " << pSolo;
    }

    // One column of the K2O table, with the dose for low and for medium soil K.
    struct Column {
        const char* what;
        bool renovacao, consorciado, intensificacao;
        double baixo, medio;
    };
    // Renewal ignores intensification and mixed pastures take 60/30 whether or not they are
    // intensified; only maintenance of grasses doubles to 80/40 when intensified.
    const Column columns[] = {
        {"renewal, grasses", true, false, false, 40, 20},
        {"renewal, grasses, N above 50 plays no part", true, false, true, 40, 20},
        {"renewal, mixed", true, true, false, 60, 30},
        {"maintenance, grasses", false, false, false, 40, 20},
        {"maintenance, grasses, intensified", false, false, true, 80, 40},
        {"maintenance, mixed, intensified", false, true, true, 60, 30},
    };
    for (const Column& c : columns) {
        // K below 25 is low, 25 to 50 inclusive is medium, and above 50 needs no K2O.
        const std::pair<double, double> rows[] = {{24.99, c.baixo}, {25, c.medio}, {50, c.medio}, {50.01, 0}};
        for (const auto& [kSolo, dose] : rows)
            EXPECT_EQ(Tabelas::doseK2O(kSolo, c.renovacao, c.consorciado, c.intensificacao), dose)
                << c.what << ", soil K " << kSolo;
    }
}

TEST(AdubacaoPastagemAcreEntrada, NitrogenCapsAndDefaults)
{
    AdubacaoPastagemAcreEntrada e;
    // setDoseN returns true only when it rewrote the value: 60 is capped to 50 in renewal.
    EXPECT_TRUE(e.setDoseN(60)); // renewal caps it: the input is rewritten
    EXPECT_EQ(e.doseN, 50);
    EXPECT_FALSE(e.intensificacao());
    // 30 is inside the allowed range, so it is stored as given and false comes back.
    EXPECT_FALSE(e.setDoseN(30));
    // Negative doses and NaN both become 0 and count as rewritten.
    EXPECT_TRUE(e.setDoseN(-5));
    EXPECT_EQ(e.doseN, 0);
    EXPECT_TRUE(e.setDoseN(kNaN));
    EXPECT_EQ(e.doseN, 0);

    // Maintenance of grasses without N starts at 50; 120 intensifies; back to
    // renewal caps it again.
    e.setRenovacao(false);
    // The dose was 0 after the NaN, so switching to maintenance of grasses sets the default of 50.
    EXPECT_EQ(e.doseN, 50);
    // Maintenance has no cap, so 120 is kept; any dose above 50 turns intensification on.
    EXPECT_FALSE(e.setDoseN(120));
    EXPECT_TRUE(e.intensificacao());
    // Going back to renewal applies the cap of 50 again to the stored 120.
    e.setRenovacao(true);
    EXPECT_EQ(e.doseN, 50);

    // A mixed pasture keeps 0; choosing grasses in maintenance sets 50.
    AdubacaoPastagemAcreEntrada m;
    // The field is set directly, bypassing the setter, so the mixed pasture enters maintenance
    // with dose 0 and keeps it.
    m.pastoConsorciado = true;
    m.setRenovacao(false);
    EXPECT_EQ(m.doseN, 0);
    // Confirming a mixed pasture leaves 0 alone; only the change to grasses triggers the default.
    m.setPastoConsorciado(true);
    EXPECT_EQ(m.doseN, 0);
    m.setPastoConsorciado(false);
    EXPECT_EQ(m.doseN, 50);
    m.setDoseN(20);
    m.setPastoConsorciado(false);
    EXPECT_EQ(m.doseN, 20); // only a dose of exactly 0 is defaulted
}

// The checks run in a fixed order and the first that fails answers.
TEST(AdubacaoPastagemAcreCalculo, ChecksInOrder)
{
    // Each case applies one change to the fixture input and names the key the calculator must
    // answer with.
    struct Case {
        const char* what;
        std::function<void(AdubacaoPastagemAcreEntrada&)> change;
        Key key;
    };
    // The order checked is: analysis, soil P, soil K, typed P-rem, clay, N source (only when there
    // is an N dose), P source, K source, and finally the fertilizer system; a missing P nutrient
    // is reported as P even when K is missing too.
    const Case cases[] = {
        {"no analysis, and nothing else either",
         [](auto& e) {
             // Replaces the whole input with defaults, so the missing analysis is the first of
             // many gaps and must still be the one reported.
             e = AdubacaoPastagemAcreEntrada();
             e.doseN = 50;
         },
         Key::adubacaoPastagemAcreErroAnalise},
        {"no P value", [](auto& e) { e.analise->fosforo->valor.reset(); }, Key::novaAdubacaoErroAnaliseSemFosforo},
        {"no P nutrient, no K either",
         [](auto& e) {
             e.analise->fosforo.reset();
             e.analise->potassio.reset();
         },
         Key::novaAdubacaoErroAnaliseSemFosforo},
        {"no K value", [](auto& e) { e.analise->potassio->valor.reset(); }, Key::novaAdubacaoErroAnaliseSemPotassio},
        {"P-rem 0",
         [](auto& e) {
             e.usarPrem = true;
             e.prem = 0;
         },
         Key::adubacaoPastagemAcreErroPrem},
        {"P-rem empty, clay given",
         [](auto& e) { e.usarPrem = true; }, Key::adubacaoPastagemAcreErroPrem},
        {"clay 0", [](auto& e) { e.teorArgila = 0; }, Key::adubacaoPastagemAcreErroArgila},
        {"clay empty", [](auto& e) { e.teorArgila.reset(); }, Key::adubacaoPastagemAcreErroArgila},
        {"an N dose without N source, before the other sources",
         [](auto& e) {
             e.fonteN.reset();
             e.fonteP.reset();
             e.fonteK.reset();
         },
         Key::novaAdubacaoErroFonteNitrogenio},
        {"no P source", [](auto& e) { e.fonteP.reset(); }, Key::novaAdubacaoErroFonteFosforo},
        {"no K source", [](auto& e) { e.fonteK.reset(); }, Key::novaAdubacaoErroFontePotassio},
        {"MAP brings more N than the dose: urea would be negative",
         [](auto& e) {
             // MAP alone brings more than 2 kg/ha of N, so solving for urea gives a negative dose
             // and the system is refused.
             e.fonteP = map();
             e.doseN = 2;
         },
         Key::adubacaoPastagemAcreErroSistemaAdubos},
        {"the same product for P and K has no solution",
         [](auto& e) {
             e.doseN = 0;
             // With one product as both P and K source, the two columns of the system are equal
             // and no unique solution exists.
             e.fonteP = e.fonteK = fonte(10, 10, 10);
         },
         Key::adubacaoPastagemAcreErroSistemaAdubos},
        {"above 5000 kg/ha",
         [](auto& e) { e.fonteP = fonte(0, 0.5, 0); }, Key::adubacaoPastagemAcreErroSistemaAdubos},
    };
    for (const Case& c : cases) {
        AdubacaoPastagemAcreEntrada e = entrada();
        c.change(e);
        // Every case must refuse; a result instead of a key stops the loop at that case.
        const auto answer = AdubacaoPastagemAcreCalculo::calcular(e);
        ASSERT_TRUE(std::holds_alternative<Key>(answer)) << c.what;
        EXPECT_EQ(std::get<Key>(answer), c.key) << c.what << ": " << AppLocalizations::keyName(std::get<Key>(answer));
    }
}

TEST(AdubacaoPastagemAcreCalculo, RenewalResult)
{
    // Clay 40 gives P-rem 13 (band 3); soil P 4 is low (renewal 50 P2O5); K 30 is medium (renewal
    // grasses 20 K2O).
    const AdubacaoPastagemAcreResultado r = resultado(entrada());
    EXPECT_TRUE(r.renovacao);
    EXPECT_FALSE(r.pastoConsorciado || r.usarPrem);
    EXPECT_EQ(r.premUtilizado, 13);
    EXPECT_EQ(r.pSolo, 4);
    EXPECT_EQ(r.kSolo, 30);
    EXPECT_EQ(r.doseP2O5, 50);
    EXPECT_EQ(r.doseK2O, 20);
    EXPECT_EQ(r.doseN, 50);
    // 50 / 0.46 of urea; single superphosphate adds no N, so the whole N dose comes from urea.
    EXPECT_NEAR(r.doseFonteN, 108.6956521739, 1e-9);
    // 50 / 0.18 of single superphosphate and 20 / 0.6 of potassium chloride on the next line.
    EXPECT_NEAR(r.doseFonteP, 277.7777777778, 1e-9);
    EXPECT_NEAR(r.doseFonteK, 33.3333333333, 1e-9);
    ASSERT_TRUE(r.fonteN && r.fonteP && r.fonteK);
    EXPECT_EQ(r.fonteN->teorN, 46);
    EXPECT_TRUE(r.aplicacaoN.startsWith(u"Renovação com preparo mecanizado"_s));
    EXPECT_TRUE(r.aplicacaoP.startsWith(u"Aplicar a lanço antes da grade niveladora"_s));
    // CTC 6.08 at pH 7: K goes with the phosphate at planting.
    EXPECT_TRUE(r.aplicacaoK.startsWith(u"Aplicar no plantio, em mistura"_s));
    EXPECT_TRUE(r.observacaoN.contains(u"recomenda-se 50 kg/ha de N em cobertura"_s));
    EXPECT_TRUE(r.observacaoP.startsWith(u"A dose atende ao estabelecimento"_s));
    EXPECT_TRUE(r.observacaoK.contains(u"gramíneas ou consorciado"_s));

    // The typed P-rem rules in place of the clay; a low CTC moves K to topdressing.
    AdubacaoPastagemAcreEntrada e = entrada();
    e.usarPrem = true;
    // Band 2's medium limit is 4, so soil P 4 now takes the renewal medium dose of 30 instead of
    // 50.
    e.prem = 9.05; // inside the table's gap: band 2, pBaixo 3, pMedio 4
    // H+Al 1 lowers the CTC to about 1.08, which moves the K advice to topdressing.
    e.analise->hidroAlumi->valor = 1;
    const AdubacaoPastagemAcreResultado p = resultado(e);
    EXPECT_TRUE(p.usarPrem);
    EXPECT_EQ(p.premUtilizado, 9.05);
    EXPECT_EQ(p.doseP2O5, 30);
    EXPECT_TRUE(p.aplicacaoK.startsWith(u"Aplicar em cobertura cerca de 45 dias"_s));
}

TEST(AdubacaoPastagemAcreCalculo, MaintenanceAndZeroNeeds)
{
    // A soil high in P and K needs nothing: zero amounts, not a refusal.
    AdubacaoPastagemAcreEntrada e = entrada();
    // The setters run in order: maintenance first, then mixed pasture, then N forced to 0, so no
    // default of 50 remains.
    e.setRenovacao(false);
    e.setPastoConsorciado(true);
    e.setDoseN(0);
    // Soil P 20 and K 60 are above every limit, so both doses are 0 and the result is returned,
    // not refused.
    e.analise = analise(20, 60, 5, 6);
    AdubacaoPastagemAcreResultado r = resultado(e);
    EXPECT_EQ(r.doseP2O5, 0);
    EXPECT_EQ(r.doseK2O, 0);
    EXPECT_EQ(r.doseFonteN, 0);
    EXPECT_EQ(r.doseFonteP, 0);
    EXPECT_EQ(r.doseFonteK, 0);
    // The N source chosen without an N dose stays in the result with 0.
    EXPECT_TRUE(r.fonteN);
    EXPECT_TRUE(r.observacaoN.startsWith(u"Na manutenção de pasto de gramíneas"_s));
    EXPECT_TRUE(r.aplicacaoK.startsWith(u"Aplicar a lanço, em cobertura"_s));

    // Intensified maintenance of grasses: 80/40 K2O; K stored in cmolc/dm³ is
    // compared in mg/dm³ (0.1 cmolc = 39.1 mg: medium).
    e = entrada();
    e.setRenovacao(false);
    e.setDoseN(50.01);
    // K given as 0.1 cmolc/dm³ is converted to 39.0983 mg/dm³ before the table lookup: medium, so
    // intensified maintenance of grasses takes 40.
    e.analise->potassio = Nutriente(EnNutriente::potassio, 0.1, Nutriente::kCmolc);
    r = resultado(e);
    EXPECT_NEAR(r.kSolo, 39.0983, 1e-9);
    EXPECT_EQ(r.doseK2O, 40);
    // Soil P 4 in band 3 takes the maintenance low dose of 30.
    EXPECT_EQ(r.doseP2O5, 30);
    EXPECT_TRUE(r.observacaoN.startsWith(u"Na manutenção para intensificação"_s));
    // Exactly 50 is not intensification, so K2O falls back to the plain maintenance dose of 20.
    e.setDoseN(50);
    EXPECT_EQ(resultado(e).doseK2O, 20);

    // Without an N dose the N source is not in the system: MAP's N is not counted.
    e = entrada();
    // Set directly, bypassing setDoseN, so no default replaces the 0.
    e.doseN = 0;
    e.fonteP = map();
    r = resultado(e);
    EXPECT_EQ(r.doseFonteN, 0);
    // 50 kg/ha of P2O5 at 48 % gives about 104.17 kg/ha of MAP; its N is not set against any N
    // dose.
    EXPECT_NEAR(r.doseFonteP, 50 / 0.48, 1e-9);
    EXPECT_TRUE(r.observacaoN.startsWith(u"Na renovação com preparo mecanizado, normalmente"_s));
}
