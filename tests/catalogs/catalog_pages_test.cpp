/*
 * Tests the crop, crop export table, simple fertilizer, fertilizer formulation and lime forms, and
 * the lime preset lookup, against a temporary database. The fixture opens the database and then
 * the kit window. A page is pushed with Nav::push, whose task ends with the saved record as a
 * QVariant, or with no value when the page closes by back or by delete. Tests drive controllers
 * directly (setters, choose calls, firstFailure) and pages through their widgets: the save button,
 * delete icons, typed keys and the confirm dialog. They then check the rows with SQL. Screenshots
 * are written only when a shots directory is set.
 */
#include "catalogs/adubo_simples_repository.h"
#include "catalogs/calcario_preset.h"
#include "catalogs/calcario_repository.h"
#include "catalogs/cultura_exportacao_repository.h"
#include "catalogs/cultura_repository.h"
#include "catalogs/formulacao_adubo_repository.h"
#include "catalogs/select_repository_catalogs.h"
#include "catalogs/tipo_adubo_repository.h"
#include "catalogs/ui/adubo_simples_controller.h"
#include "catalogs/ui/adubo_simples_page.h"
#include "catalogs/ui/calcario_controller.h"
#include "catalogs/ui/calcario_page.h"
#include "catalogs/ui/cultura_controller.h"
#include "catalogs/ui/cultura_exportacao_controller.h"
#include "catalogs/ui/cultura_exportacao_page.h"
#include "catalogs/ui/cultura_page.h"
#include "catalogs/ui/formulacao_adubo_controller.h"
#include "catalogs/ui/formulacao_adubo_page.h"
#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/form_card.h"
#include "kit/formula_elided_label.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_nutriente.h"
#include "kit/save_button.h"
#include "kit/select_dropdown.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "shell/ui/feature_destinations.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class CatalogPagesTest : public KitFixture {
protected:
    // The database is opened before the kit fixture's own setup runs.
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    // Swaps the window's text catalogue for English. texts() always returns whichever catalogue is
    // installed, so messages compared through it follow the current language.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }
    const AppLocalizations& texts() const { return *LocalizationScope::instance().catalogue(); }

    // Pushes the page and pumps events so it is shown before the test touches it. The returned
    // task ends when the page is popped.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    // Clicks the inner button of the page's first SaveButton, the same path a tap takes.
    static void save(QWidget* page) { page->findChild<SaveButton*>()->button()->click(); }
    // Answers the delete question that the click opened.
    void shot(const QString& name)
    {
        // Without a shots directory this returns at once, so ordinary runs skip the 400 ms wait.
        if (shotsDir().isEmpty())
            return;
        pumpEvents(400); // the page change fades in
        saveShot(window, name);
    }
    QString snack() const
    {
        // Empty text when no snack is showing.
        SnackMessage* m = SnackBarApp::current(window);
        return m ? m->text() : QString();
    }
    // Types into a field as a person would: the whole text, key by key.
    static void type(InputField* field, const QString& text)
    {
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), text);
    }
    // Moves to the end and backspaces one character at a time, so each edit reaches the field as
    // typing would. Tests expect a field that was typed and then erased this way to read as 0.
    static void erase(InputField* field)
    {
        QLineEdit* edit = field->lineEdit();
        edit->setFocus();
        edit->end(false);
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
    }

    TempDatabase temp;
};

// Unlike countWhere in the calibration tests, no values are bound: any condition is put into where
// as text.
qint64 count(const QString& table, const QString& where = u"1=1"_s)
{
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table + u" WHERE "_s + where)
        .first()
        .value(u"n"_s)
        .toLongLong();
}

// An empty map when no row has the id, so value() on it yields an invalid QVariant.
QVariantMap row(const QString& table, qint64 id)
{
    const auto rows = SqlService::select(u"SELECT * FROM "_s + table + u" WHERE id = ?"_s, {id});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// The dolomitic choice as the type picker offers it: display text plus base code.
SelectCalcarioTipoOption dolomitico() { return {u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s}; }

} // namespace

// The preset comes from the base code when there is one, and from the type text only when there is
// none. So CALCARIO_OUTRO with the text "Calcítico" gets no CaO or MgO, even though the text names
// a kind.
TEST(CalcarioPresetTest, EachKindHasItsCaOAndMgO)
{
    struct Case {
        QString baseCode;
        QString tipo;
        std::optional<double> cao, mgo;
    };
    const Case cases[] = {
        {u"CALCARIO_CALCITICO"_s, QString(), 46.0, 4.0},
        {u"CALCARIO_DOLOMITICO"_s, QString(), 26.0, 16.0},
        {u"CALCARIO_MAGNESIANO"_s, QString(), 41.0, 6.0},
        {QString(), u"Dolomítico"_s, 26.0, 16.0},     // the type's text names the kind
        {QString(), u"Dolomitic lime"_s, {}, {}},    // a text of no kind
        {u"CALCARIO_OUTRO"_s, u"Calcítico"_s, {}, {}}, // the base code decides when there is one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseCode.toStdString() + " / " + c.tipo.toStdString());
        CalcarioApi calcario;
        calcario.baseCode = c.baseCode;
        calcario.tipo = c.tipo;
        const CalcarioPreset preset = CalcarioPreset::forCalcario(calcario);
        EXPECT_EQ(preset.cao, c.cao);
        EXPECT_EQ(preset.mgo, c.mgo);
    }
}

