/*
 * Tests the sprayer calibration pages end to end through the fixture's window and navigator, with
 * texts in Portuguese unless a test switches language. Each test builds a page, or the history
 * that leads to the others, and pushes it with open. It then drives the page by typing into
 * fields, clicking buttons and emitting tapped. Finally it checks the controllers' fields, the
 * labels, the value each page's task answers when it closes, and the calibracao table. Events must
 * be pumped after each action, because pages answer and lists refresh only once queued work and
 * awaited tasks run.
 */
#include "calibration/calibracao_repository.h"
#include "calibration/ui/calibracao_card.h"
#include "calibration/ui/calibracao_historico_controller.h"
#include "calibration/ui/calibracao_historico_page.h"
#include "calibration/ui/calibracao_passo_passo_controller.h"
#include "calibration/ui/calibracao_passo_passo_page.h"
#include "calibration/ui/calibracao_resultado_page.h"
#include "calibration/ui/coleta_velocidade_controller.h"
#include "calibration/ui/coleta_velocidade_page.h"
#include "calibration/ui/keypad_dialog.h"
#include "calibration/ui/nova_calibracao_controller.h"
#include "calibration/ui/nova_calibracao_page.h"
#include "calibration/ui/selecao_modo_calibracao_page.h"
#include "calibration/ui/step_card.h"
#include "calibration/ui/step_header.h"
#include "calibration/ui/step_results.h"
#include "calibration/ui/step_value_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "kit/action_button.h"
#include "kit/confirm_dialog.h"
#include "kit/input_number.h"
#include "kit/record_list_view.h"
#include "kit/save_button.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"

#include "calibration/sprayer_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Item = NovaCalibracaoController::Item;

namespace {

// Adds only a row counter to the fixture; every test below shares the fixture's temporary database
// and platform.
class SprayerPagesTest : public SprayerFixture {
protected:
    // The answer to the delete question, which must have opened.
    static qint64 rows()
    {
        // COUNT(*) always yields exactly one row, so first() has a map to read the alias n from.
        // Tests compare this count before and after an action to see whether a save or a delete
        // reached the table.
        return SqlService::select(u"SELECT COUNT(*) AS n FROM calibracao"_s).first().value(u"n"_s).toLongLong();
    }
};

// Builds an unsaved calibration with only its mode set; its id stays empty until a repository save
// fills it.
CalibracaoPtr nova(EnumTipoCalibracao tipo)
{
    auto c = std::make_shared<Calibracao>();
    c->tipoCalibracao = tipo;
    return c;
}

} // namespace

// In manual mode there are seven cards: only the first is enabled and none is done. The speed page
// opens with a distance of 50,00. Typing 7,2 km/h derives the time: 7.2 / 3.6 = 2 m/s, and 50 m /
// 2 m/s = 25 s. Saving marks the first card done, unlocks the second and stores the calibration,
// so it gets an id and one row.
TEST_F(SprayerPagesTest, StepListOfANewCalibrationAndTheSpeedStep)
{
    auto* page = new CalibracaoPassoPassoPage(nova(EnumTipoCalibracao::manual));
    auto done = open(page);
    QList<StepCard*> cards = page->cards();
    ASSERT_EQ(cards.size(), 7);
    for (int i = 0; i < cards.size(); ++i) {
        // Steps unlock in order, so only the first card starts enabled.
        EXPECT_EQ(cards[i]->isEnabled(), i == 0) << i;
        EXPECT_FALSE(cards[i]->isDone()) << i;
    }

    emit cards[0]->tapped();
    auto* speed = top<ColetaVelocidadePage>();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->controller()->distancia.text(), u"50,00"_s);
    EXPECT_EQ(speed->controller()->tempo.text(), QString());
    EXPECT_EQ(speed->controller()->velocidade.text(), QString());
    type(speed->velocidadeInput(), u"7,2"_s);
    EXPECT_EQ(speed->controller()->tempo.text(), u"25,00"_s); // 50 m at 7.2 km/h
    speed->saveButton()->button()->click();
    // Lets the speed page close and the step page take its answer before the cards are read again.
    pumpEvents(20);

    cards = page->cards();
    EXPECT_TRUE(cards[0]->isDone());
    EXPECT_EQ(cards[0]->valueLine(), u"7,20 km/h"_s);
    EXPECT_TRUE(cards[1]->isEnabled());
    EXPECT_TRUE(page->controller()->calibracao->id.has_value());
    EXPECT_EQ(rows(), 1);
    shot(u"sprayer_steps_pt.png"_s);
}

