/*
 * Exercises the kit's form inputs and the number dialog by driving real widgets with QTest keys
 * and clicks, then checking what each input shows and what its callbacks report. Widget tests put
 * one input on the fixture's root through place(), and setLanguage switches the app localizations,
 * which change how typed numbers read. Dialog tests start modalInputNumber, fetch the open
 * InputNumberDialog with openDialog, act on it, then await the task for its answer. The date tests
 * also open the wheel sheet of InputDate, and one checks WheelDatePicker on its own.
 */
#include "common/text_editing_controller.h"
#include "common/text_scale.h"
#include "common/value_range.h"
#include "db/ui/select_picker.h"
#include "kit/formula_elided_label.h"
#include "kit/input_date.h"
#include "kit/input_item.h"
#include "kit/input_nutriente.h"
#include "kit/input_number.h"
#include "kit/input_style.h"
#include "kit/input_text.h"
#include "kit/modal_input_number.h"
#include "kit/select_dropdown.h"
#include "kit/select_one_item_dialog.h"
#include "kit/wheel_date_picker.h"

#include "kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Adds to KitFixture a way to show one input on the root and a way to switch the app's language
// before a widget is built.
class InputsTest : public KitFixture {
protected:
    // A form page with one input on it, shown.
    template<typename W>
    W* place(W* input)
    {
        // Reuses the layout already on root, or makes one on the first call. The static_cast
        // assumes that any layout found is a QVBoxLayout, which holds while place is the only code
        // in this file that gives root a layout.
        auto* layout = root->layout() ? static_cast<QVBoxLayout*>(root->layout()) : new QVBoxLayout(root);
        layout->addWidget(input);
        input->show();
        // Lets layout and show events run, so sizes, fonts and visibility are settled before a
        // test reads them.
        pumpEvents(10);
        return input;
    }
    void setLanguage(const QString& language)
    {
        // Installs the localizations for that language on the window. Number fields read
        // separators by the current language, so this must run before the input is built.
        LocalizationScope::instance().install(window, lookupAppLocalizations(QLocale(language)));
    }
};

TEST_F(InputsTest, ItemShowsItsPartsOnlyWhenTheyApply)
{
    // Each callback gets its own counter, so a click can be checked to run exactly one of them.
    int taps = 0, clears = 0, adds = 0;
    // The first args carry onClear but no value and no onTap, which is the case where every
    // optional part must stay hidden.
    auto* item = place(new InputItem({.label = u"Calcário"_s, .onClear = [&] { ++clears; }}));
    // No value: the large caption alone, no clear icon even with onClear, no
    // arrow without onTap, and a click does nothing.
    EXPECT_FALSE(item->valueLabel()->isVisible());
    EXPECT_FALSE(item->clearButton()->isVisible());
    EXPECT_FALSE(item->arrowButton()->isVisible());
    EXPECT_FALSE(item->addButton()->isVisible());
    // Recorded with no value shown, so it can later be compared with the smaller caption drawn
    // over a value.
    const int bigCaption = item->labelLabel()->font().pixelSize();
    QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
    // The sum is zero only if no callback ran at all.
    EXPECT_EQ(taps + clears + adds, 0);

    item->setArgs({.label = u"Calcário"_s,
                   .value = u"Dolomítico"_s,
                   .subtitle = u"Padrão"_s,
                   .onTap = [&] { ++taps; },
                   .onClear = [&] { ++clears; },
                   .onAdd = [&] { ++adds; }});
    // setArgs relays the item out; the events must run before visibility is checked.
    pumpEvents(5);
    EXPECT_TRUE(item->valueLabel()->isVisible());
    EXPECT_EQ(item->valueLabel()->markup(), u"Dolomítico"_s);
    EXPECT_TRUE(item->subtitleLabel()->isVisible());
    EXPECT_LT(item->labelLabel()->font().pixelSize(), bigCaption) << "the caption shrinks over a value";
    EXPECT_TRUE(item->clearButton()->isVisible());
    EXPECT_TRUE(item->arrowButton()->isVisible());
    EXPECT_TRUE(item->addButton()->isVisible());
    // Clicks a little below the middle of the value text, on the row's body and away from its
    // icons, which counts as a tap.
    QTest::mouseClick(item, Qt::LeftButton, {}, item->valueLabel()->geometry().center() + QPoint(0, 12));
    EXPECT_EQ(taps, 1);
    QTest::mouseClick(item->clearButton(), Qt::LeftButton);
    EXPECT_EQ(clears, 1);
    QTest::mouseClick(item->addButton(), Qt::LeftButton);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(taps, 1) << "the icons run only their own action";
    QTest::mouseClick(item->arrowButton(), Qt::LeftButton);
    // The arrow icon runs the same onTap as the row, so taps goes from 1 to 2.
    EXPECT_EQ(taps, 2);

    // A value without onClear: no clear icon.
    item->setArgs({.label = u"Calcário"_s, .value = u"Dolomítico"_s, .onTap = [&] { ++taps; }});
    // isVisibleTo(item) checks the hidden state without first pumping events after setArgs.
    EXPECT_FALSE(item->clearButton()->isVisibleTo(item));
}

