// Forms as a person uses them with the keyboard and the mouse: where Tab
// goes, that the focus shows, what Enter does, and that a select field opens
// wherever it is clicked.

#include "common/text_editing_controller.h"
#include "common/ui/nav.h"
#include "kit/form_card.h"
#include "kit/formula_elided_label.h"
#include "kit/input_date.h"
#include "kit/input_item.h"
#include "kit/input_number.h"
#include "kit/input_style.h"
#include "kit/input_text.h"
#include "kit/save_button.h"
#include "kit/scaffold_app.h"
#include "kit/select_dropdown.h"
#include "kit/tap_target.h"

#include "common/async.h"
#include "db/ui/select_picker.h"
#include "kit/action_button.h"
#include "kit/modal_confirm_action.h"
#include "kit/modal_input_number.h"
#include "kit/record_list_view.h"
#include "kit/select_one_item_dialog.h"
#include "kit/modal_select_multi_item.h"
#include "kit/select_multi_item_dialog.h"
#include "kit/style.h"
#include "kit/floating_action_button_app.h"

#include "kit_fixture.h"

#include <QAbstractItemView>
#include <QListView>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A record form of every kind of input, opened over the root so its back
// arrow shows.
class FormPage : public ScaffoldApp {
public:
    FormPage()
    {
        setAppBar(new AppBarApp(u"Formulário"_s));
        build();
    }

    void build(int extraItems = 0)
    {
        auto* card = new FormCard(u"Dados"_s, [this] { ++saves; });
        text = new InputText({&nome, u"Nome*"_s, {}});
        number = new InputNumber({&area, u"Área"_s, {}});
        item = new InputItem({.label = u"Proprietário"_s, .value = u"Ana"_s, .onTap = [this] { ++taps; },
                              .onClear = [] {}});
        dropdown = new SelectDropdown({{u"cmolc"_s, u"mmolc"_s, u"mg/dm3"_s}, [this](const QString& v) { chosen = v; }});
        date = new InputDate({QDateTime(QDate(2024, 3, 5), QTime()), [](const QDateTime&) {}});
        card->addField(text);
        card->addField(number);
        card->addField(item);
        card->addField(dropdown);
        card->addField(date);
        for (int i = 0; i < extraItems; ++i) {
            auto* more = new InputItem({.label = u"Campo %1"_s.arg(i), .onTap = [this] { ++taps; }});
            more->setObjectName(u"mais"_s);
            card->addField(more);
        }
        card->install(this);
        save = card->saveButton();
    }

    TextEditingController nome;
    TextEditingController area;
    InputText* text = nullptr;
    InputNumber* number = nullptr;
    InputItem* item = nullptr;
    SelectDropdown* dropdown = nullptr;
    InputDate* date = nullptr;
    SaveButton* save = nullptr;
    int saves = 0;
    int taps = 0;
    QString chosen;
};

} // namespace

class KeyboardTest : public KitFixture {
protected:
    FormPage* open()
    {
        auto* page = new FormPage;
        task = Nav::push(root, page);
        pumpEvents(300); // past the fade
        return page;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        pumpEvents(5);
    }

    QCoro::Task<std::optional<QVariant>> task;
};

TEST_F(KeyboardTest, TabRunsThroughTheInputsToTheSaveActionAndOnlyThenToTheBackArrow)
{
    FormPage* page = open();
    QToolButton* back = page->appBar()->backButton();
    ASSERT_TRUE(back->isVisible());
    // The page opens with its first input focused.
    ASSERT_EQ(focused(), page->text->lineEdit());

    const QList<QWidget*> expected{page->number->lineEdit(), page->item, page->item->clearButton(),
                                   page->dropdown->comboBox(), page->date, page->save->button(), back};
    QList<QWidget*> seen;
    for (int i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, expected);
    // Round again from the back arrow; Shift+Tab walks back.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), page->text->lineEdit());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), back);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), page->save->button());
    // Space on the focused inputs never closed the form.
    EXPECT_FALSE(task.isReady());
}