// For the band, aplicarValor refuses both 0 and no value: it returns false, writes no row and
// leaves the field unset. Through the page, popping the value page answers nothing. Saving at once
// takes the page's default of 30 m and stores it.
TEST_F(SprayerPagesTest, AStepPageAnsweringZeroOrNothingSavesNothing)
{
    CalibracaoPtr c = nova(EnumTipoCalibracao::manual);
    c->velocidade = std::make_shared<Velocidade>();
    auto* page = new CalibracaoPassoPassoPage(c);
    auto done = open(page);
    CalibracaoPasoPassoController* controller = page->controller();
    EXPECT_FALSE(controller->aplicarValor(page, StepValueKind::faixaAplicacao, 0.0));
    EXPECT_FALSE(controller->aplicarValor(page, StepValueKind::faixaAplicacao, std::nullopt));
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(c->faixaAplicacao.has_value());

    // Through the page: the close icon answers nothing.
    emit page->cards()[1]->tapped();
    auto* band = top<StepValuePage>();
    ASSERT_NE(band, nullptr);
    // Closing by pop answers nothing, so the step page has no value to store.
    Nav::pop(band);
    pumpEvents(20);
    EXPECT_EQ(rows(), 0);

    // Salvar at once keeps the default 30 m and saves.
    emit page->cards()[1]->tapped();
    band = top<StepValuePage>();
    ASSERT_NE(band, nullptr);
    band->saveButton()->button()->click();
    pumpEvents(20);
    EXPECT_EQ(c->faixaAplicacao, 30.0);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(page->cards()[1]->valueLine(), u"30,00 m"_s);
}

// The calibration is saved and then read back by id, so the page gets a stored record. Its band
// card is enabled even though no speed was given. Automatic mode has eight cards, with the
// flowmeter constant at index 5 and the nozzle collection at index 6.
TEST_F(SprayerPagesTest, AStoredCalibrationAlwaysEnablesTheBand)
{
    CalibracaoPtr c = nova(EnumTipoCalibracao::automatico);
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    CalibracaoPtr stored = CalibracaoRepository().getById(*c->id);
    ASSERT_TRUE(stored);
    auto* page = new CalibracaoPassoPassoPage(stored);
    auto done = open(page);
    const QList<StepCard*> cards = page->cards();
    // One card more than the seven of manual mode.
    ASSERT_EQ(cards.size(), 8);
    EXPECT_TRUE(cards[1]->isEnabled());
    EXPECT_EQ(cards[5]->title(), t().calibracaoPassoConstanteFluxometro());
    EXPECT_EQ(cards[6]->title(), t().calibracaoPassoColetaBicos());
}