// What a number field keeps of each edit, as typed key by key, and what it
// reports: refused edits change nothing and report nothing.
TEST_F(InputsTest, NumberFieldsRefuseWhatDoesNotReadAsANumber)
{
    // One row of the table: the language, whole-number mode, the keys typed, the text kept, and
    // the last number onChanged received.
    struct Case {
        const char* language;
        bool integer;
        QString typed;
        QString kept;
        std::optional<double> last; // the last number reported
    };
    // For example, "ab7c" in Portuguese keeps only "7" and reports 7 once, because three of its
    // four keys are refused.
    const Case cases[] = {
        {"pt", false, u"1.5"_s, u"1.5"_s, 1.5},          // kept as typed: it may become 1.500
        {"pt", false, u"2.200"_s, u"2.200"_s, 2200},     // as the app shows 2200
        {"pt", false, u"12,345"_s, u"12,34"_s, 12.34}, // a third decimal is refused
        {"pt", false, u"1,2,3"_s, u"1,23"_s, 1.23},    // a second separator is refused
        {"pt", false, u"ab7c"_s, u"7"_s, 7},           // letters are refused
        {"pt", false, u"-3"_s, u"-3"_s, -3},           // the sign stays for the form to judge
        {"pt", false, u"2e5"_s, u"25"_s, 25},          // an exponent is refused
        {"en", false, u"1,5"_s, u"1,5"_s, 1.5},        // a comma without three digits is the point
        {"en", false, u"1,234.5"_s, u"1,234.5"_s, 1234.5}, // a grouping comma
        {"en", false, u"0.25"_s, u"0.25"_s, 0.25},
        {"ru", false, u"3.75"_s, u"3.75"_s, 3.75},
        {"pt", true, u"12"_s, u"12"_s, 12},
        {"pt", true, u"12,7"_s, u"12,7"_s, 12}, // whole numbers: truncated, never glued into 127
        {"pt", true, u"4x2"_s, u"42"_s, 42},
    };
    for (const Case& c : cases) {
        // The language is set before the input exists, so the input reads separators by this
        // case's language.
        setLanguage(QString::fromLatin1(c.language));
        TextEditingController text;
        std::optional<double> last;
        int reports = 0;
        InputNumber::Args args{.controller = &text, .label = u"Teor de Pinf(2)Oinf(5)"_s, .onChanged = [&](double v) {
                                   last = v;
                                   ++reports;
                               }};
        // Digits-only hints put the field in whole-number mode. That is why "12,7" reports 12 here
        // and not 12.7.
        if (c.integer)
            args.keyboardType = Qt::ImhDigitsOnly;
        auto* input = place(new InputNumber(args));
        // keyClicks edits only a focused line edit.
        input->lineEdit()->setFocus();
        QTest::keyClicks(input->lineEdit(), c.typed);
        const std::string what = std::string(c.language) + " " + c.typed.toStdString();
        EXPECT_EQ(input->lineEdit()->text(), c.kept) << what;
        EXPECT_EQ(text.text(), c.kept) << what;
        EXPECT_EQ(last, c.last) << what;
        // Each accepted key reports once and each refused key reports nothing, so the count equals
        // the length of the kept text: "12,345" keeps "12,34", which is 5 reports.
        EXPECT_EQ(reports, c.kept.size()) << what << ": one report per accepted key";
        // Emptied, the field reports 0.
        input->lineEdit()->selectAll();
        QTest::keyClick(input->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(last, 0.0) << what;
        // Deleting the input takes it out of root's layout, so the next case's input is alone on
        // the page.
        delete input;
    }
}

// A field being edited shows its value without grouping, so a digit added to
// "2.200" makes 22 005 read as 22005, and leaving the field writes a typed number
// the one way it reads ("2.5" as "2,5" in Portuguese). Nothing is reported: the
// value stays what it was.
TEST_F(InputsTest, NumberFieldsShowTheirValueUngroupedWhileEdited)
{
    // The separators in this table are Portuguese: "." groups thousands and "," marks decimals.
    setLanguage(u"pt"_s);
    struct Case {
        bool integer;
        QString shown;   // the caller's text
        QString focused; // once the field has the focus
        QString typed;   // appended
        QString left;    // once the focus is gone
        double value;
    };
    // The first row shows "2.200"; with focus it becomes "2200", and appending "5" gives "22005"
    // and not "2.2005".
    const Case cases[] = {
        {false, u"2.200"_s, u"2200"_s, u"5"_s, u"22005"_s, 22005},
        {false, u"1.234,5"_s, u"1234,5"_s, u"6"_s, u"1234,56"_s, 1234.56},
        {false, QString(), QString(), u"2.5"_s, u"2,5"_s, 2.5},
        {false, QString(), QString(), u"2.200"_s, u"2200"_s, 2200},
        {true, QString(), QString(), u"12,7"_s, u"12"_s, 12},
    };
    for (const Case& c : cases) {
        TextEditingController text(c.shown);
        std::optional<double> last;
        InputNumber::Args args{.controller = &text, .label = u"Dose"_s, .onChanged = [&](double v) { last = v; }};
        if (c.integer)
            args.keyboardType = Qt::ImhDigitsOnly;
        auto* input = place(new InputNumber(args));
        const std::string what = (c.shown + u" + "_s + c.typed).toStdString();
        input->lineEdit()->setFocus();
        pumpEvents(2);
        // With focus, the caller's grouped text is shown ungrouped.
        EXPECT_EQ(input->lineEdit()->text(), c.focused) << what;
        // last stays empty until a key is typed, which shows focus alone reports nothing.
        EXPECT_FALSE(last.has_value()) << what << ": focus alone reports nothing";
        // Moves the cursor to the end without selecting, so the typed keys append to the text and
        // do not replace it.
        input->lineEdit()->end(false);
        QTest::keyClicks(input->lineEdit(), c.typed);
        // Losing the focus is what rewrites the text in its one display form, for example "2.5"
        // becomes "2,5".
        input->lineEdit()->clearFocus();
        pumpEvents(2);
        EXPECT_EQ(input->lineEdit()->text(), c.left) << what;
        EXPECT_EQ(text.text(), c.left) << what;
        // The last report came from the typed keys and matches the number the final text reads as.
        EXPECT_EQ(last, c.value) << what;
        delete input;
    }
}

// Checks that text set by the caller is shown but not reported back, that a text field passes
// typed text as is, and that a click elsewhere on the page takes the focus away.
TEST_F(InputsTest, TheCallersTextIsShownAndNotReportedBack)
{
    TextEditingController text(u"7,5"_s);
    int reports = 0;
    auto* input = place(new InputNumber({.controller = &text, .label = u"pH"_s, .onChanged = [&](double) { ++reports; }}));
    EXPECT_EQ(input->lineEdit()->text(), u"7,5"_s);
    // The caller changes the controller after the input was built; the line edit follows the
    // change without calling onChanged.
    text.setText(u"6"_s);
    EXPECT_EQ(input->lineEdit()->text(), u"6"_s);
    EXPECT_EQ(reports, 0);

    QString typed;
    TextEditingController nome;
    auto* field = place(new InputText({.controller = &nome, .label = u"Nome inf(x)"_s,
                                       .onChanged = [&](const QString& t) { typed = t; }}));
    field->lineEdit()->setFocus();
    // A text field takes any characters, so "1,5" stays as typed and is not read as a number.
    QTest::keyClicks(field->lineEdit(), u"Fazenda 1,5"_s);
    EXPECT_EQ(typed, u"Fazenda 1,5"_s);
    EXPECT_EQ(nome.text(), typed);
    // A plain caption: no markup is drawn.
    EXPECT_EQ(field->labelLabel()->text(), u"Nome inf(x)"_s);

    // A click beside the field takes its focus away.
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    // Clicks near root's bottom-right corner, a point outside the field.
    QTest::mouseClick(root, Qt::LeftButton, {}, QPoint(root->width() - 5, root->height() - 5));
    EXPECT_FALSE(field->lineEdit()->hasFocus());
}

// The items use caption markup, but the combo box shows the plain text, while currentChoice and
// reports keep the markup form.
TEST_F(InputsTest, DropdownKeepsItsOwnChoice)
{
    QStringList reported;
    auto* dropdown = place(new SelectDropdown({.items = {u"mg/dmsup(3)"_s, u"cmolinf(c)/dmsup(3)"_s},
                                               .onChanged = [&](const QString& t) { reported << t; },
                                               .value = u"cmolinf(c)/dmsup(3)"_s}));
    EXPECT_EQ(dropdown->currentChoice(), u"cmolinf(c)/dmsup(3)"_s);
    EXPECT_EQ(dropdown->comboBox()->currentText(), u"cmolc/dm3"_s);
    dropdown->comboBox()->setFocus();
    // Up moves from the second item to the first. This reports exactly once and updates the
    // dropdown's own choice.
    QTest::keyClick(dropdown->comboBox(), Qt::Key_Up);
    EXPECT_EQ(reported, QStringList{u"mg/dmsup(3)"_s});
    EXPECT_EQ(dropdown->currentChoice(), u"mg/dmsup(3)"_s);

    // With no value given, the first item is the choice and onChanged is left empty.
    auto* first = place(new SelectDropdown({.items = {u"a"_s, u"b"_s}, .onChanged = {}}));
    EXPECT_EQ(first->currentChoice(), u"a"_s);
}

TEST_F(InputsTest, NutrientReportsTheFirstUnitOfTheChosenAbbreviation)
{
    // The second and third units are the same string, so the index reported for either one is
    // ambiguous unless the input picks one.
    const QStringList unidades{u"mg/dmsup(3)"_s, u"cmolinf(c)/dmsup(3)"_s, u"cmolinf(c)/dmsup(3)"_s};
    std::optional<qsizetype> chosen;
    TextEditingController text;
    auto* input = place(new InputNutriente({.controller = &text,
                                            .label = u"K"_s,
                                            .onChanged = [](double) {},
                                            .unidade = unidades.at(0),
                                            .unidades = unidades,
                                            .onChangedUnidade = [&](qsizetype at) { chosen = at; },
                                            .extrator = u"Mehlich-1"_s}));
    EXPECT_EQ(input->unitDropdown()->comboBox()->count(), 3);
    EXPECT_EQ(input->unitDropdown()->currentChoice(), u"mg/dmsup(3)"_s);
    // Without an extractor callback there is no extractor line.
    EXPECT_EQ(input->extractorInput(), nullptr);
    input->unitDropdown()->comboBox()->setFocus();
    // End selects the last entry, at index 2, but the report is 1, the first index holding that
    // text.
    QTest::keyClick(input->unitDropdown()->comboBox(), Qt::Key_End);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, 1) << "the first unit with that abbreviation";
    // A unit that is not in the list leaves chosen unchanged at 1.
    input->chooseUnit(u"g/kg"_s);
    EXPECT_EQ(*chosen, 1) << "no unit has it: nothing reported";
}