TEST_F(KeyboardTest, FocusShowsOnEveryInput)
{
    FormPage* page = open();
    struct Case {
        const char* name;
        QWidget* input;
        std::function<bool()> shows;
    };
    const QList<Case> cases{
        {"text", page->text->lineEdit(), [page] { return page->text->underline()->isFocused(); }},
        {"number", page->number->lineEdit(), [page] { return page->number->underline()->isFocused(); }},
        {"item", page->item, [page] { return page->item->underline()->isFocused(); }},
        {"drop-down", page->dropdown->comboBox(), [page] { return page->dropdown->underline()->isFocused(); }},
        {"date", page->date, [page] { return page->date->underline()->isFocused(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.input->setFocus(Qt::TabFocusReason);
        pumpEvents(5);
        EXPECT_TRUE(c.shows());
        for (const Case& other : cases)
            if (other.input != c.input)
                EXPECT_FALSE(other.shows()) << other.name;
    }

    // A tappable card shows a ring when the keyboard reaches it, not after a click.
    auto* card = new TapTarget(page->body());
    card->resize(200, 60);
    card->show();
    card->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(card->showsFocus());
    card->clearFocus();
    card->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(card->showsFocus());
}

TEST_F(KeyboardTest, EnterSavesTheFormFromItsFieldsButNotFromThoseThatTakeIt)
{
    FormPage* page = open();
    struct Case {
        const char* from;
        QWidget* widget;
        int saves;
        int taps;
    };
    const Case cases[] = {
        {"the page itself", page, 1, 0},
        {"a text field", page->text->lineEdit(), 1, 0},
        {"a number field", page->number->lineEdit(), 1, 0},
        {"the drop-down", page->dropdown->comboBox(), 1, 0},
        {"a picker field: it opens", page->item, 0, 1},
        {"its clear icon: it clears, and neither opens nor saves", page->item->clearButton(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        page->saves = page->taps = 0;
        c.widget->setFocus(Qt::TabFocusReason);
        pumpEvents(5);
        QTest::keyClick(c.widget, Qt::Key_Return);
        pumpEvents(5);
        EXPECT_EQ(page->saves, c.saves);
        EXPECT_EQ(page->taps, c.taps);
    }
    // The keypad's Enter too; not while the busy layer is up, nor when disabled.
    page->saves = 0;
    page->text->lineEdit()->setFocus();
    QTest::keyClick(page->text->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(page->saves, 1);
    page->setLoading(true);
    QTest::keyClick(page, Qt::Key_Return);
    page->setLoading(false);
    page->save->button()->setEnabled(false);
    QTest::keyClick(page->text->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page->saves, 1);
}

TEST_F(KeyboardTest, ASelectFieldOpensWhereverItIsClickedAndItsItemsAreChosenWithKeys)
{
    FormPage* page = open();
    // The picker field: its caption, its value and the space beside them.
    // A click goes to the widget under the pointer, as the window sends it.
    for (QWidget* part : QList<QWidget*>{page->item->labelLabel(), page->item->valueLabel()}) {
        page->taps = 0;
        const QPoint at = part->mapTo(page->item, part->rect().center());
        QWidget* under = page->item->childAt(at);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page->item, at));
        EXPECT_EQ(page->taps, 1) << part->objectName().toStdString();
    }
    page->taps = 0;
    const QPoint beside(page->item->width() / 2, page->item->valueLabel()->geometry().center().y());
    QTest::mouseClick(page->item, Qt::LeftButton, {}, page->item->valueLabel()->parentWidget()->mapTo(page->item, beside));
    EXPECT_EQ(page->taps, 1);
    page->item->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->item, Qt::Key_Space);
    EXPECT_EQ(page->taps, 2);

    // The drop-down opens from its text, away from the arrow, and its items
    // are chosen with the arrows and Enter.
    QComboBox* combo = page->dropdown->comboBox();
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(8, combo->height() / 2));
    pumpEvents(50);
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    pumpEvents(50);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(page->chosen, u"mmolc"_s);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(page->chosen, u"mg/dm3"_s);
    EXPECT_EQ(page->dropdown->currentChoice(), u"mg/dm3"_s);
}

TEST_F(KeyboardTest, AFormRebuiltInPlaceKeepsItsScrollPositionAndFocusedInput)
{
    auto* page = new FormPage;
    page->build(30);
    task = Nav::push(root, page);
    pumpEvents(300);
    auto* scroll = qobject_cast<QScrollArea*>(page->body());
    ASSERT_NE(scroll, nullptr);
    const QList<InputItem*> more = page->findChildren<InputItem*>(u"mais"_s);
    ASSERT_EQ(more.size(), 30);
    more[25]->setFocus(Qt::TabFocusReason);
    scroll->ensureWidgetVisible(more[25]);
    pumpEvents(10);
    const int position = scroll->verticalScrollBar()->value();
    ASSERT_GT(position, 0);

    // What a page does when its controller changes (a picker answered).
    page->build(30);
    pumpEvents(20);
    auto* rebuilt = qobject_cast<QScrollArea*>(page->body());
    ASSERT_NE(rebuilt, scroll);
    EXPECT_EQ(rebuilt->verticalScrollBar()->value(), position);
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(rebuilt->isAncestorOf(focused()));
    EXPECT_EQ(focused()->accessibleName(), u"Campo 25"_s);
}

namespace {

// A form whose inputs open what pages open: a picker, a question, the number
// dialog and another page; each answer rebuilds the form, as a page does when
// its controller changes.
class OpenerPage : public ScaffoldApp {
public:
    OpenerPage()
    {
        setAppBar(new AppBarApp(u"Abre"_s));
        build();
    }

    void build()
    {
        auto* card = new FormCard(u"Dados"_s, [] {});
        text = new InputText({&nome, u"Nome*"_s, {}});
        card->addField(text);
        item = new InputItem({.label = u"Proprietário"_s, .value = chosen, .onTap = [this] { Async::start(pick()); }});
        card->addField(item);
        ask = new ActionButton(u"Perguntar"_s, [this] { Async::start(question()); });
        card->addField(ask);
        number = new ActionButton(u"Número"_s, [this] { Async::start(typeNumber()); });
        card->addField(number);
        page = new InputItem({.label = u"Outra página"_s, .onTap = [this] { Async::start(openPage()); }});
        card->addField(page);
        for (int i = 0; i < 20; ++i)
            card->addField(new InputItem({.label = u"Campo %1"_s.arg(i), .onTap = [] {}}));
        last = new InputItem({.label = u"Último"_s, .onTap = [this] { Async::start(pick()); }});
        card->addField(last);
        card->install(this);
    }

    QCoro::Task<> pick()
    {
        PickerList<QString> list;
        list.title = u"Proprietários"_s;
        list.items = {{u"1"_s, u"Ana"_s, {}, u"Ana"_s, {}}, {u"2"_s, u"Bruno"_s, {}, u"Bruno"_s, {}}};
        const std::optional<QString> answer = co_await pickOne(this, std::move(list));
        if (answer) {
            chosen = *answer;
            build();
        }
    }
    QCoro::Task<> question()
    {
        const std::optional<bool> yes = co_await ModalConfirmAction::confirm(this, u"Seguir?"_s, u"Pergunta"_s);
        if (yes && *yes && dropAskOnYes) {
            dropAsk = true;
            build();
        }
    }
    QCoro::Task<> typeNumber()
    {
        const std::optional<double> typed = co_await modalInputNumber(this, u"Dentes"_s, u"Engrenagem"_s);
        if (typed)
            build();
    }
    QCoro::Task<> openPage()
    {
        auto* form = new FormPage;
        opened = form;
        (void)co_await Nav::push(this, form);
    }

    TextEditingController nome;
    QString chosen;
    InputText* text = nullptr;
    InputItem* item = nullptr;
    ActionButton* ask = nullptr;
    ActionButton* number = nullptr;
    InputItem* page = nullptr;
    InputItem* last = nullptr;
    QPointer<FormPage> opened;
    bool dropAskOnYes = false;
    bool dropAsk = false;
};

} // namespace

// After a picker, a question, the number dialog or a page opened from the
// form closes, the keys work at once: the focus is back on what opened it,
// found again in the rebuilt form, and Escape leaves the form.
TEST_F(KeyboardTest, FocusComesBackToWhatOpenedADialogAPickerOrAPage)
{
    struct Case {
        const char* name;
        std::function<QWidget*(OpenerPage*)> opener;
        std::function<void()> close;
        QString focusedCaption; // the accessible name of the focused input afterwards
    };
    const QList<Case> cases{
        {"picker: a row chosen by Enter", [](OpenerPage* p) { return static_cast<QWidget*>(p->item); },
         [this] {
             auto* d = openDialog<SelectOneItemDialog>();
             ASSERT_NE(d, nullptr);
             QTest::keyClick(d->list(), Qt::Key_Down);
             QTest::keyClick(d->list(), Qt::Key_Return);
         }, u"Proprietário"_s},
        {"picker: dismissed by Escape", [](OpenerPage* p) { return static_cast<QWidget*>(p->item); },
         [this] {
             auto* d = openDialog<SelectOneItemDialog>();
             ASSERT_NE(d, nullptr);
             QTest::keyClick(d->list(), Qt::Key_Escape);
         }, u"Proprietário"_s},
        {"question: cancelled by Enter", [](OpenerPage* p) { return static_cast<QWidget*>(p->ask->button()); },
         [this] {
             auto* d = openDialog<ConfirmDialog>();
             ASSERT_NE(d, nullptr);
             QTest::keyClick(d->cancelButton(), Qt::Key_Return);
         }, u"Perguntar"_s},
        {"number: saved by Enter", [](OpenerPage* p) { return static_cast<QWidget*>(p->number->button()); },
         [this] {
             auto* d = openDialog<InputNumberDialog>();
             ASSERT_NE(d, nullptr);
             QTest::keyClicks(d->input()->lineEdit(), u"12"_s);
             QTest::keyClick(d->input()->lineEdit(), Qt::Key_Return);
         }, u"Número"_s},
        {"page: left by Escape", [](OpenerPage* p) { return static_cast<QWidget*>(p->page); },
         [] {
             QWidget* f = QApplication::focusWidget();
             ASSERT_NE(f, nullptr);
             QTest::keyClick(f, Qt::Key_Escape);
         }, u"Outra página"_s},
        {"page: closed with a value", [](OpenerPage* p) { return static_cast<QWidget*>(p->page); },
         [this] { Nav::pop(nav->top(), true); }, u"Outra página"_s},
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestWaits::deadlineMs(5000)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = new OpenerPage;
        task = Nav::push(root, page);
        pumpEvents(300);
        [&] {
            QWidget* opener = c.opener(page);
            opener->setFocus(Qt::TabFocusReason);
            pumpEvents(5);
            ASSERT_EQ(QApplication::focusWidget(), opener);
            QTest::keyClick(opener, Qt::Key_Space);
            pumpEvents(300);
            c.close();
            pumpEvents(300);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(page->isAncestorOf(focus));
            const auto* button = qobject_cast<QAbstractButton*>(focus);
            EXPECT_EQ(button ? button->text() : focus->accessibleName(), c.focusedCaption);
            // The keys reach the form: Escape leaves it.
            QTest::keyClick(focus, Qt::Key_Escape);
            pumpEvents(300);
            EXPECT_TRUE(task.isReady());
        }();
        while (nav->depth() > 1)
            nav->pop(std::nullopt);
        (void)await(std::move(task));
    }
}

namespace {

// A list page: its body is the list, the floating "+" beside it.
class ListPage : public ScaffoldApp {
public:
    ListPage()
    {
        setAppBar(new AppBarApp(u"Registros"_s));
        list = new RecordListView;
        list->setRecords(3, [this](int i) {
            RecordCard c;
            c.lines << RecordCard::spans({RecordCard::text(u"Registro %1"_s.arg(i), Style::Text::body, 1)});
            c.onTap = [this] { Async::start(open()); };
            return c;
        }, 0);
        setBody(list);
    }
    QCoro::Task<> open()
    {
        form = new FormPage;
        (void)co_await Nav::push(this, form);
    }
    RecordListView* list = nullptr;
    QPointer<FormPage> form;
};

} // namespace

// A page opened with the mouse starts with the keys on its first input (a list
// page on its list), never on the back arrow; what the mouse had clicked on the
// page below takes them back when it closes.
TEST_F(KeyboardTest, APageOpenedByTheMouseStartsOnItsFirstInput)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestWaits::deadlineMs(5000)));
    auto* opener = new ActionButton(u"Registros"_s, [this] { task = Nav::push(root, new ListPage); });
    root->setLayout(new QVBoxLayout);
    root->layout()->addWidget(opener);
    pumpEvents(20);
    QTest::mouseClick(opener->button(), Qt::LeftButton);
    pumpEvents(300);
    auto* listPage = dynamic_cast<ListPage*>(nav->top());
    ASSERT_NE(listPage, nullptr);
    EXPECT_EQ(focused(), listPage->list->view());

    QListView* view = listPage->list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    pumpEvents(300);
    ASSERT_NE(listPage->form, nullptr);
    EXPECT_EQ(focused(), listPage->form->text->lineEdit());
    EXPECT_NE(focused(), listPage->form->appBar()->backButton());

    // Escape from the form's field, then from the list: back on the button.
    press(Qt::Key_Escape);
    pumpEvents(300);
    EXPECT_EQ(focused(), view);
    press(Qt::Key_Escape);
    pumpEvents(300);
    EXPECT_TRUE(task.isReady());
    EXPECT_EQ(focused(), opener->button());
}