// Each value kind opens with its default text and header. Band, spacing and desired flow have
// defaults of 30, 50 and 100. Pressure and constant start empty, with a prompt header and Salvar
// disabled. Typing 0 enables Salvar, but saving shows the reason in a snack and leaves the page
// open. -5 is refused the same way. Erasing the field brings the prompt back and disables Salvar
// again.
TEST_F(SprayerPagesTest, ValuePagesOpenWithTheirDefaultsAndSayWhyAValueCannotBeTaken)
{
    struct Case {
        StepValueKind kind;
        QString input;
        QString header;
        bool prompt;
        bool enabled;
        QString zero; // what Salvar says of a typed 0
    };
    const Case cases[] = {
        {StepValueKind::faixaAplicacao, u"30,00"_s, u"30,00 m"_s, false, true,
         u"Faixa de aplicação (m) não pode ser 0: o cálculo divide por este valor."_s},
        {StepValueKind::espacamento, u"50,00"_s, u"50,00 cm"_s, false, true,
         u"Espaçamento entre bicos não pode ser 0: o cálculo divide por este valor."_s},
        {StepValueKind::vazaoDesejada, u"100,00"_s, u"100,00 L/ha"_s, false, true,
         u"Vazão Desejada: informe um valor acima de 0 e até 100.000 L/ha."_s},
        {StepValueKind::pressaoAtual, QString(), u"Digite o valor"_s, true, false,
         u"Pressão Atual: informe um valor acima de 0 e até 1.000 psi."_s},
        {StepValueKind::constante, QString(), u"Digite o valor"_s, true, false,
         u"Constante fluxometro: informe um valor acima de 0 e até 1.000.000."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto* page = new StepValuePage(c.kind, std::nullopt);
        auto done = open(page);
        EXPECT_EQ(page->controller()->texto.text(), c.input);
        EXPECT_EQ(page->header()->text(), c.header);
        EXPECT_EQ(page->header()->isPrompt(), c.prompt);
        EXPECT_EQ(page->saveButton()->button()->isEnabled(), c.enabled);
        // 0 is not greyed away in silence: Salvar says why it cannot be taken.
        type(page->input(), u"0"_s);
        EXPECT_TRUE(page->saveButton()->button()->isEnabled());
        EXPECT_FALSE(page->header()->isPrompt());
        page->saveButton()->button()->click();
        pumpEvents(10);
        // The task is still pending, so the page refused the value and stays on the stack.
        EXPECT_FALSE(done.isReady());
        EXPECT_EQ(snack(), c.zero);
        if (c.kind == StepValueKind::espacamento)
            shot(u"sprayer_value_zero_pt.png"_s);
        type(page->input(), u"-5"_s);
        page->saveButton()->button()->click();
        pumpEvents(10);
        EXPECT_FALSE(done.isReady()) << "a negative value is refused too";
        type(page->input(), QString());
        EXPECT_FALSE(page->saveButton()->button()->isEnabled());
        EXPECT_TRUE(page->header()->isPrompt());
        Nav::pop(page);
        pumpEvents(10);
        // Popping resolves the task, so each case ends with its page closed before the next one
        // opens.
        EXPECT_TRUE(done.isReady());
    }

    // A valid pressure closes the page: typing 40 shows "40 psi" in the header, and saving answers
    // 40 as a double.
    auto* pressure = new StepValuePage(StepValueKind::pressaoAtual, std::nullopt);
    auto answer = open(pressure);
    type(pressure->input(), u"40"_s);
    EXPECT_EQ(pressure->header()->text(), u"40 psi"_s);
    pressure->saveButton()->button()->click();
    pumpEvents(10);
    ASSERT_TRUE(answer.isReady());
    // The task is already ready, so await returns its answer at once.
    const std::optional<QVariant> value = await(std::move(answer));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->toDouble(), 40.0);
}

// The page opens with inversa chosen, and tapping the direta row switches the type. The type alone
// leaves Salvar disabled. After 2,5 is typed, saving answers a ConstanteEscolha that carries both
// the number and the type chosen by the tap.
TEST_F(SprayerPagesTest, TheConstantPageAnswersTheConstantWithTheChosenType)
{
    auto* page = new StepValuePage(StepValueKind::constante, std::nullopt, EnumTipoPorporcionalConstante::inversa);
    auto answer = open(page);
    emit static_cast<TapTarget*>(page->diretaRow())->tapped();
    EXPECT_FALSE(page->saveButton()->button()->isEnabled()); // a type alone cannot be saved
    type(page->input(), u"2,5"_s);
    EXPECT_EQ(page->header()->text(), u"2,5"_s);
    page->saveButton()->button()->click();
    pumpEvents(10);
    ASSERT_TRUE(answer.isReady());
    const std::optional<QVariant> value = await(std::move(answer));
    ASSERT_TRUE(value);
    const auto escolha = value->value<ConstanteEscolha>();
    EXPECT_EQ(escolha.constante, 2.5);
    EXPECT_EQ(escolha.tipo, EnumTipoPorporcionalConstante::direta);
}