// With onTapExtrator set, the nutrient input adds an extractor row. That row has no clear or add
// icon, a tap on it calls the caller back, and the caller then sets the value shown.
TEST_F(InputsTest, NutrientExtractorLineTellsTheCallerOfATap)
{
    int taps = 0;
    TextEditingController text;
    const QStringList unidades{u"mg/dmsup(3)"_s};
    auto* input = place(new InputNutriente({.controller = &text,
                                            .label = u"P"_s,
                                            .onChanged = [](double) {},
                                            .unidade = unidades.at(0),
                                            .unidades = unidades,
                                            .onChangedUnidade = [](qsizetype) {},
                                            .onTapExtrator = [&] { ++taps; }}));
    ASSERT_NE(input->extractorInput(), nullptr);
    // The caption is built from the nutrient's label, here "P".
    EXPECT_EQ(input->extractorInput()->labelLabel()->markup(), u"Extrator de P"_s);
    EXPECT_FALSE(input->extractorInput()->clearButton()->isVisibleTo(input));
    EXPECT_FALSE(input->extractorInput()->addButton()->isVisibleTo(input));

    QTest::mouseClick(input->extractorInput(), Qt::LeftButton, {}, input->extractorInput()->rect().center());
    // Lets the click deliver before counting.
    pumpEvents(20);
    EXPECT_EQ(taps, 1);
    // The caller shows what was chosen in its picker.
    input->setExtrator(u"Resina"_s);
    EXPECT_EQ(input->extractorInput()->valueLabel()->markup(), u"Resina"_s);
}

