// "Back" on a form with edits not saved asks before throwing them away; an
// untouched form, a save and a delete never ask.

#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/plantadeira_repository.h"
#include "calibration/ui/calcario_bandeja_controller.h"
#include "calibration/ui/calcario_bandeja_page.h"
#include "calibration/ui/calcario_total_controller.h"
#include "calibration/ui/calcario_total_page.h"
#include "calibration/ui/plantadeira_controller.h"
#include "calibration/ui/plantadeira_page.h"
#include "calibration/ui/step_value_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/proprietario_repository.h"
#include "farm/ui/proprietario_controller.h"
#include "farm/ui/proprietario_page.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/save_button.h"
#include "kit/unsaved_edits.h"

#include "forms/forms_fixture.h"
#include "support/shots.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fixture that adds a screenshot helper to FormsFixture; the tests below use its root, nav,
// window, count, question, openDialog and await members.
class UnsavedEditsTest : public FormsFixture {
protected:
    // Saves a picture of the widget under the given name only when shotsDir() is non-empty;
    // otherwise it returns before pumping events, so normal runs skip the 300 ms wait.
    void shot(const QString& name, QWidget* what)
    {
        if (shotsDir().isEmpty())
            return;
        // Lets pending layout and paint events run first, so the dialog is fully drawn when it is
        // captured.
        pumpEvents(300);
        saveShot(what, name);
    }
};

} // namespace

TEST_F(UnsavedEditsTest, BackOnAFormWithEditsAsksAndAnUntouchedOneCloses)
{
    const CalibracaoCalcarioBandejaApi bandeja = storedTray();
    const PlantadeiraApi plantadeira = storedSeeder();

    // Each case builds a page, makes one edit through its controller, and names the table whose
    // row count must not change.
    struct Case {
        const char* label;
        // Called once per pass, so the untouched pass and the edited pass each get a new page.
        std::function<QWidget*()> page;
        std::function<void(QWidget*)> edit;
        QString table; // whose rows must stay as they were
    };
    const Case cases[] = {
        {"a new owner with a name typed", [] { return new ProprietarioPage; },
         [](QWidget* p) {
             // The text field and the controller's setter both get the same name, so the field and
             // the controller hold matching values.
             auto* c = static_cast<ProprietarioPage*>(p)->controller();
             c->nome.setText(u"Olga"_s);
             c->setNome(u"Olga"_s);
         },
         u"tb_proprietario"_s},
        {"a new tray calibration with a width", [] { return new CalcarioBandejaPage; },
         [](QWidget* p) { static_cast<CalcarioBandejaPage*>(p)->controller()->setLargura(50); },
         u"tb_calibracao_calcario_bandeja"_s},
        {"a stored tray calibration with a mass removed", [&] { return new CalcarioBandejaPage(bandeja); },
         [](QWidget* p) { static_cast<CalcarioBandejaPage*>(p)->controller()->deleteMassa(0); },
         u"tb_calibracao_calcario_bandeja"_s},
        {"a new total collection with a speed", [] { return new CalcarioTotalPage; },
         [](QWidget* p) { static_cast<CalcarioTotalPage*>(p)->controller()->setVelocidade(7.2); },
         u"tb_calibracao_calcario_total"_s},
        {"a stored seeder with a gear removed", [&] { return new PlantadeiraPage(plantadeira); },
         [](QWidget* p) {
             static_cast<PlantadeiraPage*>(p)->controller()->removeEngrenagem(PlantadeiraController::Lado::motora, 18);
         },
         u"tb_plantadeira_motora"_s},
        {"a step value typed", [] { return new StepValuePage(StepValueKind::pressaoAtual, std::nullopt); },
         [](QWidget* p) { static_cast<StepValuePage*>(p)->controller()->setValue(40); }, u"calibracao"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // Counted before either pass, so the final check shows that neither the untouched close
        // nor the discard wrote a row.
        const qint64 rows = count(k.table);

        // Untouched: back closes at once.
        QWidget* page = k.page();
        // The returned task finishes when the page closes; an empty optional means it closed
        // without a result.
        auto task = Nav::push(root, page);
        pumpEvents(20);
        // true means the page closed at once and no question was shown.
        EXPECT_TRUE(nav->back());
        pumpEvents(20);
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(nav->top(), root);
        EXPECT_FALSE(await(std::move(task)).has_value());

        // With edits: back asks; "cancel" keeps the form with its edits.
        page = k.page();
        task = Nav::push(root, page);
        pumpEvents(20);
        k.edit(page);
        // false means back was held: the question opened and the page stayed on top.
        EXPECT_FALSE(nav->back());
        ConfirmDialog* ask = openDialog<ConfirmDialog>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->titleLabel()->text(), t().descartarAlteracoesTitulo());
        EXPECT_EQ(ask->subtitleLabel()->text(), t().descartarAlteracoesSubtitulo());
        EXPECT_EQ(ask->actionButton()->text(), t().botaoDescartar());
        // A second back while the question is open neither closes the page nor opens another
        // dialog.
        EXPECT_FALSE(nav->back()) << "one question at a time";
        ask->cancelButton()->click();
        pumpEvents(20);
        EXPECT_EQ(nav->top(), page);
        // Cancel keeps the edits, so the next back asks again.
        EXPECT_TRUE(UnsavedEdits::holdsEdits(page));

        // "Discard" closes it, and nothing was stored.
        nav->back();
        ask = openDialog<ConfirmDialog>();
        ASSERT_NE(ask, nullptr);
        ask->actionButton()->click();
        pumpEvents(20);
        EXPECT_EQ(nav->top(), root);
        EXPECT_FALSE(await(std::move(task)).has_value());
        // Same count as before, so discarding stored nothing.
        EXPECT_EQ(count(k.table), rows);
    }
}