// The page writes into the record it was given as the fields change. With the default 50 m, 18 s
// gives 50 / 18 × 3.6 = 10 km/h. Erasing the distance sets it to 0 but leaves the speed at 10, so
// no recomputation happens from an empty distance. Going back answers nothing, yet the record
// keeps its time of 18.
TEST_F(SprayerPagesTest, TheSpeedPageEditsTheRecordItWasGiven)
{
    auto record = std::make_shared<Velocidade>();
    auto* page = new ColetaVelocidadePage(record);
    auto answer = open(page);
    type(page->tempoInput(), u"18"_s);
    EXPECT_EQ(page->controller()->velocidade.text(), u"10,00"_s);
    EXPECT_EQ(record->velocidade, 10.0);
    type(page->distanciaInput(), QString());
    EXPECT_EQ(record->distancia, 0.0);
    EXPECT_EQ(page->controller()->velocidade.text(), u"10,00"_s); // nothing recomputed
    shot(u"sprayer_speed_pt.png"_s);
    Nav::pop(page); // back: nothing answered, the edits stay in the record
    pumpEvents(10);
    ASSERT_TRUE(answer.isReady());
    EXPECT_FALSE(await(std::move(answer)).has_value());
    EXPECT_EQ(record->tempo, 18.0);
}

// Return in the time field closes the page as Salvar does. It answers the very record pointer it
// was given, whose speed is already 10 km/h (50 m in 18 s).
TEST_F(SprayerPagesTest, EnterConfirmsTheSpeedPageAsItsSaveButtonDoes)
{
    auto record = std::make_shared<Velocidade>();
    auto* page = new ColetaVelocidadePage(record);
    auto answer = open(page);
    type(page->tempoInput(), u"18"_s);
    QTest::keyClick(page->tempoInput()->lineEdit(), Qt::Key_Return);
    pumpEvents(10);
    ASSERT_TRUE(answer.isReady());
    const std::optional<QVariant> value = await(std::move(answer));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->value<VelocidadePtr>(), record);
    EXPECT_EQ(record->velocidade, 10.0);
}

// Confirming a prefill of 50 answers 50. Keys 1 , , 5 show 1,5, so the second comma is ignored,
// and back still answers 1.5. C clears a prefill of 3.05 to 0, and back then answers nothing.
// Backspace on an empty display stays at 0, and ok answers nothing. The dialog cannot be dismissed
// from outside.
TEST_F(SprayerPagesTest, KeypadAnswersTheTypedTextHoweverItCloses)
{
    struct Case {
        const char* label;
        std::optional<double> prefill;
        QStringList keys;
        bool back;
        std::optional<double> result;
        QString shown;
    };
    const Case cases[] = {
        {"prefill confirmed", 50.0, {}, false, 50.0, u"50"_s},
        {"typed then back", std::nullopt, {u"1"_s, u","_s, u","_s, u"5"_s}, true, 1.5, u"1,5"_s},
        {"clean then back", 3.05, {u"C"_s}, true, std::nullopt, u"0"_s},
        {"backspace on empty", std::nullopt, {u"⌫"_s}, false, std::nullopt, u"0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto task = KeypadDialog::ask(root, c.prefill, u"Vazão desejada"_s, u"L/ha"_s);
        KeypadDialog* dialog = openDialog<KeypadDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->dismissible());
        for (const QString& k : c.keys)
            dialog->key(k)->click();
        // The display's text wraps the value between > and <, so matching the delimiters keeps "0"
        // from being found inside another number such as "50".
        EXPECT_TRUE(dialog->display()->text().contains(u">"_s + c.shown + u"<"_s)) << dialog->display()->text().toStdString();
        if (c.keys.isEmpty() && c.label == std::string_view("prefill confirmed"))
            shot(u"sprayer_keypad_pt.png"_s, dialog);
        (c.back ? dialog->backButton() : dialog->key(u"ok"_s))->click();
        pumpEvents(10);
        ASSERT_TRUE(task.isReady());
        EXPECT_EQ(await(std::move(task)), c.result);
    }
}