TEST_F(InputsTest, DateSheetReportsOnlyAChosenValue)
{
    std::optional<QDateTime> reported;
    int calls = 0;
    auto* input = place(new InputDate({.onChanged = [&](const QDateTime& d) {
        reported = d;
        ++calls;
    }}));
    EXPECT_EQ(input->text(), u""_s);

    // No date, the button pressed at once: nothing.
    QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
    auto* sheet = openDialog<DateWheelSheet>();
    ASSERT_NE(sheet, nullptr);
    // The sheet's panel is 300 pixels high and sits flush with the window's bottom edge.
    EXPECT_EQ(sheet->panel()->height(), 300);
    EXPECT_EQ(sheet->panel()->geometry().bottom(), window->height() - 1);
    // With no date set, the wheels start on today.
    EXPECT_EQ(sheet->wheel()->date(), QDate::currentDate());
    QTest::mouseClick(sheet->selectButton(), Qt::LeftButton);
    pumpEvents(20);
    // Select with no date set and the wheels not turned reports nothing and leaves the field
    // empty.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(input->text(), u""_s);

    // With a date: a turn of the day wheel, then the button.
    const QDateTime date(QDate(2024, 3, 5), QTime(14, 30));
    input->setDate(date);
    EXPECT_EQ(input->text(), u"05/03/2024"_s);
    // openSheet returns a task that finishes when the sheet closes; it is awaited after the sheet
    // is answered.
    auto task = input->openSheet();
    sheet = openDialog<DateWheelSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->wheel()->date(), date.date());
    // Down on the day wheel turns 5 into 6, and Up on the month wheel turns March into February,
    // which gives 6 February 2024. The time 14:30 is kept from the field's date.
    QTest::keyClick(sheet->wheel()->dayColumn(), Qt::Key_Down);
    QTest::keyClick(sheet->wheel()->monthColumn(), Qt::Key_Up);
    QTest::mouseClick(sheet->selectButton(), Qt::LeftButton);
    await(std::move(task));
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(*reported, QDateTime(QDate(2024, 2, 6), QTime(14, 30))) << "the time of day stays";

    // The button without a turn reports the date unchanged; dismissal nothing.
    auto again = input->openSheet();
    sheet = openDialog<DateWheelSheet>();
    ASSERT_NE(sheet, nullptr);
    // Rejecting the sheet finishes the task with no report, so calls stays at 1.
    sheet->reject();
    await(std::move(again));
    EXPECT_EQ(calls, 1);
    auto same = input->openSheet();
    sheet = openDialog<DateWheelSheet>();
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->selectButton(), Qt::LeftButton);
    await(std::move(same));
    // Select with the wheels untouched still reports, so a second call arrives carrying the
    // field's own date.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*reported, date);
}

