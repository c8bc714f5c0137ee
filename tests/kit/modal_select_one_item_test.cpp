/*
 * Drives modalSelectOneItem through its dialog as a person would. Each test starts the picker on
 * the fixture's root page, waits for the SelectOneItemDialog to show, acts on it with clicks or
 * keys, and then awaits the task, whose answer is the chosen ItemModal or nothing. Rows are
 * clicked by their place in the filtered view, while answers are checked by the Cultura value, so
 * a row's place on screen is kept apart from its place in the caller's list. The last test checks
 * sortByTitle on its own, with no dialog.
 */
#include "common/ui/nav.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/modal_select_one_item.h"
#include "kit/select_one_item_dialog.h"

#include "kit_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The value a picked item carries; the tests read its id and nome to know which record came back.
struct Cultura {
    int id;
    QString nome;
};

// The id is the number as text, and the value repeats the number and title, so an answer's
// value.id tells which row was picked. Subtitle and warning stay empty unless given.
ItemModal<Cultura> item(int id, const QString& title, std::optional<QString> subtitle = std::nullopt,
                        std::optional<QString> warning = std::nullopt)
{
    ItemModal<Cultura> i;
    i.id = QString::number(id);
    i.title = title;
    i.subtitle = std::move(subtitle);
    i.value = Cultura{id, title};
    i.warning = std::move(warning);
    return i;
}

QList<ItemModal<Cultura>> culturas()
{
    // Rows 0 to 3 in this order: Café with a subtitle, Cana-de-açucar with none, Soja with a
    // subtitle, and Trigo with a warning, which makes Trigo the row that cannot be chosen.
    return {item(1, u"Café"_s, u"Coffea arabica"_s), item(2, u"Cana-de-açucar"_s),
            item(3, u"Soja"_s, u"Glycine max"_s), item(4, u"Trigo"_s, std::nullopt, u"Sem tabela de interpretação"_s)};
}

// A page type of its own, so the form pushed in the add loop is a distinct widget that the test
// can compare with the navigator's top.
class BlankPage : public QWidget {};

} // namespace

// Adds helpers that reach into the shown dialog: the bar's action button, and a click on a row of
// the list's model.
class PickerTest : public KitFixture {
protected:
    QToolButton* appBarAction(SelectOneItemDialog* d)
    {
        // Returns the first visible tool button of the bar that is not the back arrow; in these
        // tests that is the search toggle.
        for (QToolButton* b : d->appBar()->findChildren<QToolButton*>())
            if (b->isVisible() && b->objectName() != u"appBarBack"_s)
                return b;
        return nullptr;
    }
    void clickRow(SelectOneItemDialog* d, int proxyRow)
    {
        QListView* list = d->list();
        // The index comes from the list's own model, which is the filtered one, so proxyRow counts
        // only the rows shown. The click at the rect's centre lands on that row.
        const QRect r = list->visualRect(list->model()->index(proxyRow, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(PickerTest, TappingARowAnswersThatItem)
{
    // The task starts before the dialog exists, so openDialog waits for the dialog to show.
    auto task = modalSelectOneItem<Cultura>(root, u"3"_s, culturas(), u"Culturas"_s);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->appBar()->title(), u"Culturas"_s);
    // visibleRows names the rows shown by their place in the caller's list; before any search all
    // four are there.
    EXPECT_EQ(d->visibleRows(), (QList<int>{0, 1, 2, 3}));
    // The panel fills the window's height, at most 1020 wide.
    EXPECT_EQ(d->panel()->height(), window->height());
    // The fixture's window is 1000 wide, under the 1020 limit, so the panel takes its whole width.
    EXPECT_EQ(d->panel()->width(), 1000);
    // Proxy row 2 is Soja, whose id is 3.
    clickRow(d, 2);
    const auto chosen = await(std::move(task));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->value.id, 3);
    EXPECT_EQ(chosen->title, u"Soja"_s);
}

TEST_F(PickerTest, SearchIgnoresCaseAndAccentsAndLooksAtTitleAndSubtitle)
{
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // The search field starts hidden. The bar's action shows it and gives it the keys.
    EXPECT_FALSE(d->searchField()->isVisible());
    QTest::mouseClick(appBarAction(d), Qt::LeftButton);
    ASSERT_TRUE(d->controller()->search());
    EXPECT_TRUE(d->searchField()->isVisible());
    EXPECT_EQ(d->focusWidget(), d->searchField());
    // Search mode alone hides nothing.
    EXPECT_EQ(d->visibleRows().size(), 4);

    struct Case {
        QString typed;
        QList<int> rows;
    };
    // Worked cases: "ca" matches Café and Cana but nothing in Soja's "Glycine max". "glycine"
    // finds Soja only through its subtitle. "acucar" meets "açucar" once accents are dropped.
    // "cafe " with a trailing space matches nothing, so the text is not trimmed. "sem tabela"
    // finds nothing, so the warning is not searched. An empty text shows all four rows.
    const Case cases[] = {
        {u"ca"_s, {0, 1}},       {u"CA"_s, {0, 1}},   {u"glycine"_s, {2}},
        {u"cafe"_s, {0}},        {u"café"_s, {0}},    {u"CAFÉ"_s, {0}},
        {u"de-aç"_s, {1}},       {u"acucar"_s, {1}},  {u"açúcar"_s, {1}},
        {u"cafe "_s, {}},        {u"sem tabela"_s, {}}, {QString(), {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        d->searchField()->setText(c.typed);
        EXPECT_EQ(d->visibleRows(), c.rows) << c.typed.toStdString();
        // The controller keeps the typed text lowered but with its accents, as "CAFÉ" comes back
        // as "café".
        EXPECT_EQ(d->controller()->textSearch().value_or(u"?"_s), c.typed.toLower());
    }

    // Closing the search shows every row; reopening starts empty.
    d->searchField()->setText(u"soja"_s);
    // A second click on the same action closes search mode, and with it the filter.
    QTest::mouseClick(appBarAction(d), Qt::LeftButton);
    EXPECT_FALSE(d->controller()->search());
    EXPECT_EQ(d->visibleRows().size(), 4);
    QTest::mouseClick(appBarAction(d), Qt::LeftButton);
    EXPECT_TRUE(d->searchField()->text().isEmpty());
    EXPECT_EQ(d->visibleRows().size(), 4);

    // A filtered row is chosen by its place in the caller's list.
    QTest::keyClicks(d->searchField(), u"SOJ"_s);
    ASSERT_EQ(d->visibleRows(), (QList<int>{2}));
    // Only Soja is shown, so proxy row 0 answers the caller's third entry.
    clickRow(d, 0);
    EXPECT_EQ(await(std::move(task))->value.nome, u"Soja"_s);
}

TEST_F(PickerTest, ARowWithAWarningCannotBeChosen)
{
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // Row 3 is Trigo. Its warning makes the click do nothing: the dialog stays open and nothing is
    // chosen.
    clickRow(d, 3);
    pumpEvents();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->chosen().has_value());
    clickRow(d, 0);
    EXPECT_EQ(await(std::move(task))->value.id, 1);
}

TEST_F(PickerTest, DismissingAnswersNothing)
{
    auto escaped = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // Escape on the list closes the picker with an empty answer.
    QTest::keyClick(d->list(), Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(escaped)).has_value());

    // In a window wider than 1020 the panel is 1020 wide and centred; a click
    // beside it closes the picker.
    window->resize(1400, 800);
    // Events are pumped so the new size is in effect before the next picker lays out its panel.
    pumpEvents(20);
    auto beside = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->panel()->width(), 1020);
    // Worked: (1400 − 1020) / 2 = 190, so the panel is centred. The click at x 50 falls in the
    // margin to its left.
    EXPECT_EQ(d->panel()->x(), 190);
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(50, 400));
    EXPECT_FALSE(await(std::move(beside)).has_value());