// The history starts empty, and its floating button opens the mode choice with its cards hidden
// until revealCards. Choosing manual and leaving before any value stores nothing, and going back
// from the mode choice returns to the history. An automatic calibration given a time of 25 s is
// saved. Once its step page closes, the history shows a single card with the mode label and a
// last-change line.
TEST_F(SprayerPagesTest, FromTheHistoryAnAutomaticCalibrationWithASpeedIsListedFirst)
{
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    EXPECT_EQ(history->list()->cardCount(), 0);

    // Leaving a new calibration before any value adds nothing.
    qobject_cast<QAbstractButton*>(history->floatingActionButton())->click();
    auto* modo = top<SelecaoModoCalibracaoPage>();
    ASSERT_NE(modo, nullptr);
    EXPECT_FALSE(modo->cardsShown());
    modo->revealCards();
    shot(u"sprayer_mode_pt.png"_s);
    emit modo->findChild<TapTarget*>(u"modoManual"_s)->tapped();
    auto* steps = top<CalibracaoPassoPassoPage>();
    ASSERT_NE(steps, nullptr);
    Nav::pop(steps);
    pumpEvents(20);
    EXPECT_EQ(rows(), 0);

    // Back from the mode choice: nothing.
    qobject_cast<QAbstractButton*>(history->floatingActionButton())->click();
    modo = top<SelecaoModoCalibracaoPage>();
    ASSERT_NE(modo, nullptr);
    Nav::pop(modo);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);

    // Automatic, then a speed.
    qobject_cast<QAbstractButton*>(history->floatingActionButton())->click();
    modo = top<SelecaoModoCalibracaoPage>();
    ASSERT_NE(modo, nullptr);
    modo->revealCards();
    emit modo->findChild<TapTarget*>(u"modoAutomatico"_s)->tapped();
    steps = top<CalibracaoPassoPassoPage>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->cards().size(), 8);
    emit steps->cards()[0]->tapped();
    auto* speed = top<ColetaVelocidadePage>();
    ASSERT_NE(speed, nullptr);
    // 25 s over the default 50 m gives 2 m/s, that is 7.2 km/h, enough to save the calibration.
    type(speed->tempoInput(), u"25"_s);
    speed->saveButton()->button()->click();
    pumpEvents(20);
    Nav::pop(steps);
    pumpEvents(20);

    ASSERT_EQ(history->list()->cardCount(), 1);
    const QStringList card = history->list()->card(0).texts();
    ASSERT_EQ(card.size(), 2);
    EXPECT_EQ(card[0], u"Automático"_s);
    EXPECT_TRUE(card[1].startsWith(u"Last change: "_s));
    shot(u"sprayer_history_pt.png"_s);
}

// The quick mode opens the quick form over a new, unsaved calibration, whose desired flow shows
// the placeholder "_ L/ha". Replacing ask with a coroutine that answers 120 means no keypad opens.
// Calcular then stores the calibration and goes back to the history. The row has a NULL mode and a
// flow of 120, and its card reads Rápido.
TEST_F(SprayerPagesTest, TheQuickModeOfTheChoiceOpensTheQuickFormForANewCalibration)
{
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    qobject_cast<QAbstractButton*>(history->floatingActionButton())->click();
    auto* modo = top<SelecaoModoCalibracaoPage>();
    ASSERT_NE(modo, nullptr);
    modo->revealCards();
    auto* rapido = modo->findChild<TapTarget*>(u"modoRapido"_s);
    ASSERT_NE(rapido, nullptr);
    EXPECT_TRUE(rapido->isVisible());
    emit rapido->tapped();
    auto* form = top<NovaCalibracaoPage>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->controller()->calibracao->id.has_value());
    EXPECT_EQ(form->controller()->valueText(Item::vazaoDesejada, t()), u"_ L/ha"_s);

    form->controller()->ask = [](QWidget*, std::optional<double>, QString, QString) -> QCoro::Task<std::optional<double>> {
        co_return 120.0;
    };
    // setItem awaits the replaced ask; pumping events lets it store 120 before Calcular is
    // pressed.
    auto asked = form->controller()->setItem(form, Item::vazaoDesejada);
    pumpEvents(10);
    form->calcularButton()->button()->click();
    pumpEvents(20);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);
    EXPECT_EQ(rows(), 1);
    // Stored without a mode, as quick calibrations are, and listed as one.
    const QVariantMap row = SqlService::select(u"SELECT tipoCalibracao, vazaoDesejada FROM calibracao"_s).first();
    EXPECT_TRUE(row.value(u"tipoCalibracao"_s).isNull());
    EXPECT_EQ(row.value(u"vazaoDesejada"_s).toDouble(), 120.0);
    ASSERT_EQ(history->list()->cardCount(), 1);
    EXPECT_EQ(history->list()->card(0).texts().value(0), u"Rápido"_s);
}