TEST_F(CatalogPagesTest, TheLimeFormFillsCaOAndMgOFromTheKindOnly)
{
    // A new lime: PRNT 100, the rest empty; a kind brings its preset, even
    // over a typed CaO.
    CalcarioController novo;
    // Opening with no record starts a new lime.
    novo.initController(std::nullopt);
    EXPECT_EQ(novo.prnt.text(), u"100"_s);
    EXPECT_TRUE(novo.cao.text().isEmpty() && novo.mgo.text().isEmpty() && novo.calcario.tipo.isEmpty());
    // Choosing a kind fills both fields from its preset. Choosing it again overwrites a CaO typed
    // in between, 30 going back to 26.
    novo.chooseTipo(dolomitico());
    EXPECT_EQ(std::pair(novo.cao.text(), novo.mgo.text()), std::pair(u"26"_s, u"16"_s));
    novo.setCao(30);
    novo.chooseTipo(dolomitico());
    EXPECT_EQ(novo.calcario.cao, 26.0);

    struct Opening {
        const char* label;
        QString tipo;
        QString baseCode;
        std::optional<double> cao, mgo;
        QString shownCao, shownMgo, keptBaseCode;
    };
    // Opening a record keeps its stored CaO and MgO and fills only the missing ones from the
    // preset. With no base code, the code is derived from the type text and kept in the record.
    // Numbers show up to three decimals with a comma and without trailing zeros: 41.1234 shows as
    // "41,123" and 6.5 as "6,5".
    const Opening openings[] = {
        {"stored dolomitic 30/18 keeps its values", u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s, 30, 18, u"30"_s,
         u"18"_s, u"CALCARIO_DOLOMITICO"_s},
        {"pre-typed dolomitic takes the preset", u"Dolomítico"_s, u"CALCARIO_DOLOMITICO"_s, {}, {}, u"26"_s, u"16"_s,
         u"CALCARIO_DOLOMITICO"_s},
        {"no base code: derived from the type and kept", u"Calcítico"_s, QString(), {}, {}, u"46"_s, u"4"_s,
         u"CALCARIO_CALCITICO"_s},
        {"unknown type without code opens empty", u"Cal agrícola"_s, QString(), {}, {}, QString(), QString(),
         QString()},
        {"decimals shown to three places", u"Magnesiano"_s, QString(), 41.1234, 6.5, u"41,123"_s, u"6,5"_s,
         u"CALCARIO_MAGNESIANO"_s},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.label);
        CalcarioApi record;
        record.uuid = u"c0000000-0000-4000-8000-000000000001"_s;
        record.tipo = o.tipo;
        record.baseCode = o.baseCode;
        record.cao = o.cao;
        record.mgo = o.mgo;
        record.prnt = 90;
        CalcarioController c;
        c.initController(record);
        EXPECT_EQ(c.cao.text(), o.shownCao);
        EXPECT_EQ(c.mgo.text(), o.shownMgo);
        EXPECT_EQ(c.prnt.text(), u"90"_s);
        EXPECT_EQ(c.calcario.baseCode, o.keptBaseCode);
    }

    // The checks, in order; 0 counts as missing.
    CalcarioController checks;
    checks.initController(std::nullopt);
    const auto failure = [&] { return checks.firstFailure(texts()); };
    // With no type chosen, the first failure is the type message.
    EXPECT_EQ(failure(), texts().calcarioErroInformeTipo());
    checks.chooseTipo(dolomitico());
    EXPECT_EQ(failure(), std::nullopt);
    checks.setMgO(0);
    EXPECT_EQ(failure(), texts().calcarioErroInformeMgo());
    checks.setMgO(16);
    checks.setPRNT(0); // an erased PRNT
    // With CaO 26 and MgO 16, a PRNT of 0 is reported as missing.
    EXPECT_EQ(failure(), texts().calcarioErroInformePrnt());
    checks.setCao(0);
    // CaO and PRNT both 0 reports CaO, so CaO is checked before PRNT.
    EXPECT_EQ(failure(), texts().calcarioErroInformeCao());
    checks.setPRNT(80);
    checks.setCao(26);
    checks.setEmpresa(u"Cal Sul"_s);
    // Removing the type clears CaO and MgO in the record and in the fields. The company and the
    // PRNT stay, and the first failure goes back to the type message.
    checks.deleteTipoCalcario();
    EXPECT_FALSE(checks.calcario.cao || checks.calcario.mgo);
    EXPECT_TRUE(checks.cao.text().isEmpty() && checks.mgo.text().isEmpty());
    EXPECT_EQ(checks.calcario.empresa, u"Cal Sul"_s);
    EXPECT_EQ(checks.calcario.prnt, 80.0);
    EXPECT_EQ(failure(), texts().calcarioErroInformeTipo());
}