namespace {

struct Cultura {
    int id;
    QString nome;
};

ItemModal<Cultura> cultura(int id, const QString& title, std::optional<QString> warning = std::nullopt)
{
    ItemModal<Cultura> i;
    i.id = QString::number(id);
    i.title = title;
    i.value = Cultura{id, title};
    i.warning = std::move(warning);
    return i;
}

// Whether the row shown at this position is painted highlighted: its ground,
// left of the mark, is not the plain surface.
bool highlighted(QListView* list, int shown)
{
    const QRect r = list->visualRect(list->model()->index(shown, 0));
    if (!r.isValid())
        return false;
    const QImage image = list->viewport()->grab(r).toImage();
    return image.pixelColor(3, r.height() / 2).rgb() != Style::surface.rgb();
}

// The rows painted highlighted now (a row with a warning is covered by its
// band, and left out).
QList<int> highlightedRows(QListView* list)
{
    QList<int> out;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        if (!(list->model()->flags(list->model()->index(i, 0)) & Qt::ItemIsSelectable) && i != list->currentIndex().row())
            continue;
        else if (highlighted(list, i))
            out << i;
    return out;
}

} // namespace

// Every picker opens with one row highlighted, the one Enter takes: the
// current choice, else the first row that can be chosen; Down moves on from
// it. A wrong row taken unseen becomes a wrong record, or a wrong dose.
TEST_F(KeyboardTest, APickerOpensWithTheRowEnterTakesHighlighted)
{
    struct Case {
        const char* name;
        std::optional<QString> idSelected;
        QList<ItemModal<Cultura>> items;
        int startRow;    // highlighted at once
        QList<int> keys; // pressed before Enter
        int chosenId;
    };
    const QList<ItemModal<Cultura>> four{cultura(1, u"Café"_s), cultura(2, u"Cana"_s), cultura(3, u"Soja"_s),
                                         cultura(4, u"Trigo"_s)};
    const QList<ItemModal<Cultura>> warned{cultura(1, u"Arroz"_s, u"Sem tabela"_s), cultura(2, u"Milho"_s),
                                           cultura(3, u"Soja"_s)};
    const QList<Case> cases{
        {"nothing chosen: Enter takes the first row", std::nullopt, four, 0, {}, 1},
        {"nothing chosen: Down goes to the second row", std::nullopt, four, 0, {Qt::Key_Down}, 2},
        {"nothing chosen: Down three times to the fourth", std::nullopt, four, 0,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 4},
        {"a choice: it is highlighted and Enter keeps it", u"3"_s, four, 2, {}, 3},
        {"a choice: Up goes to the row above it", u"3"_s, four, 2, {Qt::Key_Up}, 2},
        {"a choice that is no row: the first row", u"9"_s, four, 0, {}, 1},
        {"a first row that cannot be chosen: the next one", std::nullopt, warned, 1, {}, 2},
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = modalSelectOneItem<Cultura>(root, c.idSelected, c.items, u"Culturas"_s);
        auto* d = openDialog<SelectOneItemDialog>();
        ASSERT_NE(d, nullptr);
        pumpEvents(20);
        ASSERT_EQ(QApplication::focusWidget(), d->list());
        EXPECT_EQ(d->list()->currentIndex().row(), c.startRow);
        EXPECT_EQ(highlightedRows(d->list()), QList<int>{c.startRow});
        for (int key : c.keys)
            QTest::keyClick(d->list(), Qt::Key(key));
        QTest::keyClick(d->list(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return task.isReady(); })) << "Enter chose a row";
        const auto chosen = await(std::move(task));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->value.id, c.chosenId);
    }
}

