/*
 * Runs the database-backed pickers against a temporary database and checks searching, choosing,
 * dismissing and the add flow. Each test starts a picker with pickOne or pickMany, which return a
 * task. It then finds the dialog with openDialog, acts on it by clicks and keys, and awaits the
 * task. The task gives the chosen value, or an empty optional when the picker is dismissed. Forms
 * for the add button come from PickerDestinations, keyed by PickerForm; TearDown removes the
 * calcario entry so a registration made by one test does not reach the next.
 */
#include "calibration/select_repository_calibration.h"
#include "catalogs/select_repository_catalogs.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "db/ui/picker_destinations.h"
#include "db/ui/select_picker.h"
#include "farm/select_repository_farm.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/select_multi_item_dialog.h"
#include "kit/select_one_item_dialog.h"

#include "kit_fixture.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Stands in for a record form: "saving" writes a lime and closes the page.
class FakeCalcarioPage : public QWidget {
public:
    // Inserts a third lime, from company Nova, then pops itself with true as its value; the loop
    // test expects the next picker to list this row.
    void save()
    {
        SqlService::execute(u"INSERT INTO tb_calcario (uuid, tipo, empresa, cao, mgo, prnt) VALUES"
                            " ('fake-1', 'Magnesiano', 'Nova', 42, 8, 92)"_s);
        Nav::pop(this, true);
    }
};

} // namespace

class SelectPickerTest : public KitFixture {
protected:
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    void TearDown() override
    {
        KitFixture::TearDown();
        // Drops any calcario form a test registered, so later tests see no add button for limes.
        PickerDestinations::remove(PickerForm::calcario);
    }
    void clickRow(QListView* list, int proxyRow)
    {
        // Rows are positions in the list's own model, which after a search are the filtered
        // positions; the click lands on the row's centre in the viewport.
        const QRect r = list->visualRect(list->model()->index(proxyRow, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    void search(PickerPanel* panel, const QString& text)
    {
        // Search mode is turned on first so the search field is there to take the typed text as
        // the filter.
        panel->controller()->setSearch(true);
        QTest::keyClicks(panel->searchField(), text);
    }
    TempDatabase temp;
};

TEST_F(SelectPickerTest, ALimeIsSearchedAndChosen)
{
    // selected = 2 marks an item as chosen beforehand; both lime rows, 0 and 1, are visible before
    // any search.
    auto task = pickOne(root, SelectRepository::selectCalcario({.selected = 2}));
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->appBar()->title(), u"Calcários"_s);
    EXPECT_EQ(d->visibleRows(), (QList<int>{0, 1}));
    // No form registered: no add button.
    EXPECT_EQ(d->addButton(), nullptr);
    // The filter ignores case: "DOL" keeps only row 1.
    search(d->pickerPanel(), u"DOL"_s);
    EXPECT_EQ(d->visibleRows(), QList<int>{1});
    // The subtitle is searched too.
    d->controller()->setSearch(false);
    // Turning search off before this second search must clear "DOL", since keyClicks only appends;
    // "46% cao" then matches the first lime's subtitle whatever the case.
    search(d->pickerPanel(), u"46% cao"_s);
    EXPECT_EQ(d->visibleRows(), QList<int>{0});
    // Row 0 of the filtered list is the first lime, id 1 from company Padrão.
    clickRow(d->list(), 0);
    const std::optional<CalcarioApi> chosen = await(std::move(task));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, 1);
    EXPECT_EQ(chosen->empresa, u"Padrão"_s);
}

TEST_F(SelectPickerTest, DismissingAnswersNothing)
{
    auto task = pickOne(root, SelectRepository::selectFabricanteSemeadoras());
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->visibleRows().size(), 52);
    // Escape on the list dismisses the picker, and the task answers with an empty optional.
    QTest::keyClick(d->list(), Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(task)).has_value());
}

TEST_F(SelectPickerTest, AnEmptyTableSaysNoneIsRegistered)
{
    auto task = pickOne(root, SelectRepository::selectFormulacaoAdubo());
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // With no rows the dialog shows an empty message whose title quotes the item name.
    EXPECT_TRUE(d->emptyMessage()->isVisible());
    EXPECT_EQ(d->emptyMessage()->findChild<QLabel*>(u"pickerEmptyTitle"_s)->text(),
              u"Nenhum \"Formulação\" cadastrado!"_s);
    d->reject();
    EXPECT_FALSE(await(std::move(task)).has_value());
}