// Saving a seeded lime, here after a company change, stores it as an ordinary row. is_default
// becomes 0 and i18n_key becomes NULL, while CaO, MgO and the base code stay as stored.
TEST_F(CatalogPagesTest, AStoredLimeSavedAfterACompanyChangeKeepsItsValues)
{
    CalcarioApi stored;
    stored.uuid = u"c0000000-0000-4000-8000-000000000002"_s;
    stored.tipo = u"Dolomítico"_s;
    stored.baseCode = u"CALCARIO_DOLOMITICO"_s;
    stored.isDefault = true;
    stored.i18nKey = u"catalogCalcarioDolomitico"_s;
    stored.cao = 30;
    stored.mgo = 18;
    stored.prnt = 85;
    ASSERT_TRUE(CalcarioRepository().insertApi(stored));

    auto* page = new CalcarioPage(*CalcarioRepository().selectApiById(*stored.id));
    auto task = open(page);
    page->controller()->setEmpresa(u"Outra"_s);
    save(page);
    const auto result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<CalcarioApi>());
    const QVariantMap saved = row(u"tb_calcario"_s, *stored.id);
    EXPECT_EQ(saved.value(u"cao"_s).toDouble(), 30.0);
    EXPECT_EQ(saved.value(u"mgo"_s).toDouble(), 18.0);
    EXPECT_EQ(saved.value(u"empresa"_s), u"Outra"_s);
    EXPECT_EQ(saved.value(u"is_default"_s).toInt(), 0);
    EXPECT_EQ(saved.value(u"i18n_key"_s), QVariant());
    EXPECT_EQ(saved.value(u"base_code"_s), u"CALCARIO_DOLOMITICO"_s) << "a lime keeps its kind";

    // Through the picker: the three kinds with their ranges, the current one marked.
    auto* novo = new CalcarioPage;
    auto second = open(novo);
    // Opens the type picker. It runs as a coroutine because the choice comes back only after the
    // dialog is answered.
    Async::start(novo->controller()->setTipoCalcario(novo));
    SelectOneItemDialog* list = openDialog<SelectOneItemDialog>();
    ASSERT_NE(list, nullptr);
    // The picker offers three kinds, in rows 0 to 2.
    EXPECT_EQ(list->visibleRows(), QList<int>({0, 1, 2}));
    list->choose(1);
    // The choice lands asynchronously; CaO 26 shows that row 1 brought the dolomitic preset.
    ASSERT_TRUE(waitUntil([&] { return novo->controller()->calcario.cao == 26.0; }));
    pumpEvents();
    EXPECT_EQ(novo->controller()->calcario.tipo, texts().catalogCalcarioDolomitico());
    EXPECT_EQ(novo->findChild<InputItem*>(u"calcarioTipo"_s)->valueLabel()->text(), texts().catalogCalcarioDolomitico());
    Nav::pop(novo);
    // Leaving by back without saving ends the page's task with no value.
    EXPECT_FALSE(await(std::move(second)).has_value());
}

