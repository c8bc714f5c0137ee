/*
 * Drives the app's modal dialogs in the test window and checks the answers they give back. Most
 * tests start an asynchronous modal call on root, fetch the dialog it put up with openDialog, act
 * on it with simulated clicks or keys, then await the call's task. The answer is true for the
 * action button, false for Cancel, and an empty optional when Escape or a click beside the card
 * dismisses it. The Enter test is a table: each case says how to open a dialog, which widget gets
 * Enter, the one button Enter may press and whether the dialog must stay open. modalInfo differs:
 * it returns the dialog itself, so its closing is seen through a QPointer turning null.
 */
#include "common/app_colors.h"
#include "kit/confirm_dialog.h"
#include "kit/modal_confirm_action.h"
#include "kit/modal_info.h"
#include "kit/input_date.h"
#include "kit/modal_date_picker.h"
#include "kit/modal_input_number.h"
#include "kit/modal_select_multi_item.h"
#include "kit/modal_select_one_item.h"
#include "kit/select_multi_item_dialog.h"
#include "kit/select_one_item_dialog.h"
#include "kit/input_number.h"
#include "kit/wheel_date_picker.h"
#include "common/value_range.h"
#include "db/ui/modal_solicitar_senha.h"

#include "kit_fixture.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QSpinBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

using DialogsTest = KitFixture;

TEST_F(DialogsTest, DeleteConfirmationAnswersTrueFalseOrNothing)
{
    // Confirm.
    auto yes = ModalConfirmAction::confirmDelete(root);
    // The confirmDelete task stays pending until the dialog answers. The dialog is fetched only
    // after the call has been made, and a null pointer means no dialog showed.
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Confirmar exclusão"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Tem certeza de que deseja excluir?"_s);
    EXPECT_EQ(dialog->cancelButton()->text(), u"Cancelar"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Excluir"_s);
    EXPECT_TRUE(dialog->isModal());
    // On the desktop the card is at most 450 wide, centred over the window.
    EXPECT_LE(dialog->panel()->width(), 450);
    // The dialog covers the whole window as an overlay while its panel is the narrower card. This
    // is why a click near the overlay's corner lands beside the card in the last step.
    EXPECT_EQ(dialog->geometry().size(), window->size());
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    // Awaiting takes the task by move, so yes is spent after this line.
    EXPECT_EQ(await(std::move(yes)), std::optional<bool>(true));

    // Cancel.
    auto no = ModalConfirmAction::confirmDelete(root, u"Excluir campo"_s, u"O campo será excluído."_s);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Excluir campo"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"O campo será excluído."_s);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // Cancel answers false, not nullopt, so callers can tell an explicit refusal from a dismissal.
    EXPECT_EQ(await(std::move(no)), std::optional<bool>(false));

    // Escape dismisses: nothing.
    auto escaped = ModalConfirmAction::confirmDelete(root);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // Escape answers nullopt rather than false.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(await(std::move(escaped)), std::nullopt);

    // A click beside the card dismisses too.
    auto beside = ModalConfirmAction::confirmDelete(root);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // (5, 5) is near the overlay's top-left corner, away from the centred card, so the click hits
    // the overlay and dismisses.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(await(std::move(beside)), std::nullopt);
}

TEST_F(DialogsTest, EnterDoesNotConfirmADeletionByAccident)
{
    auto answer = ModalConfirmAction::confirmDelete(root);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Return);
    // EXPECT_NE accepts either false or nullopt. The test only forbids Return confirming the
    // deletion; it does not fix how the dialog ends.
    EXPECT_NE(await(std::move(answer)), std::optional<bool>(true));
}