// A row holding only a uuid and its dates, with no mode, is listed as Rápido. Its change date is
// shown as day/month/year and hour:minute, without seconds. Tapping it opens the quick result
// page. Confirming the delete there removes the row and returns to an empty history.
TEST_F(SprayerPagesTest, ARowWithoutModeOpensTheQuickResultWhereItIsDeleted)
{
    SqlService::select(u"INSERT INTO calibracao (uuid, dataCriacao, dataAlteracao) VALUES "
                       "('6c3bbf62-1a0e-4f7e-9b8e-3f1b2c3d4e5f', '2025-03-14T09:26:53.589', '2025-03-14T09:26:53.589')"_s);
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    ASSERT_EQ(history->list()->cardCount(), 1);
    EXPECT_EQ(history->list()->card(0).texts(), (QStringList{u"Rápido"_s, u"Last change: 14/03/2025 09:26"_s}));
    history->list()->tap(0);
    auto* quick = top<CalibracaoResultadoPage>();
    ASSERT_NE(quick, nullptr);
    quick->deleteButton()->click();
    answerDelete(true);
    pumpEvents(20);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(history->list()->cardCount(), 0);
}

// A calibration with one collection of two readings is saved alongside a second calibration.
TEST_F(SprayerPagesTest, TheHistoryOpensACalibrationReadWholeAsStoredNow)
{
    // Listed without collections, opened with them: the step page shows the readings.
    CalibracaoPtr c = nova(EnumTipoCalibracao::manual);
    auto coleta = std::make_shared<Coleta>();
    coleta->valores = {std::make_shared<ValorColeta>(1, 700, 60), std::make_shared<ValorColeta>(2, 720, 60)};
    c->coletas.append(coleta);
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    CalibracaoPtr gone = nova(EnumTipoCalibracao::manual);
    ASSERT_TRUE(CalibracaoRepository().save(*gone));
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    ASSERT_EQ(history->list()->cardCount(), 2);
    // The test does not fix the list order, so it finds which card shows c from the controller's
    // calibracoes.
    const int shownFirst = history->controller()->calibracoes.first()->id == c->id ? 0 : 1;
    history->list()->tap(shownFirst);
    auto* steps = top<CalibracaoPassoPassoPage>();
    ASSERT_NE(steps, nullptr);
    const CalibracaoPtr opened = steps->controller()->calibracao;
    EXPECT_EQ(opened->id, c->id);
    ASSERT_EQ(opened->coletas.size(), 1);
    ASSERT_EQ(opened->coletas.first()->valores.size(), 2);
    // The second constructor argument is the reading's quantidade, so the second reading must come
    // back as 720.
    EXPECT_EQ(opened->coletas.first()->valores[1]->quantidade, 720);
    Nav::pop(steps);
    pumpEvents(20);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);

    // Deleted meanwhile: nothing opens and the list is read again.
    SqlService::execute(u"DELETE FROM calibracao WHERE id = ?"_s, {*gone->id});
    history->list()->tap(1 - shownFirst);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);
    EXPECT_EQ(history->list()->cardCount(), 1);

    // A read that fails says so and opens nothing.
    SqlService::select(u"ALTER TABLE valor_coleta RENAME TO valor_coleta_fora"_s);
    history->list()->tap(0);
    EXPECT_EQ(top<CalibracaoHistoricoPage>(), history);
    EXPECT_EQ(snack(), t().calibracaoHistoricoErroCarregar());
    SqlService::select(u"ALTER TABLE valor_coleta_fora RENAME TO valor_coleta"_s);
}