// Saving a seeded crop turns it into an ordinary row under the name it showed. Deleting a stored
// crop also removes the export tables, interpretation tables and fertilizations that name it, and
// nothing of other crops.
TEST_F(CatalogPagesTest, TheCropFormSavesAnOrdinaryRowAndDeletesWithEverythingNamingIt)
{
    // A seeded crop, saved: an ordinary row under the name it showed.
    const auto seeded = CulturaRepository().selectApiById(1);
    // Row 1 has to be a seeded crop, that is one with a base code, for the save to show the seed
    // markers being cleared.
    ASSERT_TRUE(seeded && !seeded->baseCode.isEmpty());
    auto* page = new CulturaPage(CulturaApi::fromMap(seeded->toMap()));
    auto task = open(page);
    save(page);
    const auto result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<CulturaApi>());
    QVariantMap saved = row(u"tb_cultura"_s, 1);
    EXPECT_EQ(saved.value(u"is_default"_s).toInt(), 0);
    EXPECT_EQ(saved.value(u"i18n_key"_s), QVariant());
    // The base code is dropped, so the row no longer counts as a seeded crop.
    EXPECT_EQ(saved.value(u"base_code"_s), QVariant());
    EXPECT_EQ(saved.value(u"nome"_s), seeded->nome);

    // The checks: the name only, spaces pass.
    CulturaController c;
    c.initController(std::nullopt);
    // The name is the only check, and any non-empty text passes, even spaces.
    EXPECT_EQ(c.firstFailure(texts()), texts().informeONome());
    c.setNome(u"  "_s);
    EXPECT_EQ(c.firstFailure(texts()), std::nullopt);

    // An unsaved crop's delete removes nothing and closes the page.
    const qint64 crops = count(u"tb_cultura"_s);
    const qint64 exports = count(u"tb_cultura_exportacao"_s);
    auto* novo = new CulturaPage;
    auto newTask = open(novo);
    // The delete icon is the app bar's last tool button. For a crop never saved, a confirmed
    // delete only closes the page.
    novo->findChild<AppBarApp*>()->findChildren<QToolButton*>().last()->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(newTask)).has_value());
    EXPECT_EQ(count(u"tb_cultura"_s), crops);

    // A stored crop: its export tables, crop tables and fertilizations go,
    // nothing else.
    SqlService::execute(u"INSERT INTO tb_adubacao (uuid, id_cultura) VALUES ('a-1', 1), ('a-2', 2)"_s);
    SqlService::execute(u"INSERT INTO tb_adubacao_completa (uuid, idCultura) VALUES ('c-1', 1), ('c-2', 2)"_s);
    const qint64 ownExports = count(u"tb_cultura_exportacao"_s, u"id_cultura = 1"_s);
    const qint64 tables = count(u"tb_cultura_tabela_interpretacao"_s);
    const qint64 ownTables = count(u"tb_cultura_tabela_interpretacao"_s, u"id_cultura = 1"_s);
    // The seed must hold at least one export or interpretation table for crop 1, or the counts
    // below would check nothing.
    ASSERT_GT(ownExports + ownTables, 0);
    auto* stored = new CulturaPage(*CulturaRepository().selectApiById(1));
    auto storedTask = open(stored);
    stored->findChild<AppBarApp*>()->findChildren<QToolButton*>().last()->click();
    // Cancelling the question keeps the page open and every row in place.
    answerDelete(false);
    EXPECT_EQ(nav->top(), stored) << "cancel keeps the page";
    EXPECT_EQ(count(u"tb_cultura"_s), crops);
    stored->findChild<AppBarApp*>()->findChildren<QToolButton*>().last()->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(storedTask)).has_value());
    EXPECT_EQ(count(u"tb_cultura"_s), crops - 1);
    // Exactly crop 1's export and interpretation tables are gone; the others remain.
    EXPECT_EQ(count(u"tb_cultura_exportacao"_s), exports - ownExports);
    EXPECT_EQ(count(u"tb_cultura_tabela_interpretacao"_s), tables - ownTables);
    EXPECT_EQ(count(u"tb_adubacao"_s), 1);
    EXPECT_EQ(count(u"tb_adubacao_completa"_s), 1);
}