// Shows that a day past the end of the chosen month snaps to that month's last day.
TEST(WheelDatePicker, ADayPastTheMonthsEndBecomesItsLastDay)
{
    TestLocale locale;
    // The year range is 2000 to 2030, so a year wheel index is the year minus 2000.
    WheelDatePicker wheel(QDate(2024, 1, 31), 2000, 2030);
    QDate reported;
    QObject::connect(&wheel, &WheelDatePicker::dateChanged, [&](const QDate& d) { reported = d; });
    // Index 1 is February. Day 31 does not exist in it, and 2024 is a leap year, so the date
    // becomes the 29th.
    wheel.monthColumn()->setCurrentIndex(1);
    EXPECT_EQ(reported, QDate(2024, 2, 29));
    // The day wheel is rebuilt to hold only February's 29 days.
    EXPECT_EQ(wheel.dayColumn()->items().size(), 29);
    // Index 23 is 2023, which is not a leap year, so the 29th now becomes 28 February.
    wheel.yearColumn()->setCurrentIndex(2023 - 2000);
    EXPECT_EQ(reported, QDate(2023, 2, 28));
}

class InputNumberDialogTest : public KitFixture {
protected:
    // Fetches the number dialog that the started task has opened.
    InputNumberDialog* dialog() { return openDialog<InputNumberDialog>(); }
};