// Enter in a dialog's field, list or calendar never presses a button the focus
// is not on, except the dialog's own action ("Salvar", "Confirmar",
// "Selecionar"): a field that ignores Enter does not hand it to the first
// button of the row ("Cancelar/Sair").
TEST_F(DialogsTest, NoButtonOfADialogTakesEnterBehindItsFieldsBack)
{
    // Keeps every pending modal task alive until the test returns. Each task type is wrapped in a
    // shared_ptr of its own type, so one vector of shared_ptr<void> can own tasks with different
    // result types.
    std::vector<std::shared_ptr<void>> tasks;
    const auto keep = [&tasks](auto task) {
        tasks.push_back(std::make_shared<decltype(task)>(std::move(task)));
    };
    const QList<PickerRow> rows{{u"1"_s, u"Soja"_s, {}, {}}, {u"2"_s, u"Milho"_s, {}, {}}};
    struct Case {
        const char* name;
        std::function<QDialog*()> open;
        // Readies the dialog and answers the widget that gets Enter.
        std::function<QWidget*(QDialog*)> field;
        QString pressed; // the one button Enter may press, or none
        // Whether the dialog must still be visible after Enter and the events that follow it.
        bool staysOpen;
    };
    const QList<Case> cases{
        {"number outside its range", [&] {
             // The check defers to the teeth range. The case expects 5000 to reach Save through
             // Enter and still leave the dialog open, that is, the value is refused.
             const InputNumberCheck check = [](double v) { return ValueRanges::failure(t(), u"Dentes"_s, v, Quantity::teeth); };
             keep(modalInputNumber(root, u"Dentes"_s, u"Engrenagem"_s, Qt::ImhDigitsOnly, {}, std::nullopt, check));
             return openDialog<InputNumberDialog>();
         }, [](QDialog* d) {
             QLineEdit* edit = static_cast<InputNumberDialog*>(d)->input()->lineEdit();
             QTest::keyClicks(edit, u"5000"_s);
             return edit;
         }, u"inputNumberSave"_s, true},
        {"number with a lone minus", [&] {
             keep(modalInputNumber(root, u"pH"_s, u"pH"_s));
             return openDialog<InputNumberDialog>();
         }, [](QDialog* d) {
             QLineEdit* edit = static_cast<InputNumberDialog*>(d)->input()->lineEdit();
             // A lone minus is not yet a number: Enter reaches Save, but the dialog stays open.
             QTest::keyClicks(edit, u"-"_s);
             return edit;
         }, u"inputNumberSave"_s, true},
        {"number in range", [&] {
             keep(modalInputNumber(root, u"pH"_s, u"pH"_s));
             return openDialog<InputNumberDialog>();
         }, [](QDialog* d) {
             QLineEdit* edit = static_cast<InputNumberDialog*>(d)->input()->lineEdit();
             // The decimal is typed with a comma. This is the only number case where Enter both
             // presses Save and closes the dialog.
             QTest::keyClicks(edit, u"6,5"_s);
             return edit;
         }, u"inputNumberSave"_s, false},
        {"several items: a row", [&] {
             keep(selectMultiRows(root, {}, rows, u"Culturas"_s));
             return openDialog<SelectMultiItemDialog>();
         }, [](QDialog* d) {
             auto* multi = static_cast<SelectMultiItemDialog*>(d);
             QListView* list = multi->pickerPanel()->list();
             // Only the current index is set, with no click. Enter on the focused row must press
             // no button and leave the dialog open.
             list->setCurrentIndex(list->model()->index(0, 0));
             return list;
         }, QString(), true},
        {"several items: the search", [&] {
             // Opens with the first row already chosen, so Enter in the search field meets an
             // existing selection.
             keep(selectMultiRows(root, {rows.first()}, rows, u"Culturas"_s));
             return openDialog<SelectMultiItemDialog>();
         }, [](QDialog* d) {
             PickerPanel* panel = static_cast<SelectMultiItemDialog*>(d)->pickerPanel();
             // Search is switched on before typing, so the search field is the widget that
             // receives Enter.
             panel->controller()->setSearch(true);
             QTest::keyClicks(panel->searchField(), u"mi"_s);
             return panel->searchField();
         }, QString(), true},
        {"one item: the search", [&] {
             keep(selectOneRow(root, std::nullopt, rows, u"Culturas"_s, [] () -> QCoro::Task<> { co_return; }, true));
             return openDialog<SelectOneItemDialog>();
         }, [](QDialog* d) {
             PickerPanel* panel = static_cast<SelectOneItemDialog*>(d)->pickerPanel();
             panel->controller()->setSearch(true);
             QTest::keyClicks(panel->searchField(), u"so"_s);
             return panel->searchField();
         }, QString(), true},
        {"calendar: the year", [&] {
             keep(modalDatePicker(root, QDate(2024, 3, 5), QDate(2000, 1, 1), QDate(2030, 12, 31)));
             return openDialog<DatePickerDialog>();
         }, [](QDialog* d) {
             QCalendarWidget* calendar = static_cast<DatePickerDialog*>(d)->calendar();
             // The object names belong to QCalendarWidget's own children. Clicking the year button
             // brings up the year spin box, and Enter there must neither press Select nor close
             // the calendar.
             auto* yearButton = calendar->findChild<QToolButton*>(u"qt_calendar_yearbutton"_s);
             QTest::mouseClick(yearButton, Qt::LeftButton);
             auto* year = calendar->findChild<QSpinBox*>(u"qt_calendar_yearedit"_s);
             return static_cast<QWidget*>(year);
         }, QString(), true},
        {"password", [&] {
             keep(modalSolicitarSenha(root, u"Senha"_s, u"Informe a senha"_s));
             return openDialog<PasswordDialog>();
         }, [](QDialog* d) { return static_cast<QWidget*>(d->findChild<QLineEdit*>(u"passwordField"_s)); },
         u"passwordConfirm"_s, true},
        {"date wheel", [&] {
             // The InputDate is created and shown under root, and its sheet is opened from it. Its
             // change callback does nothing here.
             auto* date = new InputDate({QDateTime(QDate(2024, 3, 5), QTime()), [](const QDateTime&) {}}, root);
             date->show();
             keep(date->openSheet());
             return openDialog<DateWheelSheet>();
         }, [](QDialog* d) { return static_cast<QWidget*>(static_cast<DateWheelSheet*>(d)->wheel()->dayColumn()); },
         u"dateWheelSelect"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A QPointer is used because the dialog may be destroyed by Enter; a null pointer then
        // counts as closed.
        QPointer<QDialog> d = c.open();
        ASSERT_FALSE(d.isNull());
        QWidget* field = c.field(d);
        ASSERT_NE(field, nullptr);
        // Pending events run before focus is set, so Enter goes to a dialog that is already on
        // screen.
        pumpEvents(10);
        field->setFocus();
        QStringList pressed;
        // Every push button records its object name when clicked. The joined list shows exactly
        // which buttons Enter pressed, and an empty list joins to the empty string that a
        // QString() case expects.
        for (QPushButton* button : d->findChildren<QPushButton*>())
            QObject::connect(button, &QPushButton::clicked, [&pressed, button] { pressed << button->objectName(); });
        QTest::keyClick(field, Qt::Key_Return);
        pumpEvents(20);
        // Compared as std::string so a mismatch prints readable names in the test output.
        EXPECT_EQ(pressed.join(u", "_s).toStdString(), c.pressed.toStdString());
        EXPECT_EQ(d && d->isVisible(), c.staysOpen);
        // Rejects any dialog still open, so the next case does not find it in place of its own.
        if (d && d->isVisible())
            d->reject();
        pumpEvents(10);
    }
}

TEST_F(DialogsTest, ConfirmShowsTheDefaultSubtitleOnlyWhenTheGivenOneIsEmpty)
{
    // A null subtitle falls back to the default question text and the default action label
    // "Confirmar".
    auto empty = ModalConfirmAction::confirm(root, QString(), u"Contato"_s);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Contato"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Deseja confirmar a ação?"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Confirmar"_s);
    // The generic confirm card may be up to 500 wide, against 450 for the delete confirmation.
    EXPECT_LE(dialog->panel()->width(), 500);
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(empty)), std::optional<bool>(true));

    auto given = ModalConfirmAction::confirm(root, u"Abrir o WhatsApp?"_s, u"Contato"_s);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Abrir o WhatsApp?"_s);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(await(std::move(given)), std::nullopt);
}