// A new export table offers four units and defaults macronutrients to g/kg and micronutrients to
// mg/kg. The checks run crop, N, P, K, and zero passes them. Nutrients left empty are stored as
// NULL, but their default units are still stored.
TEST_F(CatalogPagesTest, TheCropExportFormsUnitsAndChecks)
{
    using C = CulturaExportacaoController;
    // A new table: the default units, and the missing crop reported first.
    auto* page = new CulturaExportacaoPage;
    auto task = open(page);
    C* c = page->controller();
    EXPECT_FALSE(c->loading);
    const QStringList units = {u"g/kg"_s, u"mg/kg"_s, u"kg/t"_s, u"g/t"_s};
    QStringList offered;
    for (const UnidadeMedida& u : c->unidades)
        offered << u.abreviacao;
    EXPECT_EQ(offered, units);
    // Finds a nutrient row by object name with the enum's integer value, so N is
    // "culturaExportacaoNutriente0".
    const auto rowUnit = [&](C::Nutriente n) {
        return page->findChild<InputNutriente*>(u"culturaExportacaoNutriente%1"_s.arg(int(n)))
            ->unitDropdown()
            ->currentChoice();
    };
    for (C::Nutriente n : {C::N, C::P, C::K, C::Ca, C::Mg, C::S})
        EXPECT_EQ(rowUnit(n), u"g/kg"_s);
    for (C::Nutriente n : {C::B, C::Fe, C::Mn, C::Cu, C::Zn, C::Mo})
        EXPECT_EQ(rowUnit(n), u"mg/kg"_s);
    save(page);
    // Saving without a crop shows the crop message as a snack and keeps the page open.
    EXPECT_EQ(snack(), texts().culturaExportacaoErroInformeCultura());

    // The checks in order: crop, N, P, K; 0 passes; typed then erased is 0.
    c->chooseCultura(CulturaRepository().selectApiById(2));
    EXPECT_EQ(c->firstFailure(texts()), texts().culturaExportacaoErroInformeN());
    auto* nInput = page->findChild<InputNutriente*>(u"culturaExportacaoNutriente0"_s)->numberInput();
    type(nInput, u"5"_s);
    // Typing "5" and erasing it leaves vN at 0, which passes the N check.
    erase(nInput);
    EXPECT_EQ(c->exportacao.vN, 0.0);
    EXPECT_EQ(c->firstFailure(texts()), texts().culturaExportacaoErroInformeP());
    c->setValor(C::P, 0);
    EXPECT_EQ(c->firstFailure(texts()), texts().culturaExportacaoErroInformeK());
    c->setValor(C::K, 0);
    save(page);
    const auto result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<CulturaExportacaoApi>());
    const QVariantMap saved = row(u"tb_cultura_exportacao"_s, *result->value<CulturaExportacaoApi>().id);
    EXPECT_EQ(saved.value(u"id_cultura"_s).toLongLong(), 2);
    EXPECT_EQ(saved.value(u"vN"_s).toDouble(), 0.0);
    EXPECT_EQ(saved.value(u"vK"_s).toDouble(), 0.0);
    // Ca and Mo were never entered, so they are stored as NULL. Their units are stored anyway.
    EXPECT_EQ(saved.value(u"vCa"_s), QVariant());
    EXPECT_EQ(saved.value(u"vMo"_s), QVariant());
    EXPECT_EQ(saved.value(u"uCa"_s), u"g/kg"_s);
    EXPECT_EQ(saved.value(u"uMo"_s), u"mg/kg"_s);

    // A stored table: 56.9 in kg/t shows "56,90" with kg/t; a unit text of
    // no export unit shows the first one while the record keeps its text.
    CulturaExportacaoApi stored = *CulturaExportacaoRepository().selectApiById(*result->value<CulturaExportacaoApi>().id);
    stored.vN = 56.9;
    stored.uN = u"kg/t"_s;
    stored.uP = u"kg/ha"_s;
    auto* reopened = new CulturaExportacaoPage(stored);
    auto second = open(reopened);
    EXPECT_EQ(reopened->controller()->valores[C::N].text(), u"56,90"_s);
    EXPECT_EQ(reopened->findChild<InputNutriente*>(u"culturaExportacaoNutriente0"_s)->unitDropdown()->currentChoice(),
              u"kg/t"_s);
    EXPECT_EQ(reopened->findChild<InputNutriente*>(u"culturaExportacaoNutriente1"_s)->unitDropdown()->currentChoice(),
              u"g/kg"_s);
    EXPECT_EQ(reopened->controller()->exportacao.uP, u"kg/ha"_s);
    EXPECT_TRUE(reopened->controller()->valores[C::Ca].text().isEmpty());

    // Clearing the crop empties the field at once.
    reopened->findChild<InputItem*>(u"culturaExportacaoCultura"_s)->clearButton()->click();
    pumpEvents();
    EXPECT_FALSE(reopened->controller()->exportacao.cultura);
    EXPECT_FALSE(reopened->findChild<InputItem*>(u"culturaExportacaoCultura"_s)->args().value);
    Nav::pop(reopened);
    (void)await(std::move(second));
}

// The add button next to the crop opens the crop form. Backing out of it keeps the current crop,
// while a crop saved there, with its new id, becomes the table's crop.
TEST_F(CatalogPagesTest, TheCropExportAddButtonTakesTheCropSavedThere)
{
    using C = CulturaExportacaoController;
    auto* page = new CulturaExportacaoPage;
    auto task = open(page);
    C* c = page->controller();
    c->chooseCultura(CulturaRepository().selectApiById(2));
    const QString before = c->exportacao.cultura->nome;

    // "back" from the crop form keeps the crop.
    Async::start(c->cadastraCultura(page));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CulturaPage*>(nav->top()) != nullptr; }));
    Nav::pop(nav->top());
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page; }));
    // Lets any late update from the closed form arrive before the crop is compared.
    pumpEvents(10);
    EXPECT_EQ(c->exportacao.cultura->nome, before);

    // A crop saved there becomes the table's.
    Async::start(c->cadastraCultura(page));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CulturaPage*>(nav->top()) != nullptr; }));
    auto* form = static_cast<CulturaPage*>(nav->top());
    form->controller()->setNome(u"Quinoa"_s);
    save(form);
    // The saved crop reaches the controller asynchronously, after the form closes.
    ASSERT_TRUE(waitUntil([&] { return c->exportacao.cultura && c->exportacao.cultura->nome == u"Quinoa"_s; }));
    EXPECT_TRUE(c->exportacao.cultura->id);
    EXPECT_EQ(page->findChild<InputItem*>(u"culturaExportacaoCultura"_s)->args().value, u"Quinoa"_s);

    // The delete icon of a table never saved closes the page, removing nothing.
    const qint64 exports = count(u"tb_cultura_exportacao"_s);
    // The card's heading icon deletes. For a table never saved, a confirmed delete closes the page
    // without touching tb_cultura_exportacao.
    page->findChild<FormCard*>()->findChild<QToolButton*>(u"formCardHeadingAction"_s)->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_EQ(count(u"tb_cultura_exportacao"_s), exports);
}

