/*
 * Drives the seeder form and seeder regulation controllers without any widgets on screen. The form
 * tests cover the gear-entry loop and the order of firstFailure messages, using Brazilian
 * Portuguese texts. They also check that gear and name edits stay in the controller until
 * PlantadeiraRepository::insertApi stores them in one write. The regulation test supplies missing
 * inputs one at a time, then computes a result and checks the chosen gears, the tolerance flag,
 * the unit and when the changed signal fires.
 */
#include "calibration/engrenagem_repository.h"
#include "calibration/plantadeira_repository.h"
#include "calibration/ui/plantadeira_controller.h"
#include "calibration/ui/regulagem_plantadeira_controller.h"
#include "common/uuid_generate.h"
#include "l10n/localizations.h"

#include "support/temp_database.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Lado = PlantadeiraController::Lado;
using Tipo = RegulagemPlantadeiraController::Tipo;

// Looks up the Brazilian Portuguese texts so the messages can be compared exactly.
std::unique_ptr<AppLocalizations> pt() { return lookupAppLocalizations(QLocale(u"pt_BR"_s)); }

// Stores a seeder with the given gear lists; insertApi fills in its id. The caller must already
// have opened a temporary database.
PlantadeiraApi stored(QList<int> motora, QList<int> movida)
{
    PlantadeiraApi p;
    p.uuid = UuidGenerate::newUuidV4();
    p.nome = u"Stored"_s;
    p.fabricante = u"Outro"_s;
    p.motora = std::move(motora);
    p.movida = std::move(movida);
    PlantadeiraRepository().insertApi(p);
    return p;
}

} // namespace

TEST(SeederForm, GearEntryLoop)
{
    PlantadeiraController c;
    // Passing nullopt starts a new seeder, which is still expected to get a uuid at once.
    c.initController(std::nullopt);
    EXPECT_FALSE(c.plantadeira.uuid.isEmpty());
    struct Step {
        Lado lado;
        std::optional<double> typed;
        bool again;
    };
    // adicionaEngrenagem returns whether the entry loop asks again: 18.9 becomes 18, a count
    // already on that side ends the loop without adding, nullopt cancels, and 0.5 truncates to 0
    // and is refused.
    const Step steps[] = {
        {Lado::motora, 24, true},           {Lado::motora, 18.9, true}, // truncated to 18
        {Lado::motora, 18, false},          // already there: the loop ends, nothing added
        {Lado::movida, 18, true},           // the same count on the other side is fine
        {Lado::movida, std::nullopt, false}, // cancelled
        {Lado::movida, 0.5, false},         // no gear has no teeth
    };
    // The typed value, or -1 for a cancel, is printed so a failing step can be identified.
    for (const Step& s : steps)
        EXPECT_EQ(c.adicionaEngrenagem(s.lado, s.typed), s.again) << (s.typed ? *s.typed : -1);
    EXPECT_EQ(c.plantadeira.motora, (QList<int>{24, 18}));
    EXPECT_EQ(c.plantadeira.movida, QList<int>{18});
}

TEST(SeederForm, SaveChecksInOrder)
{
    const auto texts = pt();
    PlantadeiraController c;
    c.initController(std::nullopt);
    // The checks run in a fixed order (name, manufacturer, driving gears, driven gears), and only
    // the first failure is returned; an empty optional means all pass.
    EXPECT_EQ(c.firstFailure(*texts), u"Informe o Nome!"_s);
    // A single blank already counts as a name.
    c.setNome(u" "_s); // blanks pass
    EXPECT_EQ(c.firstFailure(*texts), u"Informe o Fabricante!"_s);
    c.setFabricante(u"Outro"_s);
    EXPECT_EQ(c.firstFailure(*texts), u"Informe as engrenagens motoras!"_s);
    c.adicionaEngrenagem(Lado::motora, 20);
    EXPECT_EQ(c.firstFailure(*texts), u"Informe as engrenagens movidas!"_s);
    c.adicionaEngrenagem(Lado::movida, 40);
    EXPECT_FALSE(c.firstFailure(*texts));
}