TEST_F(InputNumberDialogTest, SavesTheTypedNumberOrNothing)
{
    struct Case {
        QString typed;
        bool integer;
        std::optional<double> answer;
    };
    // An empty or blank field answers nothing. "2,5" and "2.5" both answer 2.5, "2.200" answers
    // 2200, and a whole-number field truncates "12,7" to 12.
    const Case cases[] = {
        {u""_s, false, std::nullopt}, {u"  "_s, false, std::nullopt}, {u"2,5"_s, false, 2.5},
        {u"2.5"_s, false, 2.5},        {u"2.200"_s, false, 2200},      {u"12"_s, true, 12},
        {u"12,7"_s, true, 12}, // a whole number is the one typed, truncated, never 127
    };
    for (const Case& c : cases) {
        std::optional<Qt::InputMethodHints> keyboard;
        if (c.integer)
            keyboard = Qt::ImhDigitsOnly;
        auto task = modalInputNumber(root, u"Peso (g)"_s, u"Bandeja 3"_s, keyboard);
        auto* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->titleLabel()->text(), u"Bandeja 3"_s);
        // No values were passed, so the dialog has no list of added values.
        EXPECT_EQ(d->valuesLabel(), nullptr);
        QTest::keyClicks(d->input()->lineEdit(), c.typed);
        QTest::mouseClick(d->saveButton(), Qt::LeftButton);
        // Save finishes the task, and its optional result is compared with the expected answer.
        EXPECT_EQ(await(std::move(task)), c.answer) << c.typed.toStdString();
    }
}

TEST_F(InputNumberDialogTest, ALoneSeparatorIsNotSavedAsZero)
{
    auto task = modalInputNumber(root, u"pH"_s, u"pH tampão"_s);
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    // The field refuses it while typing...
    QTest::keyClicks(d->input()->lineEdit(), u","_s);
    EXPECT_EQ(d->input()->lineEdit()->text(), u""_s);
    // ...and a text that reaches it otherwise is not saved.
    d->input()->controller()->setText(u","_s);
    QTest::mouseClick(d->saveButton(), Qt::LeftButton);
    pumpEvents(20);
    // Save refused the text: the dialog stays open and marks the underline as an error.
    ASSERT_TRUE(d->isVisible());
    EXPECT_TRUE(d->input()->underline()->isError());
    d->input()->controller()->clear();
    QTest::keyClicks(d->input()->lineEdit(), u"5"_s);
    // The next accepted key clears the error mark.
    EXPECT_FALSE(d->input()->underline()->isError());
    // Return saves, just as the save button does.
    QTest::keyClick(d->input()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(await(std::move(task)), 5.0);

    auto cancelled = modalInputNumber(root, u"pH"_s, u"pH tampão"_s);
    d = openDialog<InputNumberDialog>();
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->input()->lineEdit(), u"7"_s);
    // Cancel answers nothing, even though "7" was typed.
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(await(std::move(cancelled)).has_value());
}