// The several-items picker and the drop-downs open the same way.
TEST_F(KeyboardTest, TheSeveralItemsPickerAndTheDropDownsOpenOnTheirChoice)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    {
        SCOPED_TRACE("several items, Soja ticked");
        const QList<ItemModal<Cultura>> items{cultura(1, u"Café"_s), cultura(2, u"Cana"_s), cultura(3, u"Soja"_s)};
        auto task = modalSelectMultiItem<Cultura>(root, {cultura(3, u"Soja"_s)}, items, u"Culturas"_s);
        auto* d = openDialog<SelectMultiItemDialog>();
        ASSERT_NE(d, nullptr);
        pumpEvents(20);
        QListView* list = d->pickerPanel()->list();
        EXPECT_EQ(list->currentIndex().row(), 2);
        EXPECT_EQ(highlightedRows(list), QList<int>{2});
        // Up, Enter ticks Cana; the dialog answers Soja and Cana.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Escape);
        const auto chosen = await(std::move(task));
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->size(), 2);
        EXPECT_EQ(chosen->at(1).value.id, 2);
    }
    {
        SCOPED_TRACE("several items, none ticked");
        const QList<ItemModal<Cultura>> items{cultura(1, u"Café"_s), cultura(2, u"Cana"_s)};
        auto task = modalSelectMultiItem<Cultura>(root, {}, items, u"Culturas"_s);
        auto* d = openDialog<SelectMultiItemDialog>();
        ASSERT_NE(d, nullptr);
        pumpEvents(20);
        EXPECT_EQ(highlightedRows(d->pickerPanel()->list()), QList<int>{0});
        QTest::keyClick(d->pickerPanel()->list(), Qt::Key_Return);
        QTest::keyClick(d->pickerPanel()->list(), Qt::Key_Escape);
        const auto chosen = await(std::move(task));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->first().value.id, 1);
    }

    struct Case {
        const char* name;
        std::optional<QString> value;
        int startRow;
        QList<int> keys;
        QString chosen;
    };
    const QList<Case> cases{
        {"a drop-down with a choice", u"mmolc"_s, 1, {Qt::Key_Down}, u"mg/dm3"_s},
        {"a drop-down with none", u"kg"_s, 0, {}, u"cmolc"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString chosen;
        auto* dropdown = new SelectDropdown({{u"cmolc"_s, u"mmolc"_s, u"mg/dm3"_s},
                                             [&chosen](const QString& v) { chosen = v; },
                                             c.value,
                                             true});
        if (!root->layout())
            root->setLayout(new QVBoxLayout);
        root->layout()->addWidget(dropdown);
        pumpEvents(20);
        QComboBox* combo = dropdown->comboBox();
        combo->setFocus(Qt::TabFocusReason);
        combo->showPopup();
        pumpEvents(50);
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_EQ(combo->view()->currentIndex().row(), c.startRow);
        for (int key : c.keys)
            QTest::keyClick(combo->view(), Qt::Key(key));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        pumpEvents(50);
        EXPECT_EQ(chosen, c.chosen);
        delete dropdown;
    }
}