TEST(SeederForm, AChipChangesTheFormOnlyAndTheSaveStoresIt)
{
    TempDatabase temp;
    temp.open();
    const PlantadeiraApi p = stored({24, 18}, {36});
    PlantadeiraController c;
    c.initController(p);
    c.nome.setText(u"Typed name"_s);
    c.setNome(u"Typed name"_s);
    c.adicionaEngrenagem(Lado::movida, 40); // added, not saved
    // Removing gears that are stored only changes the lists held in the controller.
    c.removeEngrenagem(Lado::motora, 18);
    c.removeEngrenagem(Lado::movida, 36);
    EXPECT_EQ(c.plantadeira.motora, QList<int>{24});
    EXPECT_EQ(c.plantadeira.movida, QList<int>{40});
    EXPECT_EQ(c.plantadeira.nome, u"Typed name"_s);
    // Nothing is stored before the save: a form left now leaves the seeder as it was.
    EXPECT_EQ(EngrenagemRepository().selectMotora(*p.id), (QList<int>{24, 18}));
    EXPECT_EQ(EngrenagemRepository().selectMovida(*p.id), QList<int>{36});

    // The save stores the lists as the form holds them, in one write.
    PlantadeiraApi saved = c.plantadeira;
    // Saving with the stored id rewrites the gear rows to match the form: 18 and 36 go, 40 is
    // added.
    PlantadeiraRepository().insertApi(saved);
    EXPECT_EQ(EngrenagemRepository().selectMotora(*p.id), QList<int>{24});
    EXPECT_EQ(EngrenagemRepository().selectMovida(*p.id), QList<int>{40});
    EXPECT_EQ(PlantadeiraRepository().selectApiById(*p.id)->nome, u"Typed name"_s);

    // A seeder never saved only changes the list in memory.
    PlantadeiraController fresh;
    // With no id, adding and removing work on the in-memory list alone.
    fresh.initController(std::nullopt);
    fresh.adicionaEngrenagem(Lado::motora, 18);
    fresh.removeEngrenagem(Lado::motora, 18);
    EXPECT_TRUE(fresh.plantadeira.motora.isEmpty());
}

TEST(SeederRegulation, MissingInputsInOrder)
{
    const auto texts = pt();
    RegulagemPlantadeiraController c(Tipo::semente);
    PlantadeiraApi p;
    // The current ratio 20/40 gives 10 seeds per metre; 20/30 scales that to 10 × (2/3) ÷ (1/2) ≈
    // 13.33, which is the closest option to 12.
    p.motora = {20, 15};
    p.movida = {40, 30};
    c.initController(p);
    struct Step {
        std::function<void()> act;
        QString message;
    };
    // A zero desired or current rate counts as missing, and calcular fails for as long as any
    // input is missing.
    const Step steps[] = {
        {[] {}, u"Por favor, forneça a quantidade desejada de sementes por metro!"_s},
        {[&] { c.setDesejado(0); }, u"Por favor, forneça a quantidade desejada de sementes por metro!"_s},
        {[&] { c.setDesejado(12); }, u"Por favor, forneça a quantidade atual de sementes por metro!"_s},
        {[&] { c.setAtual(0); }, u"Por favor, forneça a quantidade atual de sementes por metro!"_s},
        {[&] { c.setAtual(10); }, u"Por favor, informe o número atual de dentes da engrenagem motora!"_s},
        {[&] { c.setMotoraAtual(20); }, u"Por favor, informe o número atual de dentes da engrenagem movida!"_s},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(c.firstFailure(*texts), s.message);
        EXPECT_FALSE(c.calcular());
    }
    c.setMovidaAtual(40);
    EXPECT_FALSE(c.firstFailure(*texts));
    ASSERT_TRUE(c.calcular());
    const auto r = c.vista();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motora, 20);
    EXPECT_EQ(r->movida, 30);
    EXPECT_TRUE(c.foraDaTolerancia()); // 13.33 > 13.2
    EXPECT_EQ(c.unidade(*texts), u"sem/m"_s);

    // Another gear hides the result; a rate typed while it shows does too.
    QSignalSpy changes(&c, &RegulagemPlantadeiraController::changed);
    c.setMotoraAtual(15);
    EXPECT_FALSE(c.temResultado());
    EXPECT_EQ(changes.count(), 1);
    c.calcular();
    c.setAtual(11);
    EXPECT_FALSE(c.temResultado());
    c.setAtual(12); // no result shown: no notification
    EXPECT_EQ(changes.count(), 3);

    // The fertilizer page: its own messages and unit, the tie to the lower ratio.
    RegulagemPlantadeiraController a(Tipo::adubo);
    PlantadeiraApi q;
    // Driving gear 15 over 20 scales 8 to 12, and 10 over 20 keeps 8; both are 2 away from 10, and
    // the lower ratio wins.
    q.motora = {15, 10};
    q.movida = {20};
    a.initController(q);
    EXPECT_EQ(a.firstFailure(*texts), u"Por favor, forneça a quantidade desejada de adubo por metro!"_s);
    a.setDesejado(10);
    a.setAtual(8);
    a.setMotoraAtual(10);
    a.setMovidaAtual(20);
    ASSERT_TRUE(a.calcular());
    EXPECT_EQ(a.vista()->motora, 10);
    EXPECT_NEAR(a.vista()->calculado, 8, 1e-9);
    EXPECT_TRUE(a.foraDaTolerancia()); // 8 < 9
    EXPECT_EQ(a.unidade(*texts), u"g/m"_s);
    // Inside the tolerance: no warning.
    a.setDesejado(8.5);
    a.calcular();
    EXPECT_FALSE(a.foraDaTolerancia());
}