    // The back arrow of its bar closes it too.
    auto arrow = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // The picker's own bar shows a back arrow even though it is not a page on the navigator.
    ASSERT_TRUE(d->appBar()->backButton()->isVisible());
    QTest::mouseClick(d->appBar()->backButton(), Qt::LeftButton);
    EXPECT_FALSE(await(std::move(arrow)).has_value());
}

TEST_F(PickerTest, TheKeyboardPicksARow)
{
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    // The current row is set to Café first, so Down moves to Cana and Return answers id 2.
    d->list()->setCurrentIndex(d->list()->model()->index(0, 0));
    QTest::keyClick(d->list(), Qt::Key_Down);
    QTest::keyClick(d->list(), Qt::Key_Return);
    EXPECT_EQ(await(std::move(task))->value.id, 2);
}

// From the search field Down goes into the rows found, on the first of
// them, so a search is chosen with the keys alone.
TEST_F(PickerTest, DownFromTheSearchEntersTheRowsFound)
{
    struct Case {
        QString query;
        int key;
        int chosen;
    };
    // The first row left by the query gets the keys, whichever key goes down. "a" leaves Café
    // first (id 1), since Trigo has no a and its warning is not searched. "gly" leaves only Soja
    // (id 3). "can" leaves only Cana (id 2), reached by Page Down.
    const Case cases[] = {{u"a"_s, Qt::Key_Down, 1}, {u"gly"_s, Qt::Key_Down, 3}, {u"can"_s, Qt::Key_PageDown, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // A new picker for each case, since Return closed the one before.
        auto task = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s);
        auto* d = openDialog<SelectOneItemDialog>();
        ASSERT_NE(d, nullptr);
        // Search is turned on through the controller rather than by the bar's button.
        d->controller()->setSearch(true);
        QTest::keyClicks(d->searchField(), c.query);
        QTest::keyClick(d->searchField(), Qt::Key(c.key));
        EXPECT_EQ(d->focusWidget(), d->list());
        EXPECT_EQ(d->list()->currentIndex().row(), 0);
        QTest::keyClick(d->list(), Qt::Key_Return);
        const auto chosen = await(std::move(task));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->value.id, c.chosen);
    }
}