// Tap targets one under the other are a list: a page opening on the first
// shows it, and the arrows move between those that can be tapped.
TEST_F(KeyboardTest, TapTargetsInAColumnAreAListForTheArrows)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new ScaffoldApp;
    page->setAppBar(new AppBarApp(u"Métodos"_s));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    QList<TapTarget*> rows;
    QList<int> tapped;
    for (int i = 0; i < 30; ++i) {
        auto* row = new TapTarget(content);
        row->setMinimumHeight(60);
        row->setEnabled(i != 1); // a method without its page
        QObject::connect(row, &TapTarget::tapped, row, [&tapped, i] { tapped << i; });
        column->addWidget(row);
        auto* divider = new QFrame(content);
        divider->setFixedHeight(1);
        column->addWidget(divider);
        rows << row;
    }
    scroll->setWidget(content);
    page->setBody(scroll);
    task = Nav::push(root, page);
    pumpEvents(300);

    // Opened on the first row, shown.
    ASSERT_EQ(focused(), rows[0]);
    EXPECT_TRUE(rows[0]->showsFocus());
    // Down skips the row that cannot be tapped; Up comes back.
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), rows[2]);
    EXPECT_TRUE(rows[2]->showsFocus());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "the rows in view do not scroll";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), rows[0]);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), rows[0]) << "the first row stays";
    // End: the last row, brought into view.
    press(Qt::Key_End);
    EXPECT_EQ(focused(), rows[29]);
    EXPECT_TRUE(rows[29]->showsFocus());
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        QRect(rows[29]->mapTo(scroll->viewport(), QPoint(0, 0)), rows[29]->size())));
    press(Qt::Key_Home);
    EXPECT_EQ(focused(), rows[0]);
    press(Qt::Key_Return);
    EXPECT_EQ(tapped, QList<int>{0});
    // A click shows no ring.
    QTest::mouseClick(rows[3], Qt::LeftButton);
    EXPECT_EQ(tapped, (QList<int>{0, 3}));
    rows[3]->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(rows[3]->showsFocus());
}