TEST_F(SelectPickerTest, AnAnalysisWithAWarningCannotBeChosen)
{
    // Analysis 1 has NULL vP and uP and the later date; analysis 2 has both values. The clicks
    // below treat row 0 as analysis 1 and row 1 as analysis 2, so the list puts the later date
    // first.
    SqlService::execute(u"INSERT INTO tb_analise (id, uuid, id_campo, data, vP, uP, tipo_solo) VALUES"
                        " (1, 'a1', 1, '2024-03-05T14:30:00.000', NULL, NULL, '2 - x'),"
                        " (2, 'a2', 1, '2024-01-05T14:30:00.000', 7, 'mg/dmsup(3)', '2 - x')"_s);
    auto task = pickOne(root, SelectRepository::selectAnaliseSoloAdubacao());
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // Clicking the row with the warning leaves the dialog open and the task still waiting.
    clickRow(d->list(), 0);
    pumpEvents(20);
    EXPECT_TRUE(d->isVisible()) << "the row with the warning did nothing";
    clickRow(d->list(), 1);
    const auto chosen = await(std::move(task));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, 2);
}

// The side menu's loop: the add button opens the registered form after the
// picker has closed; when the form closes the loop opens a fresh picker that
// lists the new record.
TEST_F(SelectPickerTest, AddOpensTheRegisteredFormAndTheNextListHasTheRecord)
{
    QPointer<FakeCalcarioPage> form;
    PickerDestinations::set(PickerForm::calcario, [&form] {
        form = new FakeCalcarioPage;
        return form.data();
    });
    bool dialogOpenWhenFormOpened = false;
    // Each pass builds a fresh list and add action. It returns when something is chosen or when
    // the picker closed without the add callback firing, and opens a new picker when a record was
    // added.
    auto loop = [&]() -> QCoro::Task<std::optional<CalcarioApi>> {
        for (;;) {
            bool added = false;
            const PickerList<CalcarioApi> list = SelectRepository::selectCalcario({.isList = false});
            // The callback sets added, which makes the loop open a new picker instead of
            // returning.
            const PickerInsert insert = PickerDestinations::insertAction(root, list.insertForm, [&] { added = true; });
            const std::optional<CalcarioApi> chosen = co_await pickOne(root, list, insert);
            if (chosen || !added)
                co_return chosen;
        }
    };
    auto task = loop();
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->addButton(), nullptr);
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    pumpEvents(30);
    ASSERT_TRUE(form);
    // Every picker dialog is checked, since a closed one may still exist as a child of the window.
    for (auto* open : window->findChildren<SelectOneItemDialog*>())
        dialogOpenWhenFormOpened = dialogOpenWhenFormOpened || open->isVisible();
    EXPECT_FALSE(dialogOpenWhenFormOpened) << "the form never opens under the picker";
    EXPECT_EQ(nav->top(), form.data());
    // Saving adds the row and pops the form, after which the loop opens its second picker.
    form->save();
    pumpEvents(30);

    d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // The two seeded limes plus the saved one make 3 rows; row 2 is the new record.
    EXPECT_EQ(d->visibleRows().size(), 3);
    clickRow(d->list(), 2);
    const auto chosen = await(std::move(task));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->empresa, u"Nova"_s);
}

TEST_F(SelectPickerTest, AFormThatIsNotRegisteredOffersNoAddAction)
{
    // An unregistered form, or no form at all, gives no add action.
    EXPECT_FALSE(PickerDestinations::insertAction(root, PickerForm::campo));
    EXPECT_FALSE(PickerDestinations::insertAction(root, std::nullopt));
    PickerDestinations::set(PickerForm::calcario, [] { return new QWidget; });
    EXPECT_TRUE(PickerDestinations::insertAction(root, PickerForm::calcario));
    // Registering an empty factory removes the entry.
    PickerDestinations::set(PickerForm::calcario, {});
    EXPECT_FALSE(PickerDestinations::has(PickerForm::calcario));
}