// A value the caller's check refuses is not taken: its message shows under the
// field and the dialog stays open until a value passes.
TEST_F(InputNumberDialogTest, AValueOutsideItsRangeIsRefusedInTheDialog)
{
    // The check returns no message for values from 1 to 1000 and returns the message for any other
    // value.
    const InputNumberCheck check = [](double v) -> std::optional<QString> {
        if (v >= 1 && v <= 1000)
            return std::nullopt;
        return u"Dentes: informe um número inteiro de 1 a 1.000."_s;
    };
    const std::optional<Qt::InputMethodHints> keyboard = Qt::ImhDigitsOnly;
    const QList<double> none;
    const std::optional<QString> subtitle;
    // The values list and subtitle are passed empty only so the check can be given in its
    // position.
    auto task = modalInputNumber(root, u"Dentes"_s, u"Engrenagem Motora"_s, keyboard, none, subtitle, check);
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->errorLabel()->isVisibleTo(d));
    // The sign is kept by the field, so -5 reaches the check and is refused there.
    QTest::keyClicks(d->input()->lineEdit(), u"-5"_s);
    QTest::mouseClick(d->saveButton(), Qt::LeftButton);
    pumpEvents(20);
    ASSERT_TRUE(d->isVisible());
    EXPECT_TRUE(d->errorLabel()->isVisibleTo(d));
    EXPECT_EQ(d->errorLabel()->text(), u"Dentes: informe um número inteiro de 1 a 1.000."_s);
    EXPECT_TRUE(d->input()->underline()->isError());
    // A new edit clears the refusal; a value in range is taken.
    d->input()->lineEdit()->selectAll();
    QTest::keyClicks(d->input()->lineEdit(), u"24"_s);
    EXPECT_FALSE(d->errorLabel()->isVisibleTo(d));
    EXPECT_FALSE(d->input()->underline()->isError());
    QTest::keyClick(d->input()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(await(std::move(task)), 24.0);
}