namespace {

// A page of buttons of every kind the pages show, each counting its presses.
class ButtonsPage : public ScaffoldApp {
public:
    ButtonsPage()
    {
        setAppBar(new AppBarApp(u"Botões"_s));
        auto* card = new FormCard(u"Dados"_s, [this] { ++pressed[u"salvar"_s]; });
        item = new InputItem({.label = u"Proprietário/Cliente"_s,
                              .value = u"Ana"_s,
                              .onTap = [this] { ++pressed[u"picker"_s]; },
                              .onClear = [this] { ++pressed[u"limpar"_s]; },
                              .onAdd = [this] { ++pressed[u"novo"_s]; }});
        card->addField(item);
        number = new InputNumber({&alvo, u"V% desejado"_s, {}});
        card->addField(number);
        other = new ActionButton(u"Gerar relatório"_s, [this] { ++pressed[u"relatorio"_s]; });
        card->addField(other);
        card->install(this);
        save = card->saveButton();
        fab = new FloatingActionButtonApp(MaterialIcon::add);
        connect(fab, &QAbstractButton::clicked, this, [this] { ++pressed[u"mais"_s]; });
        setFloatingActionButton(fab);
    }

    TextEditingController alvo;
    InputItem* item = nullptr;
    InputNumber* number = nullptr;
    ActionButton* other = nullptr;
    SaveButton* save = nullptr;
    FloatingActionButtonApp* fab = nullptr;
    QHash<QString, int> pressed;
};

// A page whose one wide action is "Calcular" (no save): Enter in its field
// presses it.
class CalcularPage : public ScaffoldApp {
public:
    explicit CalcularPage(int actions)
    {
        setAppBar(new AppBarApp(u"Calagem"_s));
        auto* card = new FormCard;
        number = new InputNumber({&alvo, u"V% desejado"_s, {}});
        card->addField(number);
        for (int i = 0; i < actions; ++i)
            card->addField(new ActionButton(i == 0 ? u"Calcular"_s : u"Relatório"_s, [this, i] { ++pressed[i]; }));
        card->install(this);
    }
    TextEditingController alvo;
    InputNumber* number = nullptr;
    QHash<int, int> pressed;
};

} // namespace