TEST_F(DialogsTest, TheDialogsTextsFollowTheLanguageInForce)
{
    // The English localizations are installed on the window before the dialog opens, so its title
    // and buttons are read from them.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    auto answer = ModalConfirmAction::confirmDelete(root);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Confirm deletion"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Delete"_s);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(answer)), std::optional<bool>(false));
}

TEST_F(DialogsTest, InformationDialogReturnsAtOnceAndClosesWithItsButton)
{
    // modalInfo returns the shown dialog at once instead of a task to await.
    QPointer<QDialog> dialog = modalInfo(root, u"O método SMP usa o índice do laudo."_s, u"Método SMP"_s);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* title = dialog->findChild<QLabel*>(u"infoTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Método SMP"_s);
    // The title colour is applied through the style sheet. It is red by default and is matched by
    // colour name, ignoring case.
    EXPECT_TRUE(title->styleSheet().contains(AppColors::red.name(), Qt::CaseInsensitive));
    auto* close = dialog->findChild<QPushButton*>(u"infoClose"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), u"Fechar"_s);
    QTest::mouseClick(close, Qt::LeftButton);
    // The QPointer is null only after events are pumped, so the check follows pumpEvents.
    pumpEvents();
    EXPECT_TRUE(dialog.isNull());

    // The optional fourth argument replaces the default red of the title.
    QPointer<QDialog> green = modalInfo(root, u"Alterado."_s, u"Sucesso"_s, AppColors::primary);
    EXPECT_TRUE(green->findChild<QLabel*>(u"infoTitle"_s)->styleSheet().contains(AppColors::primary.name(),
                                                                                   Qt::CaseInsensitive));
    QTest::keyClick(green, Qt::Key_Escape);
    pumpEvents();
    EXPECT_TRUE(green.isNull());
}

TEST_F(DialogsTest, ALongInformationScrollsInsideTheWindowWithTheButtonAtItsEnd)
{
    QString message;
    // 200 lines of text make the message far taller than the window.
    for (int i = 0; i < 200; ++i)
        message += u"Linha %1 de uma explicação longa do método.\n"_s.arg(i);
    QPointer<QDialog> dialog = modalInfo(root, message, u"Explicação"_s);
    pumpEvents(20);
    auto* overlay = static_cast<OverlayDialog*>(dialog.data());
    const QRect card = overlay->panel()->geometry();
    // The card keeps at least 8 pixels of window above and below it instead of growing past the
    // window.
    EXPECT_GE(card.top(), 8);
    EXPECT_LE(card.bottom(), window->height() - 8);
    auto* scroll = overlay->panel()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A positive scroll maximum shows the text overflows and scrolls inside the card.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    auto* close = dialog->findChild<QPushButton*>(u"infoClose"_s);
    // Closing the dialog relies on the button being reachable. It sits after the long text inside
    // the scroll area, so it is scrolled into view before the click.
    scroll->ensureWidgetVisible(close);
    QTest::mouseClick(close, Qt::LeftButton);
    pumpEvents();
    EXPECT_TRUE(dialog.isNull());
}