// Enter in the field does what "Salvar" does, whatever the value: a gear's
// teeth outside their range are named and stay to be corrected, never dropped
// as a cancel; a whole number inside it is taken.
TEST_F(InputNumberDialogTest, EnterDoesWhatSaveDoes)
{
    const QString label = u"Dentes"_s;
    // Refusal messages come from the app's value ranges for teeth.
    const InputNumberCheck check = [label](double v) { return ValueRanges::failure(t(), label, v, Quantity::teeth); };
    // Asserts that 0 is outside the range for teeth, so a failure message exists to compare with.
    const std::optional<QString> range = ValueRanges::failure(t(), label, 0, Quantity::teeth);
    ASSERT_TRUE(range.has_value());
    struct Case {
        QString typed;
        bool stays;
        std::optional<double> answer;
    };
    // 0 and 5000 are refused and keep the dialog open; 24 is taken; an empty field answers
    // nothing, as Save would.
    const Case cases[] = {
        {u"0"_s, true, std::nullopt},
        {u"5000"_s, true, std::nullopt},
        {u"24"_s, false, 24.0},
        {u""_s, false, std::nullopt}, // nothing typed: as "Salvar", nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::optional<Qt::InputMethodHints> keyboard = Qt::ImhDigitsOnly;
        auto task = modalInputNumber(root, label, u"Engrenagem Motora"_s, keyboard, {}, std::nullopt, check);
        auto* d = dialog();
        ASSERT_NE(d, nullptr);
        int cancels = 0;
        // Counts clicks on cancel, to show that Enter never goes to the cancel button.
        QObject::connect(d->cancelButton(), &QPushButton::clicked, d, [&cancels] { ++cancels; });
        QTest::keyClicks(d->input()->lineEdit(), c.typed);
        QTest::keyClick(d->input()->lineEdit(), Qt::Key_Return);
        pumpEvents(20);
        EXPECT_EQ(cancels, 0);
        if (c.stays) {
            ASSERT_TRUE(d->isVisible());
            EXPECT_FALSE(task.isReady());
            EXPECT_TRUE(d->errorLabel()->isVisibleTo(d));
            // The message shown is the one the check gives for the typed value.
            EXPECT_EQ(d->errorLabel()->text(), *ValueRanges::failure(t(), label, c.typed.toDouble(), Quantity::teeth));
            EXPECT_TRUE(d->input()->lineEdit()->hasFocus());
            // The keypad's Enter the same; then corrected, the value is taken.
            QTest::keyClick(d->input()->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
            pumpEvents(20);
            ASSERT_TRUE(d->isVisible());
            d->input()->lineEdit()->selectAll();
            QTest::keyClicks(d->input()->lineEdit(), u"12"_s);
            QTest::keyClick(d->input()->lineEdit(), Qt::Key_Return);
            // Once corrected to 12, which is in range, Return finishes the task with 12.
            EXPECT_EQ(await(std::move(task)), 12.0);
        } else {
            EXPECT_EQ(await(std::move(task)), c.answer);
        }
    }
}

// The field is as wide as its caption resting in it needs, in every language
// and text scale, and never wider than the dialog: a caption longer than the
// dialog is cut at the dialog's edge.
TEST_F(InputNumberDialogTest, TheFieldIsAsWideAsItsCaptionWithinTheDialog)
{
    // The current text scale is saved so it can be restored after the cases change it.
    const double scale = TextScale::current();
    struct Case {
        QString language;
        double scale;
        std::function<QString(const AppLocalizations&)> label;
        bool fits;
    };
    const auto indiceSmp = [](const AppLocalizations& x) { return x.indiceSmp(); };
    const auto phBuffer = [](const AppLocalizations& x) { return x.phBufferLaudo(); };
    const auto dentes = [](const AppLocalizations& x) { return x.plantadeiraDentes(); };
    // Six copies of the caption make a text wider than the dialog. This is the one case where the
    // caption cannot fit.
    const auto tooLong = [](const AppLocalizations& x) { return x.phBufferLaudo().repeated(6); };
    const QList<Case> cases{
        {u"pt"_s, 1.0, indiceSmp, true}, {u"pt"_s, 1.0, phBuffer, true}, {u"pt"_s, 1.4, phBuffer, true},
        {u"pt"_s, 1.4, dentes, true},    {u"en"_s, 1.0, phBuffer, true}, {u"en"_s, 1.4, phBuffer, true},
        {u"es"_s, 1.4, phBuffer, true},  {u"pt"_s, 1.4, tooLong, false},
    };
    for (const Case& c : cases) {
        LocalizationScope::instance().install(window, lookupAppLocalizations(QLocale(c.language)));
        // The scale is set before the dialog opens, so the dialog's fonts use it.
        TextScale::setCurrent(c.scale);
        const QString label = c.label(t());
        SCOPED_TRACE(QString(c.language + u" "_s + QString::number(c.scale) + u" "_s + label).toStdString());
        auto task = modalInputNumber(root, label, t().metodoUsaBuffer());
        auto* d = dialog();
        ASSERT_NE(d, nullptr);
        pumpEvents(20);
        // The caption rests in the empty field once the focus leaves it.
        d->cancelButton()->setFocus();
        pumpEvents(20);
        InputNumber* input = d->input();
        const QRect card = d->panel()->contentsRect();
        // The field's rectangle is mapped into the panel's coordinates, so it can be compared with
        // the panel's contents rectangle.
        const QRect field(input->mapTo(d->panel(), QPoint(0, 0)), input->size());
        EXPECT_TRUE(card.contains(field));
        EXPECT_GE(input->width(), 100);
        // The width the caption needs to be drawn whole.
        const int needed = input->labelLabel()->sizeHint().width();
        if (c.fits)
            EXPECT_GE(input->labelLabel()->width(), needed);
        else
            EXPECT_GE(field.right(), card.right() - 24);
        // Only the cases using the pH buffer caption save a screenshot, named by language and
        // scale.
        if (c.label(t()) == t().phBufferLaudo())
            saveShot(d, u"input_number_caption_%1_%2.png"_s.arg(c.language, QString::number(c.scale)));
        // The dialog is closed and its task awaited before the next case opens another one.
        d->reject();
        await(std::move(task));
    }
    // Puts the text scale back as it was, so later tests see the original scale.
    TextScale::setCurrent(scale);
}

TEST_F(InputNumberDialogTest, ListsTheValuesAddedSoFar)
{
    // Passes two earlier values and a subtitle, so the values list and its caption are shown.
    auto task = modalInputNumber(root, u"Peso"_s, u"Bandeja"_s, std::nullopt, {1200, 12.5}, u"Coleta 2"_s);
    auto* d = dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->valuesLabel(), nullptr);
    // The values are written the Portuguese way: 1200 with a grouping dot and 12.5 with a decimal
    // comma.
    EXPECT_EQ(d->valuesLabel()->text(), u" 1.200   12,5  "_s);
    EXPECT_EQ(d->findChild<QLabel*>(u"inputNumberValuesCaption"_s)->text(), u"Valores adicionados"_s);
    EXPECT_EQ(d->findChild<QLabel*>(u"inputNumberSubtitle"_s)->text(), u"Coleta 2"_s);
    pumpEvents(20);
    // On opening, the dialog puts the keys on its field.
    EXPECT_TRUE(d->input()->lineEdit()->hasFocus());
    d->reject();
    EXPECT_FALSE(await(std::move(task)).has_value());
}