TEST_F(PickerTest, AnEmptyListSaysSoAndKeepsTheAddButton)
{
    bool added = false;
    PickerInsert insert = [&added]() -> QCoro::Task<> {
        added = true;
        co_return;
    };
    // An empty list with an add action: the empty message takes the list's place.
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, {}, u"Culturas"_s, insert);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->emptyMessage()->isVisible());
    EXPECT_FALSE(d->list()->isVisible());
    EXPECT_EQ(d->emptyMessage()->findChild<QLabel*>(u"pickerEmptyTitle"_s)->text(),
              u"Nenhum \"Culturas\" cadastrado!"_s);
    EXPECT_EQ(d->emptyMessage()->findChild<QLabel*>(u"pickerEmptyHint"_s)->text(),
              u"Realize o cadastro para selecionar!"_s);
    ASSERT_NE(d->addButton(), nullptr);
    EXPECT_TRUE(d->addButton()->isVisible());
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    // Pressing add closes the picker with no answer and runs the insert action.
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_TRUE(added);
}

TEST_F(PickerTest, WithoutAnAddActionThereIsNoAddButton)
{
    // With no insert action, addButton returns null instead of a hidden button.
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, culturas(), u"Culturas"_s, {}, false);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->addButton(), nullptr);
    QTest::keyClick(d->list(), Qt::Key_Escape);
    // Awaited so the picker is closed before teardown.
    await(std::move(task));
}

// The catalog loop of the side menu: "add" closes the picker, opens the form
// page (never under the dialog), and a fresh picker opens when the form closes.
TEST_F(PickerTest, AddClosesThePickerOpensTheFormAndTheLoopReopensIt)
{
    QList<ItemModal<Cultura>> stored{item(1, u"Milho"_s)};
    QStringList seen;
    bool dialogOpenWhenFormOpened = true;
    QPointer<QWidget> form;

    // Reopens the picker until it answers an item or closes for a reason other than add.
    // addPressed is set only by the insert action, so a dismissal ends the loop with nothing.
    auto loop = [&]() -> QCoro::Task<std::optional<ItemModal<Cultura>>> {
        for (;;) {
            bool addPressed = false;
            PickerInsert insert = [&]() -> QCoro::Task<> {
                addPressed = true;
                dialogOpenWhenFormOpened = false;
                // Records whether any picker is still visible when the form is pushed. The test
                // expects none, because add closes the picker first.
                for (auto* d : window->findChildren<SelectOneItemDialog*>())
                    dialogOpenWhenFormOpened = dialogOpenWhenFormOpened || d->isVisible();
                form = new BlankPage;
                const std::optional<QVariant> saved = co_await Nav::push(root, form);
                // A form popped with a value adds a record numbered after the last one, so "Aveia"
                // becomes id 2.
                if (saved)
                    stored.append(item(int(stored.size()) + 1, saved->toString()));
            };
            // Each turn opens the picker on stored as it is then, so the next turn shows the
            // record the form added.
            auto answer = co_await modalSelectOneItem<Cultura>(root, std::nullopt, stored, u"Culturas"_s, insert, false);
            if (answer)
                co_return answer;
            if (!addPressed)
                co_return std::nullopt;
        }
    };
    auto task = loop();

    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    pumpEvents(20);
    ASSERT_TRUE(form);
    EXPECT_FALSE(dialogOpenWhenFormOpened);
    EXPECT_EQ(nav->top(), form.data());
    // Popping the form with a value completes the Nav::push inside insert, which appends the
    // record. The loop then opens a fresh picker.
    Nav::pop(form.data(), u"Aveia"_s);
    pumpEvents(20);

    // A fresh picker, with the new record in it.
    d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->visibleRows().size(), 2);
    // Proxy row 1 is the new record, after Milho.
    clickRow(d, 1);
    const auto chosen = await(std::move(task));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->title, u"Aveia"_s);
}

TEST(ItemModalOrder, TitlesSortByUtf16CodeUnitsWithoutCollation)
{
    QList<ItemModal<int>> items;
    // A character beyond U+FFFF is stored as a surrogate pair starting 0xD83C, which is below
    // 0xFFFD. It therefore sorts before U+FFFD by code unit, though its code point is the larger.
    for (const QString& title : {u"ábaco"_s, u"Zebra"_s, u"Ábaco"_s, u"abacate"_s, u"\U0001F33D milho"_s,
                                 u"\uFFFD"_s, u"Abacaxi"_s})
        items.append(ItemModal<int>{std::nullopt, title, std::nullopt, 0, std::nullopt});
    // Sorts in place by title alone; the other fields are equal in every item here.
    sortByTitle(items);
    QStringList order;
    for (const auto& i : items)
        order << i.title;
    // Upper case before lower case, accented letters after z, and a character
    // outside the basic plane (a surrogate pair, 0xD83C...) before U+FFFD.
    EXPECT_EQ(order, (QStringList{u"Abacaxi"_s, u"Zebra"_s, u"abacate"_s, u"Ábaco"_s, u"ábaco"_s,
                                  u"\U0001F33D milho"_s, u"\uFFFD"_s}));
}