// Simple fertilizers check the type first, then the name. Contents not entered are stored as 0 but
// not shown. The organic-matter field appears only for a type that takes it, and choosing a
// mineral type hides it and saves it as NULL.
TEST_F(CatalogPagesTest, TheSimpleFertilizerFormsTypeAndOrganicMatter)
{
    const auto tipos = TipoAduboRepository().select();
    std::optional<TipoAduboApi> mineral;
    // The last type for which isSimplesMineral is true is used.
    for (const TipoAduboApi& t : tipos)
        if (t.isSimplesMineral())
            mineral = t;
    ASSERT_TRUE(mineral);

    // A new one with only type and name: contents 0, organic matter empty.
    auto* page = new AduboSimplesPage;
    auto task = open(page);
    AduboSimplesController* c = page->controller();
    EXPECT_EQ(c->firstFailure(texts()), texts().aduboSimplesErroInformeTipo());
    c->chooseTipo(mineral);
    EXPECT_EQ(c->firstFailure(texts()), texts().informeONome());
    // For a mineral type the page has no organic-matter input at all.
    EXPECT_EQ(page->findChild<InputNumber*>(u"aduboSimplesMateriaOrganica"_s), nullptr);
    EXPECT_TRUE(c->teorN.text().isEmpty()) << "the zeros are not shown";
    c->setNome(u"Ureia 45"_s);
    save(page);
    auto result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<AduboSimplesApi>());
    QVariantMap saved = row(u"tb_adubo_simples"_s, *result->value<AduboSimplesApi>().id);
    for (const char* teor : {"teorN", "teorP", "teorK", "teorCa", "teorMg", "teorS"})
        EXPECT_EQ(saved.value(QString::fromLatin1(teor)).toDouble(), 0.0) << teor;
    EXPECT_EQ(saved.value(u"materia_organica"_s), QVariant());

    // A stored organic one shows its organic matter; choosing the type hides
    // it and saves it empty.
    AduboSimplesApi organico;
    organico.uuid = u"a0000000-0000-4000-8000-000000000003"_s;
    // Type 3 is used as an organic type: the stored page shows the organic-matter field for it.
    organico.tipoAdubo = TipoAduboApi();
    organico.tipoAdubo->id = 3;
    organico.nome = u"Esterco"_s;
    organico.materiaOrganica = 42.5;
    organico.teorN = 1.2;
    organico.isDefault = true;
    organico.baseCode = u"ADUBO_SIMPLES_9"_s;
    ASSERT_TRUE(AduboSimplesRepository().insertApi(organico));
    auto* stored = new AduboSimplesPage(*AduboSimplesRepository().selectById(*organico.id));
    auto second = open(stored);
    auto* mo = stored->findChild<InputNumber*>(u"aduboSimplesMateriaOrganica"_s);
    ASSERT_NE(mo, nullptr);
    EXPECT_EQ(mo->lineEdit()->text(), u"42,5"_s);
    EXPECT_EQ(stored->controller()->teorN.text(), u"1,2"_s);
    // Switching to the mineral type removes the field. The save then stores materia_organica as
    // NULL and clears the seed markers is_default, base_code and i18n_key.
    stored->controller()->chooseTipo(mineral);
    pumpEvents();
    EXPECT_EQ(stored->findChild<InputNumber*>(u"aduboSimplesMateriaOrganica"_s), nullptr);
    save(stored);
    result = await(std::move(second));
    ASSERT_TRUE(result);
    saved = row(u"tb_adubo_simples"_s, *organico.id);
    EXPECT_EQ(saved.value(u"materia_organica"_s), QVariant());
    EXPECT_EQ(saved.value(u"is_default"_s).toInt(), 0);
    EXPECT_EQ(saved.value(u"base_code"_s), QVariant());
    EXPECT_EQ(saved.value(u"i18n_key"_s), QVariant());
}

