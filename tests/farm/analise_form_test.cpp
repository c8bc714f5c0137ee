/*
 * Tests the soil-analysis form through AnaliseController on its own and through AnalisePage pushed
 * on the fixture's navigation root. They cover a new analysis's defaults, the H+Al sum derived
 * from H and Al, how clay content and texture class follow each other, and the owner → property →
 * field picker chain. They also cover the order and range messages of the save checks, and where
 * scroll and focus land after a picker. Each test opens a TempDatabase before the kit fixture's
 * own setup and relies on its seeded rows: property 1, field 1 and at least one requester. Page
 * tests follow one order: open the page, act on the controller or widgets, then Nav::pop and await
 * the push task.
 */
#include "common/app_string.h"
#include "common/async.h"
#include "common/en_tipo_solo.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/propriedade_repository.h"
#include "farm/proprietario_repository.h"
#include "farm/solicitante_repository.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/analise_page.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/input_number.h"
#include "kit/input_item.h"
#include "kit/input_nutriente.h"
#include "kit/save_button.h"
#include "kit/select_dropdown.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "kit/style.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the form tests: a kit window plus a temporary database, with helpers to push a page,
// read the current snack message and save screenshots.
class AnaliseFormTest : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    // Pushes the page on root and pumps events so it is built and shown before the test touches
    // it. The returned task completes when the page is popped, carrying the page's result. Every
    // test that opens a page pops it and awaits this task.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    // Returns an empty string when no snack message is showing, so a comparison fails instead of
    // dereferencing null.
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // Does nothing unless a shots directory is configured. Otherwise it pumps events first so
    // pending repaints reach the window before it is captured.
    void shot(const QString& name)
    {
        if (shotsDir().isEmpty())
            return;
        pumpEvents(50);
        saveShot(window, name);
    }
    TempDatabase temp;
};

// Texture class codes are 1-based: label(1) is the stored text of the first entry of
// EnTipoSoloOps::all(), label(5) of the fifth.
QString label(int codigo) { return EnTipoSoloOps::textoArmazenado(EnTipoSoloOps::all()[codigo - 1].member); }

// Builds an analysis-type unit from its abbreviation, as the unit pickers hand them to the
// controller.
UnidadeMedida unit(const QString& abreviacao) { return UnidadeMedida(TipoUnidadeMedida::analise, abreviacao); }

// Row count of a table, read from the single row that COUNT(*) returns under the alias n.
qint64 count(const QString& table)
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table).first().value(u"n"_s).toLongLong();
}

} // namespace

TEST_F(AnaliseFormTest, ANewAnalysisStartsWithSodiumZeroAndPhosphorusInMg)
{
    AnaliseController c;
    // std::nullopt starts a new analysis with no stored record behind it.
    c.initController(std::nullopt);
    ASSERT_TRUE(c.analise.sodio && c.analise.fosforo);
    EXPECT_EQ(c.analise.sodio->valor, 0.0);
    EXPECT_EQ(c.analise.sodio->unidade, Nutriente::kCmolc);
    // The shown text uses a decimal comma and two decimals, while the stored value is the plain
    // 0.0.
    EXPECT_EQ(c.sodio.text(), u"0,00"_s);
    // Phosphorus has a unit from the start but no value.
    EXPECT_FALSE(c.analise.fosforo->valor);
    EXPECT_EQ(c.analise.fosforo->unidade, Nutriente::kMgDm3);
    EXPECT_EQ(c.analise.data.date(), QDate::currentDate());
    EXPECT_FALSE(c.analise.uuid.isEmpty());
    // Seeded units: the rows without a slot show the first analysis unit.
    EXPECT_EQ(c.localizaUnidade(QString()).abreviacao, c.unidades.first().abreviacao);
    EXPECT_EQ(c.localizaUnidade(Nutriente::kMgDm3).abreviacao, Nutriente::kMgDm3);
    // H+Al offers only what it can be converted between.
    QStringList offered;
    for (const UnidadeMedida& u : c.unidadesHidroAlumi())
        offered << u.abreviacao;
    // The offered list holds exactly cmolc and mmolc, in that order.
    EXPECT_EQ(offered, QStringList({Nutriente::kCmolc, Nutriente::kMmolc}));
}