TEST_F(UnsavedEditsTest, EscapeAndTheArrowAskButASaveOrAnUndoneEditDoesNot)
{
    // Escape on a typed name asks.
    auto* page = new ProprietarioPage;
    auto task = Nav::push(root, page);
    pumpEvents(20);
    // Takes the first QLineEdit under the page and types into it, going through real key events
    // rather than the controller.
    auto* nome = page->findChild<QLineEdit*>();
    ASSERT_NE(nome, nullptr);
    nome->setFocus();
    QTest::keyClicks(nome, u"Olga"_s);
    // Escape with typed text leads to the same question as back.
    QTest::keyClick(nome, Qt::Key_Escape);
    ConfirmDialog* ask = openDialog<ConfirmDialog>();
    ASSERT_NE(ask, nullptr);
    ask->cancelButton()->click();
    pumpEvents(20);

    // The text typed back to what it was counts as untouched: the arrow closes at once.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(nome, Qt::Key_Backspace);
    // Four backspaces delete the four letters of "Olga" and leave the empty starting text. The
    // page then holds no edits, so edits are judged by value, not by whether any key was pressed.
    EXPECT_FALSE(UnsavedEdits::holdsEdits(page));
    // The app bar's arrow is found by its object name, appBarBack.
    auto* arrow = page->findChild<AppBarApp*>()->findChild<QToolButton*>(u"appBarBack"_s);
    ASSERT_NE(arrow, nullptr);
    arrow->click();
    pumpEvents(20);
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(await(std::move(task)).has_value());

    // Saving closes without a question.
    page = new ProprietarioPage;
    task = Nav::push(root, page);
    pumpEvents(20);
    page->controller()->nome.setText(u"Olga"_s);
    page->controller()->setNome(u"Olga"_s);
    // Counted after the edit but before the save, so the +1 check shows exactly one owner row was
    // added.
    const qint64 owners = count(u"tb_proprietario"_s);
    page->findChild<SaveButton*>()->button()->click();
    // Saving finishes the task with a value, unlike the closes above.
    const std::optional<QVariant> saved = await(std::move(task));
    EXPECT_TRUE(saved.has_value());
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(count(u"tb_proprietario"_s), owners + 1);
}

TEST_F(UnsavedEditsTest, TheQuestionInPortugueseAndEnglish)
{
    // Each entry pairs a set of texts with the file name of its screenshot.
    const struct {
        std::shared_ptr<AppLocalizations> texts;
        QString shot;
    } languages[] = {
        {std::make_shared<AppLocalizationsPt>(), u"discard_question_pt.png"_s},
        {std::make_shared<AppLocalizationsEn>(), u"discard_question_en.png"_s},
    };
    for (const auto& language : languages) {
        // Installs this language's texts on the window before the page is created, and the
        // dialog's title and cancel text are then checked against these texts.
        LocalizationScope::instance().install(window, language.texts);
        auto* page = new CalcarioTotalPage;
        auto task = Nav::push(root, page);
        pumpEvents(20);
        page->controller()->setVelocidade(7.2);
        nav->back();
        ConfirmDialog* ask = openDialog<ConfirmDialog>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->titleLabel()->text(), language.texts->descartarAlteracoesTitulo());
        EXPECT_EQ(ask->cancelButton()->text(), language.texts->modalBotaoCancelar());
        // Saves a picture only when a shots directory is set.
        shot(language.shot, ask);
        ask->cancelButton()->click();
        pumpEvents(20);
        // The edit is still held after cancel, so back would ask again; the page is closed with
        // Nav::pop instead, and its task is awaited so each language's page has closed before the
        // next one opens.
        Nav::pop(page);
        (void)await(std::move(task));
    }
}