// Formulation grades are whole numbers, cut toward zero, so "10,7" becomes 10 and -2.9 becomes -2.
// The manufacturer is checked first, then N, P and K. Only a stored formulation shows a delete
// icon, and cancelling keeps both the page and the row.
TEST_F(CatalogPagesTest, TheFormulationFormCutsGradesAndDeletesOnlyAStoredOne)
{
    // Opened empty: no delete icon; "10,7" is stored as 10; N never typed is
    // refused, typed then erased is 0.
    auto* page = new FormulacaoAduboPage;
    auto task = open(page);
    FormulacaoAduboController* c = page->controller();
    EXPECT_EQ(page->findChild<QToolButton*>(u"formCardHeadingAction"_s), nullptr);
    const auto inputs = page->findChildren<InputNumber*>();
    // The three number inputs are N, P and K, in that order.
    ASSERT_EQ(inputs.size(), 3);
    c->setFabricante(u"Adubos Sul"_s);
    EXPECT_EQ(c->firstFailure(texts()), texts().formulacaoAduboErroInformeNitrogenio());
    type(inputs[0], u"3"_s);
    erase(inputs[0]);
    // Typed and erased counts as 0, which passes the N check. The next failure is P.
    EXPECT_EQ(c->formulacao.vN, 0);
    EXPECT_EQ(c->firstFailure(texts()), texts().formulacaoAduboErroInformeFosforo());
    type(inputs[1], u"10,7"_s);
    EXPECT_EQ(c->formulacao.vP, 10);
    EXPECT_EQ(c->firstFailure(texts()), texts().formulacaoAduboErroInformePotassio());
    type(inputs[2], u"20"_s);
    save(page);
    const auto result = await(std::move(task));
    ASSERT_TRUE(result && result->canConvert<FormulacaoAduboApi>());
    const qint64 id = *result->value<FormulacaoAduboApi>().id;
    QVariantMap saved = row(u"tb_formulacao_adubo"_s, id);
    EXPECT_EQ(saved.value(u"vN"_s).toLongLong(), 0);
    EXPECT_EQ(saved.value(u"vP"_s).toLongLong(), 10);
    EXPECT_EQ(saved.value(u"vK"_s).toLongLong(), 20);

    // Manufacturer first; spaces pass.
    FormulacaoAduboController checks;
    checks.initController(std::nullopt);
    EXPECT_EQ(checks.firstFailure(texts()), texts().formulacaoAduboErroInformeFabricante());
    // Truncation toward zero, not rounding down: -2.9 gives -2, not -3.
    EXPECT_EQ(FormulacaoAduboController::whole(-2.9), -2);

    // Stored: whole numbers shown, a delete icon; cancel keeps page and row.
    auto* stored = new FormulacaoAduboPage(*FormulacaoAduboRepository().selectApiById(id));
    auto second = open(stored);
    EXPECT_EQ(stored->controller()->fosforo.text(), u"10"_s);
    QToolButton* remove = stored->findChild<QToolButton*>(u"formCardHeadingAction"_s);
    ASSERT_NE(remove, nullptr);
    // Cancelling the delete question leaves the page on top and the row stored.
    remove->click();
    answerDelete(false);
    EXPECT_EQ(nav->top(), stored);
    EXPECT_EQ(count(u"tb_formulacao_adubo"_s, u"id = %1"_s.arg(id)), 1);
    stored->findChild<QToolButton*>(u"formCardHeadingAction"_s)->click();
    answerDelete(true);
    EXPECT_FALSE(await(std::move(second)).has_value());
    EXPECT_EQ(count(u"tb_formulacao_adubo"_s, u"id = %1"_s.arg(id)), 0);
}