// onTapDelete is started directly, without the card menu. The same id is used twice: answering no
// keeps the row and the card, and answering yes removes both.
TEST_F(SprayerPagesTest, TheCardMenuAsksBeforeDeleting)
{
    CalibracaoPtr c = nova(EnumTipoCalibracao::manual);
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    ASSERT_EQ(history->list()->cardCount(), 1);
    for (const bool yes : {false, true}) {
        // Async::start runs the coroutine without awaiting it; it stays suspended on the confirm
        // question until answerDelete answers.
        Async::start(history->controller()->onTapDelete(history, c->id));
        answerDelete(yes);
        EXPECT_EQ(rows(), yes ? 0 : 1);
        EXPECT_EQ(history->list()->cardCount(), yes ? 0 : 1);
    }
}

TEST_F(SprayerPagesTest, FailuresShowAMessageAndKeepWhatIsShown)
{
    CalibracaoPtr c = nova(EnumTipoCalibracao::manual);
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    auto* history = new CalibracaoHistoricoPage;
    auto done = open(history);
    ASSERT_EQ(history->list()->cardCount(), 1);
    // A temporary trigger aborts any delete, so the confirmed delete fails. The card stays, and
    // the delete error is shown.
    SqlService::select(u"CREATE TEMP TRIGGER no_delete BEFORE DELETE ON calibracao BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    Async::start(history->controller()->onTapDelete(history, c->id));
    answerDelete(true);
    EXPECT_EQ(history->list()->cardCount(), 1);
    ASSERT_NE(SnackBarApp::current(window), nullptr);
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().calibracaoHistoricoErroExcluir());

    SqlService::select(u"DROP TRIGGER no_delete"_s);
    SqlService::select(u"ALTER TABLE calibracao RENAME TO calibracao_fora"_s);
    // With the table renamed the reload fails. loading is still cleared, the card shown before is
    // kept, and the load error replaces the message.
    history->controller()->getCalibracoes(history);
    EXPECT_FALSE(history->controller()->loading);
    EXPECT_EQ(history->list()->cardCount(), 1);
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().calibracaoHistoricoErroCarregar());

    // A save that fails on the step page keeps the value in memory.
    auto steps = std::make_shared<Calibracao>();
    steps->tipoCalibracao = EnumTipoCalibracao::manual;
    steps->velocidade = std::make_shared<Velocidade>();
    CalibracaoPasoPassoController controller;
    controller.initController(steps);
    // Returns true because the value is taken into memory even though the save fails. The id stays
    // empty, and the save error is shown.
    EXPECT_TRUE(controller.aplicarValor(history, StepValueKind::faixaAplicacao, 18.0));
    EXPECT_EQ(steps->faixaAplicacao, 18.0);
    EXPECT_FALSE(steps->id.has_value());
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().calibracaoErroSalvar());
    SqlService::select(u"ALTER TABLE calibracao_fora RENAME TO calibracao"_s);
}

