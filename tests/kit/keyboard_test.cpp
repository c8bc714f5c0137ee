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

#include "kit_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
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
    // The navigator gives the page the focus; nothing inside it has it yet.
    ASSERT_TRUE(focused() == page || !page->body()->isAncestorOf(focused()));

    const QList<QWidget*> expected{page->text->lineEdit(), page->number->lineEdit(), page->item,
                                   page->item->clearButton(), page->dropdown->comboBox(), page->date,
                                   page->save->button(), back};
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
        {"the back arrow", page->appBar()->backButton(), 0, 0},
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