TEST_F(AnaliseFormTest, PotentialAcidityIsTheSumOfHAndAlInHAlsUnit)
{
    struct Case {
        const char* label;
        std::function<void(AnaliseController&)> steps;
        double value;
        QString unidade;
        QString text;
    };
    const Case cases[] = {
        {"Al then H", [](AnaliseController& c) { c.setAluminio(0.5); c.setHidrogenio(1.5); }, 2.0, Nutriente::kCmolc,
         u"2,00"_s},
        {"H then Al", [](AnaliseController& c) { c.setHidrogenio(1.5); c.setAluminio(0.5); }, 2.0, Nutriente::kCmolc,
         u"2,00"_s},
        {"H in mmolc, Al in cmolc",
         [](AnaliseController& c) {
             // H's unit is set before its value, so 1 is read as 1 mmolc.
             c.setUnidadeHidrogenio(unit(Nutriente::kMmolc));
             c.setHidrogenio(1);
             c.setAluminio(1);
         },
         1.1, Nutriente::kCmolc, u"1,10"_s},
        {"H+Al in mmolc stays when H changes",
         [](AnaliseController& c) {
             c.setAluminio(0.5);
             // Switching H+Al's unit before H arrives keeps mmolc once H completes the sum.
             c.setUnidadeHidroAlumi(unit(Nutriente::kMmolc));
             c.setHidrogenio(1.5);
         },
         20.0, Nutriente::kMmolc, u"20,00"_s},
        {"a change of Al puts H+Al back in cmolc",
         [](AnaliseController& c) {
             c.setHidrogenio(1.5);
             c.setUnidadeHidroAlumi(unit(Nutriente::kMmolc));
             // A change of Al, unlike a change of H, puts the sum back in cmolc even though mmolc
             // was chosen.
             c.setAluminio(0.5);
         },
         2.0, Nutriente::kCmolc, u"2,00"_s},
        {"a unit change of H recomputes the sum",
         [](AnaliseController& c) {
             c.setHidrogenio(10);
             c.setAluminio(1);
             // H's 10 now counts as 10 mmolc = 1 cmolc, so the sum drops from 11 to 1 + 1 = 2
             // cmolc.
             c.setUnidadeHidrogenio(unit(Nutriente::kMmolc));
         },
         2.0, Nutriente::kCmolc, u"2,00"_s},
        {"H+Al typed by hand is kept while H or Al is missing",
         [](AnaliseController& c) { c.setHidroAlumi(4.2); c.setHidrogenio(1); }, 4.2, Nutriente::kCmolc, QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // A fresh controller per case keeps one case's units and values out of the next.
        AnaliseController c;
        c.initController(std::nullopt);
        k.steps(c);
        ASSERT_TRUE(c.analise.hidroAlumi && c.analise.hidroAlumi->valor);
        EXPECT_NEAR(*c.analise.hidroAlumi->valor, k.value, 1e-9);
        EXPECT_EQ(c.analise.hidroAlumi->unidade, k.unidade);
        // H+Al is stored as a nutrient of kind outro rather than a named nutrient.
        EXPECT_EQ(c.analise.hidroAlumi->nutriente, EnNutriente::outro);
        // An empty expected text means the hand-typed value was never written back into the
        // field's text.
        EXPECT_EQ(c.hidroAlumi.text(), k.text);
    }
}

TEST_F(AnaliseFormTest, ClayContentAndTextureClassFollowEachOther)
{
    struct Case {
        double clay;
        QString expected;
    };
    // The class follows the clay typed last; a content no class holds leaves none,
    // never the class of a keystroke on the way ("15" on the way to "150").
    const Case typed[] = {{35, label(5)}, {70, label(8)}, {100, label(8)}, {100.5, QString()}, {0, label(1)},
                          {6.99, label(1)}, {-1, QString()}, {1, label(1)}, {15, label(3)}, {150, QString()}};
    // One controller for all cases, so each clay value replaces the one before it. This is what
    // shows that 150 clears the class that 15 had set.
    AnaliseController c;
    c.initController(std::nullopt);
    for (const Case& k : typed) {
        SCOPED_TRACE(k.clay);
        c.setTeorArgila(k.clay);
        EXPECT_EQ(c.analise.teorArgila, k.clay);
        EXPECT_EQ(c.analise.tipoSolo, k.expected);
    }

    // Picking a class fills an empty clay content with the class's, and keeps a stored one.
    c.deleteTipoSolo();
    EXPECT_TRUE(c.analise.tipoSolo.isEmpty());
    EXPECT_FALSE(c.analise.teorArgila);
    EXPECT_TRUE(c.teorArgila.text().isEmpty());
    // With no clay stored, picking class 3 fills it with that class's content: 20, shown without
    // decimals.
    c.escolheTipoSolo(label(3));
    EXPECT_EQ(c.analise.teorArgila, 20.0);
    EXPECT_EQ(c.teorArgila.text(), u"20"_s);
    // 62 would select a class of its own; the next pick overrides the class but must leave the 62
    // in place.
    c.setTeorArgila(62);
    c.escolheTipoSolo(label(3));
    EXPECT_EQ(c.analise.teorArgila, 62.0);
    EXPECT_EQ(c.analise.tipoSolo, label(3));
}

TEST_F(AnaliseFormTest, PickerChainsKeepFieldPropertyAndOwnerTogether)
{
    // A second owner with a property and a field of its own.
    ProprietarioApi ana;
    // Fixed UUIDs give the inserted rows known identities; the inserts fill the ids used below.
    ana.uuid = u"a0000000-0000-4000-8000-000000000001"_s;
    ana.nome = u"Ana"_s;
    ASSERT_TRUE(ProprietarioRepository().insert(ana));
    PropriedadeApi sitio;
    sitio.uuid = u"a0000000-0000-4000-8000-000000000002"_s;
    sitio.nome = u"Sítio Boa Vista"_s;
    sitio.proprietario = ana;
    ASSERT_TRUE(PropriedadeRepository().insert(sitio));
    CampoApi talhao;
    talhao.uuid = u"a0000000-0000-4000-8000-000000000003"_s;
    talhao.nome = u"Talhão Norte"_s;
    talhao.area = 3;
    // The property is read back from the repository after its insert, so the field points at the
    // stored row with its id and owner.
    talhao.propriedade = *PropriedadeRepository().selectApiById(*sitio.id);
    ASSERT_TRUE(CampoRepository().insert(talhao));

    // Rows with id 1 come from the seeded database.
    const PropriedadeApi seeded = *PropriedadeRepository().selectApiById(1);
    const CampoApi seededField = *CampoRepository().selectApiById(1);
    AnaliseController c;
    c.initController(std::nullopt);
    // Choosing a field fills both the property and the owner from that field.
    c.escolheCampo(seededField);
    ASSERT_TRUE(c.proprietario && c.analise.propriedade);
    EXPECT_EQ(c.proprietario->id, seeded.proprietario->id);

    // A field of another owner's property replaces property and owner.
    c.escolheCampo(*CampoRepository().selectApiById(*talhao.id));
    EXPECT_EQ(c.analise.propriedade->id, sitio.id);
    EXPECT_EQ(c.proprietario->id, ana.id);
    // A property keeps the owner and empties the field.
    c.escolhePropriedade(seeded);
    EXPECT_EQ(c.proprietario->id, ana.id);
    EXPECT_FALSE(c.analise.campo);
    // An owner empties property and field.
    c.escolheCampo(seededField);
    // Choosing an owner empties what hangs below it, even when the field had been complete.
    c.escolheProprietario(ana);
    EXPECT_FALSE(c.analise.propriedade);
    EXPECT_FALSE(c.analise.campo);
    // The clears go down the chain.
    c.escolheCampo(seededField);
    // Clearing the property keeps the owner and drops the field.
    c.deletePropriedade();
    EXPECT_TRUE(c.proprietario);
    EXPECT_FALSE(c.analise.campo);
    c.escolheCampo(seededField);
    // Clearing the owner drops everything below it as well.
    c.deleteProprietario();
    EXPECT_FALSE(c.analise.propriedade || c.analise.campo || c.proprietario);

    // The field picker is filtered by the owner: with Ana, only her field.
    auto* page = new AnalisePage;
    auto task = open(page);
    page->controller()->escolheProprietario(ana);
    // setCampo is started without awaiting it, so the test can find and answer the dialog it
    // opens.
    Async::start(page->controller()->setCampo(page));
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    // With Ana as owner the list holds only her field, so row 0 must be Talhão Norte.
    list->choose(0);
    // The choice reaches the controller asynchronously, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return page->controller()->analise.campo.has_value(); }));
    EXPECT_EQ(page->controller()->analise.campo->id, talhao.id);
    EXPECT_EQ(page->controller()->analise.propriedade->id, sitio.id);
    // Pop first, then await the push task, so the page's coroutine ends inside the test.
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(AnaliseFormTest, ThePageKeepsItsPlaceAfterAPicker)
{
    auto* page = new AnalisePage;
    auto task = open(page);
    pumpEvents(300);
    // body() is replaced when the form rebuilds after a choice; this pointer serves only to scroll
    // and record the position.
    auto* scroll = qobject_cast<QScrollArea*>(page->body());
    ASSERT_NE(scroll, nullptr);
    // Down at phosphorus, its extractor line focused: Enter opens the picker.
    InputItem* extractor = page->findChild<QWidget*>(u"analiseFosforo"_s)->findChild<InputItem*>();
    ASSERT_NE(extractor, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    extractor->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    // The position is read after focusing, since focusing can scroll the area again.
    const int position = scroll->verticalScrollBar()->value();
    // A zero position would mean the page never scrolled, and the test would then prove nothing.
    ASSERT_GT(position, 0);
    // The rebuilt form has a new widget for this field, so the accessible name is what identifies
    // it afterwards.
    const QString name = extractor->accessibleName(); // the field is rebuilt
    QTest::keyClick(extractor, Qt::Key_Return);
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    list->choose(0);
    ASSERT_TRUE(waitUntil([&] {
        const auto& p = page->controller()->analise.fosforo;
        return p && p->extrator.has_value();
    }));
    pumpEvents(50);
    // The scroll area is looked up again because the old one was replaced.
    auto* rebuilt = qobject_cast<QScrollArea*>(page->body());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->verticalScrollBar()->value(), position);
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    // Focus must sit inside the new scroll area, on the field with the same accessible name.
    EXPECT_TRUE(rebuilt->isAncestorOf(focus));
    EXPECT_EQ(focus->accessibleName(), name);
    Nav::pop(page);
    (void)await(std::move(task));
}

// Dismissed, the extractor's picker leaves the form as it was: the same
// place, the extractor's line focused, and the keys work at once.
TEST_F(AnaliseFormTest, ADismissedPickerLeavesThePageInPlaceWithItsOpenerFocused)
{
    // Key clicks only reach widgets in an active window, so the test waits for activation first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestWaits::deadlineMs(5000)));
    auto* page = new AnalisePage;
    auto task = open(page);
    pumpEvents(300);
    auto* scroll = qobject_cast<QScrollArea*>(page->body());
    ASSERT_NE(scroll, nullptr);
    // This test uses the potassium extractor line.
    InputItem* extractor = page->findChild<QWidget*>(u"analisePotassio"_s)->findChild<InputItem*>();
    ASSERT_NE(extractor, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    extractor->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    const int position = scroll->verticalScrollBar()->value();
    ASSERT_GT(position, 0);
    QTest::keyClick(extractor, Qt::Key_Return);
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    pumpEvents(20);
    // Escape on the list dismisses the picker without a choice.
    QTest::keyClick(list->list(), Qt::Key_Escape);
    pumpEvents(100);
    EXPECT_EQ(qobject_cast<QScrollArea*>(page->body())->verticalScrollBar()->value(), position);
    // Nothing was chosen, so the form is not rebuilt and the very same extractor widget gets focus
    // back.
    EXPECT_EQ(QApplication::focusWidget(), extractor);
    // Escape again leaves the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    pumpEvents(300);
    EXPECT_TRUE(task.isReady());
    // Pops whatever is still above the root, so a form that failed to close does not stay behind
    // for the await.
    while (nav->depth() > 1)
        nav->pop(std::nullopt);
    (void)await(std::move(task));
}

TEST_F(AnaliseFormTest, SaveChecksRunInOrderAndASavedRowReadsBack)
{
    // Failure messages come from the installed catalogue, so they match in any locale.
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    const CampoApi field = *CampoRepository().selectApiById(1);
    const SolicitanteApi requester = SolicitanteRepository().selectApi().first();
    auto* page = new AnalisePage;
    auto task = open(page);
    AnaliseController& c = *page->controller();
    struct Case {
        const char* label;
        std::function<void()> arrange;
        std::optional<QString> failure;
    };
    // The cases run in order on one controller, and each adds one requirement: every expected
    // failure is the first one still unmet. An area of 0 still fails, as does H+Al in mg/dm³ or a
    // potassium unit with no value. Once K is given nothing fails, and removing the owner brings
    // its check back first.
    const Case cases[] = {
        {"nothing", [] {}, texts.informeProprietario()},
        {"owner", [&] { c.escolheProprietario(*field.propriedade->proprietario); }, texts.informePropriedade()},
        {"property", [&] { c.escolhePropriedade(*field.propriedade); }, texts.informeSolicitante()},
        {"requester", [&] { c.escolheSolicitante(requester); }, texts.informeCampo()},
        {"field", [&] { c.escolheCampo(field); }, texts.informeArea()},
        {"area 0", [&] { c.setArea(0); }, texts.informeArea()},
        {"area", [&] { c.setArea(2.5); }, texts.informeAcidezPotencial()},
        {"H+Al in mg cannot count",
         [&] {
             c.setHidroAlumi(3.1);
             // The unit is changed after the value; mg/dm³ is not counted for H+Al, so the check
             // stays on acidity.
             c.setUnidadeHidroAlumi(unit(Nutriente::kMgDm3));
         },
         texts.informeAcidezPotencial()},
        {"H+Al", [&] { c.setUnidadeHidroAlumi(unit(Nutriente::kMmolc)); }, texts.informeCalcio()},
        {"Ca", [&] { c.setCalcio(2.4); }, texts.informeMagnesio()},
        {"Mg", [&] { c.setMagnesio(0.9); }, texts.informePotassio()},
        {"a unit alone is no value", [&] { c.setUnidadePotassio(unit(Nutriente::kMgDm3)); }, texts.informePotassio()},
        {"K", [&] { c.setPotassio(78.2); }, std::nullopt},
        {"the owner check comes first", [&] { c.deleteProprietario(); }, texts.informeProprietario()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        k.arrange();
        EXPECT_EQ(c.firstFailure(texts), k.failure);
    }
    // On screen: the first failure as a warning, nothing written.
    const qint64 before = count(u"tb_analise"_s);
    pumpEvents(); // the cards replaced by the choices above go
    // The owner was removed by the last case, so this save must stop at the owner check.
    page->findChild<SaveButton*>()->button()->click();
    pumpEvents(10);
    EXPECT_EQ(snack(), texts.informeProprietario());
    EXPECT_EQ(SnackBarApp::current(window)->status(), Status::warning);
    EXPECT_EQ(count(u"tb_analise"_s), before);

    // The field restores property and owner with it.
    c.escolheCampo(field);
    // Clay 35 selects class 5, which the saved row must carry.
    c.setTeorArgila(35);
    // Extractor id 3, given as the map the API reads.
    c.setExtratorPotassio(ExtratorApi::fromMap({{u"id"_s, 3}, {u"nome"_s, u"Resina"_s}}));
    pumpEvents();
    page->findChild<SaveButton*>()->button()->click();
    // A successful save pops the form with no result value.
    EXPECT_FALSE(await(std::move(task)).has_value()) << "the form closes without a result";
    ASSERT_EQ(count(u"tb_analise"_s), before + 1);
    // The largest id is the row this save just wrote.
    const qint64 newest = SqlService::select(u"SELECT MAX(id) AS id FROM tb_analise"_s).first().value(u"id"_s).toLongLong();
    const AnaliseApi saved = *AnaliseRepository().selectApiById(newest);
    EXPECT_EQ(saved.campo->id, field.id);
    EXPECT_EQ(saved.solicitante->id, requester.id);
    EXPECT_EQ(saved.area, 2.5);
    EXPECT_EQ(saved.hidroAlumi->valor, 3.1);
    EXPECT_EQ(saved.hidroAlumi->unidade, Nutriente::kMmolc);
    EXPECT_EQ(saved.potassio->valor, 78.2);
    EXPECT_EQ(saved.potassio->unidade, Nutriente::kMgDm3);
    EXPECT_EQ(saved.potassio->extrator->id, 3);
    // Defaults that were never touched (sodium 0, phosphorus in mg/dm³) are written as well.
    EXPECT_EQ(saved.sodio->valor, 0.0);
    EXPECT_EQ(saved.fosforo->unidade, Nutriente::kMgDm3);
    EXPECT_EQ(saved.tipoSolo, label(5));
    EXPECT_EQ(saved.teorArgila, 35.0);
    EXPECT_EQ(saved.data.date(), QDate::currentDate());
}

// Impossible values are refused with a message naming the range; the
// nutrients are judged in the unit they were typed in.
TEST_F(AnaliseFormTest, ImpossibleValuesAreRefusedWithTheirRange)
{
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    // The expected messages below are literal Portuguese text, so the catalogue must be pt.
    ASSERT_EQ(texts.localeName(), u"pt"_s);
    const CampoApi field = *CampoRepository().selectApiById(1);
    AnaliseController c;
    c.initController(std::nullopt);
    c.escolheCampo(field);
    c.escolheSolicitante(SolicitanteRepository().selectApi().first());
    c.setArea(12);
    c.setHidroAlumi(3);
    c.setCalcio(2);
    c.setMagnesio(1);
    c.setPotassio(0.2);
    // This baseline passes every check; each case breaks one value of it.
    ASSERT_EQ(c.firstFailure(texts), std::nullopt);
    // Snapshot of the valid analysis, restored before each case so only one value is out of range
    // at a time.
    const AnaliseApi valid = c.analise;

    struct Case {
        const char* label;
        std::function<void()> arrange;
        QString failure;
    };
    // Each message names the field and its range. The nutrient ranges depend on the unit: Ca up to
    // 1.000 cmolc/dm3, K up to 100.000 mg/dm3, H+Al up to 10.000 mmolc/dm3.
    const Case cases[] = {
        {"clay above 100 %", [&] { c.setTeorArgila(150); }, u"Teor de argila (%): informe um valor de 0 a 100."_s},
        {"negative clay", [&] { c.setTeorArgila(-5); }, u"Teor de argila (%): informe um valor de 0 a 100."_s},
        {"an area of 10^20 ha", [&] { c.setArea(1e20); },
         u"Área da análise (ha): informe um valor acima de 0 e até 1.000.000."_s},
        {"a negative area", [&] { c.setArea(-3); },
         u"Área da análise (ha): informe um valor acima de 0 e até 1.000.000."_s},
        {"pH 99999999999", [&] { c.setpH(99999999999.0); }, u"pH: informe um valor de 0 a 14."_s},
        {"Ca typed 999.999 cmolc/dm³", [&] { c.setCalcio(AppString::toDoubleReplace(u"999.999"_s)); },
         texts.calcio() + u": informe um valor de 0 a 1.000 cmolc/dm3."_s},
        {"K below 0 in mg/dm³",
         [&] {
             c.setUnidadePotassio(unit(Nutriente::kMgDm3));
             c.setPotassio(-1);
         },
         texts.potassio() + u": informe um valor de 0 a 100.000 mg/dm3."_s},
        {"H+Al in mmolc/dm³",
         [&] {
             c.setUnidadeHidroAlumi(unit(Nutriente::kMmolc));
             c.setHidroAlumi(20000);
         },
         texts.hidrogenioAluminio() + u": informe um valor de 0 a 10.000 mmolc/dm3."_s},
        {"negative organic matter", [&] { c.setMO(-2.3); }, u"Matéria orgânica: informe um valor de 0 a 1.000."_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        c.analise = valid;
        k.arrange();
        EXPECT_EQ(c.firstFailure(texts), k.failure);
    }
    // What real soils hold passes: 70 % clay, Ca 45 cmolc/dm³, P 1.200 mg/dm³, pH 8,4.
    c.analise = valid;
    c.setTeorArgila(70);
    c.setCalcio(45);
    c.setFosforo(1200);
    c.setpH(8.4);
    c.setMO(35);
    EXPECT_EQ(c.firstFailure(texts), std::nullopt);
}

TEST_F(AnaliseFormTest, AnOpenedRecordIsEditedAndDeletedOnlyWhenStored)
{
    // Unsaved (imported or prefilled): titled as an edit, with the delete icon;
    // deleting removes nothing and the form stays.
    AnaliseApi imported;
    imported.uuid = u"b0000000-0000-4000-8000-000000000001"_s;
    imported.campo = *CampoRepository().selectApiById(1);
    imported.propriedade = imported.campo->propriedade;
    // The record has H+Al with value 4.0 in cmolc but no id, so it exists only in memory.
    imported.hidroAlumi = Nutriente(EnNutriente::outro, 4.0, Nutriente::kCmolc);
    // No clay stored, but class 3 is: the form shows that class's clay, 20.
    imported.teorArgila = std::nullopt;
    imported.tipoSolo = label(3);
    auto* page = new AnalisePage(imported);
    auto task = open(page);
    const AppLocalizations& texts = *LocalizationScope::instance().catalogue();
    // Title and delete icon follow an opened record, even one that was never stored.
    EXPECT_EQ(page->appBar()->titleLabel()->text(), texts.analiseEditar());
    EXPECT_TRUE(page->controller()->proprietario) << "the owner is the property's";
    EXPECT_EQ(page->controller()->hidroAlumi.text(), u"4"_s);
    EXPECT_EQ(page->controller()->teorArgila.text(), u"20"_s) << "the class's clay when none is stored";
    const qint64 before = count(u"tb_analise"_s);
    // deleteAnalise is started without awaiting so the confirmation dialog can be answered.
    Async::start(page->controller()->deleteAnalise(page));
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->actionButton()->click();
    pumpEvents(10);
    // The record has no stored row, so confirming removes nothing and the form stays on top.
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(count(u"tb_analise"_s), before);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(AnaliseFormTest, FormPictures)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    // Portuguese first, then English installed for the second pass; each pass opens its own page.
    for (const bool en : {false, true}) {
        if (en)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto* page = new AnalisePage;
        auto task = open(page);
        page->controller()->escolheCampo(*CampoRepository().selectApiById(1));
        page->controller()->setAluminio(0.5);
        page->controller()->setHidrogenio(1.5);
        pumpEvents(50);
        shot(en ? u"analise_nova_en.png"_s : u"analise_nova_pt.png"_s);
        // Clay typed as 150 %: no texture class, and Save names the range.
        AnaliseController* c = page->controller();
        c->escolheSolicitante(SolicitanteRepository().selectApi().first());
        c->setArea(12);
        c->setHidroAlumi(3);
        c->setCalcio(2);
        c->setMagnesio(1);
        c->setPotassio(0.2);
        auto* clay = page->findChild<InputNumber*>(u"analiseTeorArgila"_s);
        clay->lineEdit()->setFocus();
        // Typed through the line edit key by key, as a person would; 150 leaves no class, and Save
        // shows the range message in the picture.
        QTest::keyClicks(clay->lineEdit(), u"150"_s);
        page->findChild<SaveButton*>()->button()->click();
        pumpEvents(50);
        shot(en ? u"analise_argila_150_en.png"_s : u"analise_argila_150_pt.png"_s);
        Nav::pop(page);
        (void)await(std::move(task));
    }
}

// "Tipo de solo" by the keys: the picker opens with its first class
// highlighted, so Down four times and Enter take class 5 (and its clay), the
// class seen; opened again, it shows the chosen class highlighted.
TEST_F(AnaliseFormTest, TheSoilTypeIsChosenByTheKeysAsSeen)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A page-less controller gives class 5's clay content, to compare against the page's choice.
    AnaliseController probe;
    probe.initController(std::nullopt);
    probe.escolheTipoSolo(label(5));
    const std::optional<double> clayOfClass5 = probe.analise.teorArgila;
    ASSERT_TRUE(clayOfClass5);

    auto* page = new AnalisePage;
    auto task = open(page);
    pumpEvents(300);
    // Focuses the soil-type field and presses Enter to open its picker. It returns null when the
    // field or dialog is not found.
    const auto openPicker = [&]() -> SelectOneItemDialog* {
        auto* tipo = page->findChild<InputItem*>(u"analiseTipoSolo"_s);
        if (!tipo)
            return nullptr;
        tipo->setFocus(Qt::TabFocusReason);
        pumpEvents(10);
        QTest::keyClick(tipo, Qt::Key_Return);
        SelectOneItemDialog* picker = openDialog<SelectOneItemDialog>();
        pumpEvents(20);
        return picker;
    };
    // The row painted highlighted (its ground beside the mark is not plain).
    const auto highlighted = [](QListView* list) {
        QList<int> rows;
        for (int i = 0; i < list->model()->rowCount(); ++i) {
            const QRect r = list->visualRect(list->model()->index(i, 0));
            if (r.isValid() && list->viewport()->grab(r).toImage().pixelColor(3, r.height() / 2).rgb() !=
                                   Style::surface.rgb())
                rows << i;
        }
        return rows;
    };

    SelectOneItemDialog* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->list()->currentIndex().row(), 0);
    EXPECT_EQ(highlighted(picker->list()), QList<int>{0});
    // Four Downs move from row 0 to row 4, which is label(5) since codes are 1-based.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(picker->list(), Qt::Key_Down);
    EXPECT_EQ(highlighted(picker->list()), QList<int>{4});
    QTest::keyClick(picker->list(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !page->controller()->analise.tipoSolo.isEmpty(); }));
    EXPECT_EQ(page->controller()->analise.tipoSolo, label(5));
    EXPECT_EQ(page->controller()->analise.teorArgila, clayOfClass5);

    pumpEvents(50);
    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Reopened, the picker starts at the chosen class rather than at row 0.
    EXPECT_EQ(picker->list()->currentIndex().row(), 4);
    EXPECT_EQ(highlighted(picker->list()), QList<int>{4});
    QTest::keyClick(picker->list(), Qt::Key_Escape);
    pumpEvents(50);
    Nav::pop(page);
    (void)await(std::move(task));
}