TEST_F(SelectPickerTest, SeveralCropsAreTickedAndConfirmed)
{
    QList<CulturaApi> culturas;
    // Soja and Milho are taken from the single-choice list to serve as the preselected crops.
    for (const auto& item : SelectRepository::selectCultura().items)
        if (item.title == u"Soja"_s || item.title == u"Milho"_s)
            culturas << item.value;
    ASSERT_EQ(culturas.size(), 2);
    auto task = pickMany(root, SelectRepository::selectMultiCultura(culturas));
    auto* d = openDialog<SelectMultiItemDialog>();
    ASSERT_NE(d, nullptr);
    PickerPanel* panel = d->pickerPanel();
    EXPECT_EQ(panel->appBar()->title(), u"Culturas"_s);
    // The panel covers the whole window.
    EXPECT_EQ(panel->geometry(), QRect(QPoint(0, 0), window->size()));
    const QList<ItemModal<CulturaApi>> all = SelectRepository::selectCultura().items;
    // Maps a title to its row in the full list, or -1 if absent; with no search active, list rows
    // match these indexes.
    const auto rowOf = [&all](const QString& title) {
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).title == title)
                return i;
        return -1;
    };
    EXPECT_TRUE(d->isSelected(rowOf(u"Soja"_s)));
    EXPECT_TRUE(d->isSelected(rowOf(u"Milho"_s)));
    EXPECT_FALSE(d->isSelected(rowOf(u"Trigo"_s)));
    EXPECT_TRUE(d->confirmButton()->isVisible());

    // Untick Milho, search and tick Trigo: what was ticked before stays.
    clickRow(panel->list(), rowOf(u"Milho"_s));
    search(panel, u"tri"_s);
    // Searching "tri" leaves only Trigo, which then sits at filtered row 0.
    ASSERT_EQ(panel->visibleRows(), QList<int>{rowOf(u"Trigo"_s)});
    clickRow(panel->list(), 0);
    QTest::mouseClick(d->confirmButton(), Qt::LeftButton);
    const std::optional<QList<CulturaApi>> chosen = await(std::move(task));
    ASSERT_TRUE(chosen);
    // Milho's untick survived the search, so the answer is Soja and Trigo.
    ASSERT_EQ(chosen->size(), 2);
    EXPECT_EQ(chosen->at(0).nome, u"Soja"_s);
    EXPECT_EQ(chosen->at(1).nome, u"Trigo"_s);
}

TEST_F(SelectPickerTest, SeveralItemsDismissedKeepTheTicksOrAnswerNothing)
{
    // Ticked, then dismissed: the ticks are the answer.
    auto task = pickMany(root, SelectRepository::selectMultiCultura({}));
    auto* d = openDialog<SelectMultiItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->confirmButton()->isVisible());
    clickRow(d->pickerPanel()->list(), 0);
    EXPECT_TRUE(d->confirmButton()->isVisible());
    // Escape after ticking a row answers with the ticked item, not with nothing.
    QTest::keyClick(d->pickerPanel()->list(), Qt::Key_Escape);
    const auto ticked = await(std::move(task));
    ASSERT_TRUE(ticked);
    EXPECT_EQ(ticked->size(), 1);

    // Everything unticked: no confirm button, and nothing.
    QList<CulturaApi> one{SelectRepository::selectCultura().items.at(0).value};
    auto second = pickMany(root, SelectRepository::selectMultiCultura(one));
    d = openDialog<SelectMultiItemDialog>();
    ASSERT_NE(d, nullptr);
    // Unticking the single preselected crop leaves nothing ticked, which hides the confirm button;
    // rejecting then answers an empty optional.
    clickRow(d->pickerPanel()->list(), 0);
    EXPECT_FALSE(d->confirmButton()->isVisible());
    d->reject();
    EXPECT_FALSE(await(std::move(second)).has_value());
}

TEST_F(SelectPickerTest, TheFocusedFieldLosesTheFocusWhenAPickerOpens)
{
    auto* edit = new QLineEdit(root);
    edit->show();
    edit->setFocus();
    pumpEvents(10);
    ASSERT_TRUE(edit->hasFocus());
    auto task = pickOne(root, SelectRepository::selectTipoCalcario());
    // The edit loses focus as soon as pickOne is called, before the dialog is looked up.
    EXPECT_FALSE(edit->hasFocus());
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // Row 2 of the lime types is Magnesiano, returned with its base code and label.
    clickRow(d->list(), 2);
    const auto chosen = await(std::move(task));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->baseCode, u"CALCARIO_MAGNESIANO"_s);
    EXPECT_EQ(chosen->label, u"Magnesiano"_s);
}