// ask is replaced by a coroutine that answers whatever answer holds when it runs, and each case
// sets answer first. Values are shown with two decimals and their unit. An empty answer clears
// pressure back to "_ psi". volumeColetado asks nothing and shows no text. Calcular then stores
// one calibration.
TEST_F(SprayerPagesTest, QuickFormStoresWhatTheKeypadAnswers)
{
    auto* form = new NovaCalibracaoPage;
    auto done = open(form);
    NovaCalibracaoController* controller = form->controller();
    ASSERT_TRUE(controller->calibracao->velocidade); // a new record gets its speed record too
    std::optional<double> answer;
    controller->ask = [&answer](QWidget*, std::optional<double>, QString, QString) -> QCoro::Task<std::optional<double>> {
        co_return answer;
    };
    const AppLocalizations& texts = t();
    struct Case {
        Item item;
        std::optional<double> typed;
        QString shown;
    };
    const Case cases[] = {
        {Item::vazaoDesejada, 120.0, u"120,00 L/ha"_s},
        {Item::velocidade, 6.0, u"6,00 km/h"_s},
        {Item::espacamento, 50.0, u"50,00 cm"_s},
        {Item::pressaoAtual, 40.0, u"40,00 psi"_s},
        {Item::tempoColeta, 30.0, u"30,00 s"_s},
        {Item::pressaoAtual, std::nullopt, u"_ psi"_s}, // an empty keypad clears the field
        {Item::volumeColetado, 5.0, QString()},        // asks nothing, stores nothing
    };
    for (const Case& c : cases) {
        answer = c.typed;
        // await drives setItem to completion, so valueText reads the stored value.
        await(controller->setItem(form, c.item));
        EXPECT_EQ(controller->valueText(c.item, texts), c.shown) << int(c.item);
    }
    shot(u"sprayer_quick_form_pt.png"_s);
    form->calcularButton()->button()->click();
    pumpEvents(10);
    ASSERT_TRUE(done.isReady());
    const auto stored = CalibracaoRepository().getCalibracoes();
    ASSERT_EQ(stored.size(), 1);
    // The row's mode column is NULL, and reading it back gives rapido.
    EXPECT_EQ(stored.first()->tipoCalibracao, EnumTipoCalibracao::rapido); // stored without a mode
    EXPECT_EQ(stored.first()->vazaoDesejada, 120.0);
    EXPECT_FALSE(stored.first()->pressaoAtual.has_value());
    // Speed and collection time are both kept in the calibration's speed record.
    EXPECT_EQ(stored.first()->velocidade->velocidade, 6.0);
    EXPECT_EQ(stored.first()->velocidade->tempo, 30.0);
    EXPECT_TRUE(SqlService::select(u"SELECT tipoCalibracao FROM calibracao"_s).first().value(u"tipoCalibracao"_s).isNull());
}

// Runs only when a shots folder is set. It switches to English and saves an automatic calibration
// with a speed of 7.2, a band of 18 and a spacing of 50. It pushes each page in turn, taking a
// picture of each, and ends with the keypad over the form, prefilled with 10.5. The keypad is
// pictured as its own window.
TEST_F(SprayerPagesTest, ScreensInEnglish)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    english();
    CalibracaoPtr c = nova(EnumTipoCalibracao::automatico);
    c->velocidade = std::make_shared<Velocidade>();
    c->velocidade->velocidade = 7.2;
    c->faixaAplicacao = 18;
    c->espacamento = 50;
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    auto* history = new CalibracaoHistoricoPage;
    auto h = open(history);
    shot(u"sprayer_history_en.png"_s);
    auto* steps = new CalibracaoPassoPassoPage(c);
    auto s = open(steps);
    shot(u"sprayer_steps_en.png"_s);
    auto* modo = new SelecaoModoCalibracaoPage;
    auto m = open(modo);
    modo->revealCards();
    shot(u"sprayer_mode_en.png"_s);
    auto* value = new StepValuePage(StepValueKind::constante, 2.5, EnumTipoPorporcionalConstante::direta);
    auto v = open(value);
    shot(u"sprayer_constant_en.png"_s);
    auto* speed = new ColetaVelocidadePage(c->velocidade);
    auto sp = open(speed);
    shot(u"sprayer_speed_en.png"_s);
    auto* form = new NovaCalibracaoPage(c);
    auto f = open(form);
    shot(u"sprayer_quick_form_en.png"_s);
    auto task = KeypadDialog::ask(form, 10.5, u"Desired flow"_s, u"L/ha"_s);
    KeypadDialog* keypad = openDialog<KeypadDialog>();
    ASSERT_NE(keypad, nullptr);
    shot(u"sprayer_keypad_en.png"_s, keypad);
}