// Enter on a focused button presses that button, whatever holds it: the add
// icon of a picker field adds (it does not open the picker), the page's other
// buttons run their own action (never the save), and the back arrow leaves.
TEST_F(KeyboardTest, EnterOnAFocusedButtonPressesThatButton)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new ButtonsPage;
    task = Nav::push(root, page);
    pumpEvents(300);
    struct Case {
        const char* name;
        QWidget* button;
        QString pressed;
    };
    const QList<Case> cases{
        {"the add icon beside the field", page->item->addButton(), u"novo"_s},
        {"the clear icon", page->item->clearButton(), u"limpar"_s},
        {"a wide action that is not the save", page->other->button(), u"relatorio"_s},
        {"the save", page->save->button(), u"salvar"_s},
        {"the floating +", page->fab, u"mais"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->pressed.clear();
        c.button->setFocus(Qt::TabFocusReason);
        pumpEvents(5);
        ASSERT_EQ(focused(), c.button);
        QTest::keyClick(c.button, Qt::Key_Return);
        pumpEvents(5);
        EXPECT_EQ(page->pressed, (QHash<QString, int>{{c.pressed, 1}}));
        // The keypad's Enter as well; Space as before.
        QTest::keyClick(c.button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(c.button, Qt::Key_Space);
        pumpEvents(5);
        EXPECT_EQ(page->pressed, (QHash<QString, int>{{c.pressed, 3}}));
    }
    // The back arrow leaves the page.
    page->appBar()->backButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->appBar()->backButton(), Qt::Key_Return);
    pumpEvents(300);
    EXPECT_TRUE(task.isReady());
}