// Products cannot hold what no product holds: each form refuses an impossible
// content with a message naming the range, and a stored row outside them still opens.
TEST_F(CatalogPagesTest, ImpossibleContentsAreRefusedWithTheirRange)
{
    // Each case holds a function that builds a fresh controller when called, so no case sees
    // another's values.
    struct Case {
        const char* label;
        std::function<std::optional<QString>()> failure;
        std::optional<QString> expected;
    };
    // Returns a closure that copies the three values. The controller gets the dolomitic type so
    // the type check passes, and the range checks decide the result.
    const auto lime = [this](double cao, double mgo, double prnt) {
        return [=, this] {
            CalcarioController c;
            c.initController(std::nullopt);
            c.chooseTipo(dolomitico());
            c.setCao(cao);
            c.setMgO(mgo);
            c.setPRNT(prnt);
            return c.firstFailure(texts());
        };
    };
    // Uses the first fertilizer type and a name so those checks pass. set then puts one content
    // out of range.
    const auto adubo = [this](std::function<void(AduboSimplesController&)> set) {
        return [=, this] {
            AduboSimplesController c;
            c.initController(std::nullopt);
            c.adubo.tipoAdubo = TipoAduboRepository().select().first();
            c.setNome(u"Ureia"_s);
            set(c);
            return c.firstFailure(texts());
        };
    };
    const auto formulacao = [this](double n, double p, double k) {
        return [=, this] {
            FormulacaoAduboController c;
            c.initController(std::nullopt);
            c.setFabricante(u"Adubos Sul"_s);
            c.setNitrogenio(n);
            c.setFosforo(p);
            c.setPotassio(k);
            return c.firstFailure(texts());
        };
    };
    // Lime CaO and MgO each must be 0 to 100 and together at most 100: 70 + 40 = 110 is refused
    // while 68 + 2 passes. PRNT must be above 0 and at most 200, so 170 passes. Fertilizer
    // contents must be 0 to 100. Formulation N + P2O5 + K2O must be at most 100: 60-60-60 (180) is
    // refused, 04-30-10 (44) passes.
    const Case cases[] = {
        {"lime CaO below 0", lime(-5, 16, 90), u"CaO(%): informe um valor de 0 a 100."_s},
        {"lime MgO below 0", lime(26, -3, 90), u"MgO(%): informe um valor de 0 a 100."_s},
        {"lime CaO above 100", lime(130, 16, 90), u"CaO(%): informe um valor de 0 a 100."_s},
        {"lime CaO + MgO above 100", lime(70, 40, 90), u"A soma CaO + MgO não pode passar de 100 %."_s},
        {"lime PRNT 250 %", lime(26, 16, 250), u"PRNT(%): informe um valor acima de 0 e até 200."_s},
        {"lime PRNT below 0", lime(26, 16, -80), u"PRNT(%): informe um valor acima de 0 e até 200."_s},
        {"burnt lime, PRNT 170 %", lime(68, 2, 170), std::nullopt},
        {"fertilizer N above 100", adubo([](auto& c) { c.setTeorN(145); }), u"% N: informe um valor de 0 a 100."_s},
        {"fertilizer S below 0", adubo([](auto& c) { c.setTeorS(-1); }), u"% S: informe um valor de 0 a 100."_s},
        {"urea, 45 % N", adubo([](auto& c) { c.setTeorN(45); }), std::nullopt},
        {"formulation 60-60-60", formulacao(60, 60, 60), u"A soma N + P2O5 + K2O não pode passar de 100 %."_s},
        {"formulation N below 0", formulacao(-4, 20, 20), u"Nitrogênio (N): informe um valor de 0 a 100."_s},
        {"formulation 04-30-10", formulacao(4, 30, 10), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.failure(), c.expected) << c.label;

    // An old backup's lime with negative contents still opens as stored.
    CalcarioApi old;
    old.uuid = u"c0000000-0000-4000-8000-000000000099"_s;
    old.tipo = u"Importado"_s;
    old.cao = -5;
    old.mgo = -3;
    old.prnt = 250;
    // The repository stores out-of-range values without the form's checks. The page shows them as
    // they are: -5 and 250.
    ASSERT_TRUE(CalcarioRepository().insertApi(old));
    auto* page = new CalcarioPage(*CalcarioRepository().selectApiById(*old.id));
    auto task = open(page);
    EXPECT_EQ(page->controller()->cao.text(), u"-5"_s);
    EXPECT_EQ(page->controller()->prnt.text(), u"250"_s);
    Nav::pop(page);
    (void)await(std::move(task));
}

// The five forms are registered as destinations, each also as a record page, and the registry is
// cleared afterwards. With a shots directory set, each form is also opened and captured once in
// Portuguese and once in English, as "<name>_<lang>.png".
TEST_F(CatalogPagesTest, TheFiveFormsAreRegisteredAndLookFinished)
{
    registerFeatureDestinations();
    for (Destination d : {Destination::cultura, Destination::culturaExportacao, Destination::aduboSimples,
                          Destination::formulacaoAdubo, Destination::calcario})
        EXPECT_TRUE(Destinations::hasPage(d));
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::cultura>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::calcario>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::culturaExportacao>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::aduboSimples>());
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::formulacaoAdubo>());
    Destinations::clear();
    if (shotsDir().isEmpty())
        return;

    AduboSimplesApi organico;
    organico.uuid = u"a0000000-0000-4000-8000-000000000004"_s;
    organico.tipoAdubo = TipoAduboApi();
    organico.tipoAdubo->id = 3;
    organico.nome = u"Esterco bovino"_s;
    organico.materiaOrganica = 42.5;
    organico.teorN = 1.2;
    organico.teorP = 0.8;
    organico.teorK = 1.5;
    for (bool en : {false, true}) {
        if (en)
            english();
        const QString lang = en ? u"en"_s : u"pt"_s;
        const std::pair<QString, std::function<QWidget*()>> pages[] = {
            {u"cultura"_s, [] { return new CulturaPage(CulturaRepository().selectApiById(1)); }},
            {u"cultura_exportacao"_s,
             [] { return new CulturaExportacaoPage(CulturaExportacaoRepository().select().first()); }},
            {u"adubo_simples"_s, [&] { return new AduboSimplesPage(organico); }},
            {u"formulacao_adubo"_s,
             [] {
                 FormulacaoAduboApi f;
                 f.id = 99;
                 f.fabricante = u"Adubos Sul"_s;
                 f.vN = 4;
                 f.vP = 14;
                 f.vK = 8;
                 return new FormulacaoAduboPage(f);
             }},
            {u"calcario"_s, [] { return new CalcarioPage(CalcarioRepository().selectApi().first()); }},
        };
        // Each page is popped and its task awaited before the next one opens, so only one form is
        // on the stack per shot.
        for (const auto& [name, make] : pages) {
            QWidget* page = make();
            auto task = open(page);
            shot(name + u"_"_s + lang + u".png"_s);
            Nav::pop(page);
            (void)await(std::move(task));
        }
    }
}