// Enter in a field does what the page's action does: its save, else its one
// wide action ("Calcular"); with two such actions and no save, nothing.
TEST_F(KeyboardTest, EnterInAFieldPressesThePagesOneAction)
{
    struct Case {
        int actions;
        QHash<int, int> pressed;
    };
    const QList<Case> cases{{1, {{0, 1}}}, {2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        auto* page = new CalcularPage(c.actions);
        task = Nav::push(root, page);
        pumpEvents(300);
        ASSERT_EQ(focused(), page->number->lineEdit());
        QTest::keyClick(page->number->lineEdit(), Qt::Key_Return);
        pumpEvents(5);
        EXPECT_EQ(page->pressed, c.pressed);
        nav->pop(std::nullopt);
        (void)await(std::move(task));
    }
}

namespace {

// A form whose add icon opens a page and, like the record forms, gives up the
// focus first and rebuilds itself when that page closes.
class AddIconPage : public ScaffoldApp {
public:
    AddIconPage()
    {
        setAppBar(new AppBarApp(u"Propriedade"_s));
        build();
    }
    void build()
    {
        auto* card = new FormCard(u"Dados"_s, [] {});
        card->addField(new InputText({&nome, u"Nome*"_s, {}}));
        owner = new InputItem({.label = u"Proprietário/Cliente"_s,
                               .onTap = [] {},
                               .onAdd = [this] { Async::start(addOwner()); }});
        card->addField(owner);
        requester = new InputItem({.label = u"Solicitante"_s, .onTap = [] {}, .onAdd = [] {}});
        card->addField(requester);
        card->install(this);
    }
    QCoro::Task<> addOwner()
    {
        QPointer<AddIconPage> self(this);
        InputStyle::releaseFocus();
        (void)co_await Nav::push(this, new FormPage);
        if (self)
            build();
    }
    TextEditingController nome;
    InputItem* owner = nullptr;
    InputItem* requester = nullptr;
};

// A page that reloads: its form gives way to a spinner, then comes back.
class ReloadingPage : public ScaffoldApp {
public:
    ReloadingPage()
    {
        setAppBar(new AppBarApp(u"Configurar relatório"_s));
        showForm(false);
    }
    void showForm(bool withLogo)
    {
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        column->addWidget(new InputText({&nome, u"Nome"_s, {}}));
        logo = new QToolButton(form);
        logo->setObjectName(u"logo"_s);
        logo->setAccessibleName(u"Alterar logomarca"_s);
        logo->setText(withLogo ? u"🗑"_s : u"+"_s);
        column->addWidget(logo);
        setBody(form);
    }
    void showSpinner()
    {
        auto* spinner = new QWidget;
        spinner->setObjectName(u"spinner"_s);
        setBody(spinner);
    }
    TextEditingController nome;
    QToolButton* logo = nullptr;
};

} // namespace

// The focus comes back to the exact control that opened a page, found again
// in the rebuilt form: the add icon, not the field around it.
TEST_F(KeyboardTest, FocusComesBackToTheAddIconThatOpenedAPage)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new AddIconPage;
    task = Nav::push(root, page);
    pumpEvents(300);
    page->owner->addButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->owner->addButton(), Qt::Key_Return);
    pumpEvents(300);
    ASSERT_NE(dynamic_cast<FormPage*>(nav->top()), nullptr) << "the add icon opened the form";
    press(Qt::Key_Escape);
    pumpEvents(300);
    ASSERT_EQ(nav->top(), page);
    EXPECT_EQ(focused(), page->owner->addButton());
    // The keys work on it at once.
    press(Qt::Key_Return);
    pumpEvents(300);
    EXPECT_NE(dynamic_cast<FormPage*>(nav->top()), nullptr);
    nav->pop(std::nullopt);
    pumpEvents(300);
    EXPECT_EQ(focused(), page->owner->addButton());
}

// A page that reloads behind a spinner keeps the keys on the control that
// had them, even when its face changed; once the keys moved, they stay put.
TEST_F(KeyboardTest, AReloadBehindASpinnerKeepsTheFocusedControl)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* page = new ReloadingPage;
    task = Nav::push(root, page);
    pumpEvents(300);
    page->logo->setFocus(Qt::TabFocusReason);
    page->showForm(true);
    EXPECT_EQ(focused(), page->logo);
    page->showSpinner();
    pumpEvents(5);
    page->showForm(false);
    pumpEvents(5);
    EXPECT_EQ(focused(), page->logo);
    EXPECT_NE(focused(), page->appBar()->backButton());

    // Moved meanwhile, to the back arrow: the reload leaves it there.
    page->showSpinner();
    page->appBar()->backButton()->setFocus(Qt::TabFocusReason);
    page->showForm(true);
    EXPECT_EQ(focused(), page->appBar()->backButton());
}

namespace {

QCoro::Task<> noteAdded(bool* added)
{
    *added = true;
    co_return;
}

} // namespace

// The "+" of a picker (the side menu's registries) takes Enter as a click.
TEST_F(KeyboardTest, EnterOnAPickersPlusRunsItsAddAction)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    bool added = false;
    PickerInsert insert = [&added] { return noteAdded(&added); };
    auto task = modalSelectOneItem<Cultura>(root, std::nullopt, {cultura(1, u"Café"_s)}, u"Proprietários"_s, insert);
    auto* d = openDialog<SelectOneItemDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->addButton(), nullptr);
    pumpEvents(20);
    d->addButton()->setFocus(Qt::TabFocusReason);
    pumpEvents(5);
    ASSERT_EQ(QApplication::focusWidget(), d->addButton());
    QTest::keyClick(d->addButton(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); })) << "Enter closed the picker through its +";
    EXPECT_FALSE(await(std::move(task)).has_value());
    EXPECT_TRUE(added);
}
