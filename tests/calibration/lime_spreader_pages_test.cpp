/*
 * Drives the lime calibration pages through a kit fixture backed by a fresh temporary database.
 * Each test pushes a page with Nav::push and sets values through its controller or its widgets. It
 * then reads back labels, snack-bar messages, history cards and row counts. A successful save pops
 * the page, and the task returned on opening resolves with true. Pictures of pages and dialogs are
 * saved only when a shots directory is configured; otherwise shot returns at once.
 */
#include "calibration/calibracao_calcario_bandeja_repository.h"
#include "calibration/calibracao_calcario_total_repository.h"
#include "calibration/ui/calcario_bandeja_controller.h"
#include "calibration/ui/calcario_bandeja_page.h"
#include "calibration/ui/calcario_total_controller.h"
#include "calibration/ui/calcario_total_page.h"
#include "calibration/ui/historico_calcario_controllers.h"
#include "calibration/ui/historico_calcario_pages.h"
#include "calibration/ui/lime_spreader_drawing.h"
#include "calibration/ui/lime_spreader_history_card.h"
#include "calibration/ui/modal_select_tipo_regulagem_calcario.h"
#include "calibration/ui/vertical_chart.h"
#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/input_field.h"
#include "kit/input_number.h"
#include "kit/modal_input_number.h"
#include "kit/record_list_view.h"
#include "kit/tap_target.h"
#include "kit/save_button.h"
#include "kit/snack_bar_app.h"
#include "shell/ui/feature_destinations.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class LimeSpreaderPagesTest : public KitFixture {
protected:
    // The temporary database opens before the kit fixture's own set-up, and tests expect its
    // tables to start empty.
    void SetUp() override
    {
        temp.open();
        KitFixture::SetUp();
    }
    // Installs the English strings for this window; the other tests read Portuguese text.
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }

    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        // The returned task resolves once the page leaves the stack, carrying the value it leaves
        // with (true after a save). Events are pumped first so the page is on screen before the
        // test touches it.
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    QString snack() const
    {
        SnackMessage* m = SnackBarApp::current(window);
        // Empty when no snack bar is showing.
        return m ? m->text() : QString();
    }
    // Types each mass into the dialog that asks for it, then cancels.
    void weigh(CalcarioBandejaPage* page, const QList<QString>& masses)
    {
        // Each saved mass opens a fresh dialog for the next one, so after the last mass one more
        // dialog is waiting and must be cancelled to end the chain. A failing ASSERT here returns
        // from this helper only, and the caller carries on.
        page->findChild<QToolButton*>(u"calcarioBandejaAdicionarMassa"_s)->click();
        for (const QString& mass : masses) {
            InputNumberDialog* d = openDialog<InputNumberDialog>();
            ASSERT_NE(d, nullptr);
            QTest::keyClicks(d->input()->lineEdit(), mass);
            QTest::mouseClick(d->saveButton(), Qt::LeftButton);
            // Waits for the dialog to close before looking for the next one.
            waitUntil([&] { return !d->isVisible(); });
            pumpEvents(10);
        }
        InputNumberDialog* last = openDialog<InputNumberDialog>();
        ASSERT_NE(last, nullptr);
        QTest::mouseClick(last->cancelButton(), Qt::LeftButton);
        pumpEvents(20);
    }
    // The page's own save button (the cards without one keep theirs hidden).
    static SaveButton* saveButton(QWidget* page)
    {
        // Hidden save buttons are skipped, so nullptr means the page offers no save yet.
        for (SaveButton* b : page->findChildren<SaveButton*>())
            if (b->isVisibleTo(page))
                return b;
        return nullptr;
    }
    static QString labelText(QWidget* page, const QString& name)
    {
        auto* label = page->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    static void fillTray(CalcarioBandejaController* c, double width, double length, double speed, double dose)
    {
        c->setLargura(width);
        c->setComprimento(length);
        c->setVelocidade(speed);
        c->setDosagem(dose);
    }
    // A picture of the page's top and, scrolled down, of its foot.
    void shot(const QString& name)
    {
        if (shotsDir().isEmpty())
            return;
        // Waits for the navigation fade to end, then lets the page settle before the first
        // picture.
        waitUntil([this] { return !nav->isFading(); });
        pumpEvents(80);
        saveShot(window, name);
        // Only pages with a scrolling form get the second picture, which is scrolled to the bottom
        // and named with a foot_ prefix.
        if (auto* scroll = nav->top()->findChild<QScrollArea*>(u"formScroll"_s)) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            pumpEvents(30);
            saveShot(window, u"foot_"_s + name);
        }
    }

    TempDatabase temp;
};

qint64 rows(const QString& table)
{
    // Counts the rows of a table in the test database, where each test starts at 0.
    return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table).first().value(u"n"_s).toLongLong();
}

TEST_F(LimeSpreaderPagesTest, TrayPageCollectsMassesCalculatesAndSaves)
{
    auto* page = new CalcarioBandejaPage;
    auto task = open(page);
    CalcarioBandejaController* c = page->controller();
    fillTray(c, 50, 50, 8, 4000);
    // The drawing shows the tray width set above.
    EXPECT_EQ(page->findChild<LimeSpreaderDrawing*>()->leftLabel(), u"50 cm"_s);
    EXPECT_EQ(page->weighingList(), nullptr) << "no weighing list before the first mass";

    weigh(page, {u"100"_s, u"120"_s, u"110"_s});
    EXPECT_EQ(c->calibracao.pesos, (QList<double>{100, 120, 110}));
    ASSERT_NE(page->weighingList(), nullptr);
    EXPECT_EQ(page->weighingList()->count(), 3);
    EXPECT_EQ(page->findChildren<VerticalChart*>().size(), 3);
    // Masses alone do not offer saving; the save button appears only once there are results.
    EXPECT_EQ(saveButton(page), nullptr);

    page->findChild<ActionButton*>(u"calcarioBandejaCalcular"_s)->button()->click();
    pumpEvents(10);
    // These are the tray arithmetic's 4,400, +400 and 8.8 in Portuguese format. The Calcular
    // button is gone once results show.
    EXPECT_EQ(labelText(page, u"resultadoDosagemAtualValor"_s), u"4.400 kg/ha"_s);
    EXPECT_EQ(labelText(page, u"resultadoDiferencaValor"_s), u"+400 kg/ha"_s);
    EXPECT_TRUE(labelText(page, u"recomendacaoVelocidade"_s).endsWith(u"de 8 km/h para 8,8 km/h"_s))
        << labelText(page, u"recomendacaoVelocidade"_s).toStdString();
    EXPECT_TRUE(labelText(page, u"recomendacaoAbertura"_s).contains(u"é recomendado reduzir a abertura do equipamento em 9,09 %"_s))
        << labelText(page, u"recomendacaoAbertura"_s).toStdString();
    EXPECT_EQ(page->findChild<ActionButton*>(u"calcarioBandejaCalcular"_s), nullptr);
    shot(u"calcario_bandeja_pt.png"_s);

    // No name: refused, nothing stored.
    saveButton(page)->button()->click();
    pumpEvents(10);
    EXPECT_EQ(snack(), t().informeEquipamento());
    EXPECT_EQ(rows(CalibracaoCalcarioBandejaApi::tabela()), 0);

    c->equipamento.setText(u"Distribuidor 1"_s);
    c->setEquipamento(u"Distribuidor 1"_s);
    EXPECT_EQ(c->calibracao.pesos.size(), 3) << "a new name keeps the masses";
    saveButton(page)->button()->click();
    // A successful save pops the page, so the task from open resolves with true.
    const std::optional<QVariant> result = await(std::move(task));
    ASSERT_TRUE(result && result->toBool());
    const QList<CalibracaoCalcarioBandejaApi> saved = CalibracaoCalcarioBandejaRepository().selectApi();
    ASSERT_EQ(saved.size(), 1);
    // The stored row keeps the masses in order, along with the computed current dose.
    EXPECT_EQ(saved[0].pesos, (QList<double>{100, 120, 110}));
    EXPECT_DOUBLE_EQ(saved[0].dosagemAtual.value_or(0), 4400);
}

TEST_F(LimeSpreaderPagesTest, TrayInputsOfZeroAndMassesOfZeroAreRefusedWithTheirMessages)
{
    struct Case {
        double width, length, speed, dose;
        QList<double> masses;
        QString message;
    };
    // One spoiled input per case. The calculation and the save, even with a name set, must both
    // show that input's message and store nothing.
    const Case cases[] = {
        {0, 50, 8, 4000, {100}, t().informeLarguraDasBandejas()},
        {50, 0, 8, 4000, {100}, t().informeComprimentoDasBandejas()},
        {50, 50, 0, 4000, {100}, t().informeVelocidadeDoEquipamento()},
        {50, 50, 8, 0, {100}, t().informeDosagemDesejada()},
        {50, 50, 8, 4000, {0, 0}, t().calcarioBandejaInformePesos()},
    };
    for (const Case& k : cases) {
        auto* page = new CalcarioBandejaPage;
        auto task = open(page);
        CalcarioBandejaController* c = page->controller();
        fillTray(c, k.width, k.length, k.speed, k.dose);
        c->calibracao.pesos = k.masses;
        // calcular is called directly, so no button has to be visible.
        c->calcular(page);
        EXPECT_EQ(snack(), k.message);
        EXPECT_FALSE(c->calibracao.temResultado());
        c->equipamento.setText(u"X"_s);
        c->setEquipamento(u"X"_s);
        Async::start(c->onSaveClick(page));
        pumpEvents(10);
        EXPECT_EQ(snack(), k.message);
        EXPECT_EQ(rows(CalibracaoCalcarioBandejaApi::tabela()), 0);
        // Each case's page is popped so the next one opens on a clean stack.
        Nav::pop(page);
        pumpEvents(10);
    }
}

TEST_F(LimeSpreaderPagesTest, DroppingAWeighingRowMovesTheMassAndClearsTheResults)
{
    auto* page = new CalcarioBandejaPage;
    auto task = open(page);
    CalcarioBandejaController* c = page->controller();
    fillTray(c, 50, 50, 8, 4000);
    c->calibracao.pesos = {80, 90, 100};
    c->calcular(page);
    ASSERT_TRUE(c->calibracao.temResultado());
    // The list's own drop: the first row lands after the last.
    ASSERT_TRUE(page->weighingList()->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    // Waits until the move reaches the controller's masses.
    waitUntil([&] { return c->calibracao.pesos.first() == 90; });
    EXPECT_EQ(c->calibracao.pesos, (QList<double>{90, 100, 80}));
    // The reorder discards the results and brings Calcular back.
    EXPECT_FALSE(c->calibracao.temResultado());
    EXPECT_NE(page->findChild<ActionButton*>(u"calcarioBandejaCalcular"_s), nullptr);
    // Deleting every mass hides the list and "Calcular".
    for (int i = 0; i < 3; ++i)
        c->deleteMassa(0);
    pumpEvents(10);
    EXPECT_EQ(page->weighingList(), nullptr);
    EXPECT_EQ(page->findChild<ActionButton*>(u"calcarioBandejaCalcular"_s), nullptr);
}

TEST_F(LimeSpreaderPagesTest, TotalPageRunsTheChainAndShowsTheRecommendation)
{
    auto* page = new CalcarioTotalPage;
    auto task = open(page);
    CalcarioTotalController* c = page->controller();
    EXPECT_TRUE(page->appBar()->findChildren<QToolButton*>().isEmpty() ||
                page->appBar()->findChildren<QToolButton*>().size() == 1)
        << "a new calibration has no delete action";
    c->setVelocidade(7.2);
    // The controller mirrors each computed value into its text fields: 7.2 km/h gives 20 m and 10
    // s.
    EXPECT_EQ(c->distancia.text(), u"20"_s);
    EXPECT_EQ(c->tempo.text(), u"10"_s);
    // The recommendation stays hidden until the dose and the width are also known.
    EXPECT_FALSE(page->recommendation()->isVisible());
    c->setDosagem(2000);
    c->setFaixa(10);
    // 2,000 kg/ha over 10 m × 20 m gives 40 kg.
    EXPECT_EQ(c->pesoColeta.text(), u"40"_s);
    EXPECT_TRUE(page->recommendation()->isVisible());
    EXPECT_EQ(page->recommendationSpeed()->text(), u"Para a velocidade de 7,2 km/h, faixa de aplicação de 10 m"_s);
    // The mass carries its unit and the run it is collected over.
    EXPECT_EQ(page->recommendationMass()->text(), u"Deve se coletar 40 kg em 20 m"_s);
    EXPECT_EQ(page->drawing()->topLeft().value, u"7,2 km/h"_s);
    c->setPesoColeta(44);
    // A typed mass rewrites the dose field: 44 kg over 200 m² is 2,200 kg/ha.
    EXPECT_EQ(c->dosagem.text(), u"2.200"_s);
    shot(u"calcario_total_pt.png"_s);
    // A value cleared to 0 hides the recommendation at once; without the
    // distance the mass has no run to refer to.
    c->setFaixa(0);
    EXPECT_FALSE(page->recommendation()->isVisible());
    // The drawing's bottom-left value empties too.
    EXPECT_TRUE(page->drawing()->bottomLeft().value.isEmpty());
    c->setFaixa(10);
    EXPECT_TRUE(page->recommendation()->isVisible());
    c->setDistancia(0);
    EXPECT_FALSE(page->recommendation()->isVisible());
    c->setDistancia(20);
    // The mass of 44 survives the distance being cleared and set again.
    EXPECT_EQ(page->recommendationMass()->text(), u"Deve se coletar 44 kg em 20 m"_s);
    // The width is cleared again, so the next save is refused for the name, which is checked
    // first.
    c->setFaixa(0);

    Async::start(c->onSaveClick(page));
    pumpEvents(10);
    EXPECT_EQ(snack(), t().informeEquipamento());
    c->setEquimento(u"Lancer"_s);
    // With the width back, every value is present and the save goes through.
    c->setFaixa(10);
    Async::start(c->onSaveClick(page));
    const std::optional<QVariant> result = await(std::move(task));
    ASSERT_TRUE(result && result->toBool());
    EXPECT_EQ(rows(CalibracaoCalcarioTotalApi::tabela()), 1);
}

TEST_F(LimeSpreaderPagesTest, HistoriesAddSayTheSaveAndReopenWithTheStoredValues)
{
    auto* history = new HistoricoCalcarioBandejaPage;
    auto historyTask = open(history);
    // An empty database gives an empty history.
    pumpEvents(10);
    EXPECT_EQ(history->list()->cardCount(), 0);
    // The floating button opens a new tray page on top of the history.
    history->findChild<FloatingActionButtonApp*>()->click();
    pumpEvents(10);
    auto* page = qobject_cast<CalcarioBandejaPage*>(nav->top());
    ASSERT_NE(page, nullptr);
    CalcarioBandejaController* c = page->controller();
    fillTray(c, 50, 50, 8, 4000);
    c->calibracao.pesos = {80, 80};
    c->calcular(page);
    c->setEquipamento(u"Primeiro"_s);
    Async::start(c->onSaveClick(page));
    // Saving returns to the history, which shows the success snack and the new card.
    waitUntil([&] { return nav->top() == history; });
    pumpEvents(10);
    EXPECT_EQ(snack(), u"Salvo com sucesso"_s);
    ASSERT_EQ(history->list()->cardCount(), 1);
    const QStringList card = history->list()->card(0).texts();
    EXPECT_EQ(card.value(0), u"Primeiro"_s);
    // Card values carry two leading spaces; the masses {80, 80} give 3,200 kg/ha, 800 below 4,000.
    EXPECT_TRUE(card.contains(u"  3.200 kg/ha"_s)) << card.join(u'|').toStdString();
    EXPECT_TRUE(card.contains(u"  -800 kg/ha"_s));
    EXPECT_TRUE(card.contains(u"  80,00"_s)) << "the masses as chips";
    shot(u"historico_bandeja_pt.png"_s);

    // Reopened: results and "Salvar" at once, no "Calcular"; saving keeps the row.
    history->list()->tap(0);
    pumpEvents(10);
    page = qobject_cast<CalcarioBandejaPage*>(nav->top());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(saveButton(page), nullptr);
    EXPECT_EQ(page->findChild<ActionButton*>(u"calcarioBandejaCalcular"_s), nullptr);
    // The reopened record keeps its id, and saving it updates that row instead of adding one.
    const qint64 id = *page->controller()->calibracao.id;
    Async::start(page->controller()->onSaveClick(page));
    waitUntil([&] { return nav->top() == history; });
    const auto all = CalibracaoCalcarioBandejaRepository().selectApi();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].id, id);

    // The total history: empty message, then a saved calibration's card in kg/ha.
    auto* totals = new HistoricoCalcarioTotalPage;
    Nav::push(root, totals);
    pumpEvents(10);
    EXPECT_EQ(totals->list()->cardCount(), 0);
    CalibracaoCalcarioTotalApi total;
    total.equipamento = u"Lancer"_s;
    total.dosagem = 2200;
    total.faixa = 10;
    CalibracaoCalcarioTotalRepository().insertApi(total);
    // getItens reloads the list to show the row inserted through the repository.
    totals->controller()->getItens(totals);
    pumpEvents(10);
    ASSERT_EQ(totals->list()->cardCount(), 1);
    const QStringList totalCard = totals->list()->card(0).texts();
    EXPECT_TRUE(totalCard.contains(u"  2.200,00 kg/ha"_s)) << totalCard.join(u'|').toStdString();
    EXPECT_TRUE(totalCard.contains(u"  -"_s)) << "an empty value shows a dash";
    shot(u"historico_total_pt.png"_s);
}

TEST_F(LimeSpreaderPagesTest, AFailedSaveSaysSoAndKeepsThePage)
{
    auto* page = new CalcarioTotalPage;
    auto task = open(page);
    CalcarioTotalController* c = page->controller();
    c->setEquimento(u"Lancer"_s);
    c->setVelocidade(9);
    c->setDosagem(2000);
    c->setFaixa(10);
    // Dropping the table makes the insert fail.
    SqlService::execute(u"DROP TABLE "_s + CalibracaoCalcarioTotalApi::tabela());
    Async::start(c->onSaveClick(page));
    pumpEvents(10);
    EXPECT_EQ(snack(), t().calibracaoCalcarioErroSalvar());
    EXPECT_EQ(nav->top(), page);

    // Loading a history from the missing table shows the load error instead.
    auto* history = new HistoricoCalcarioTotalPage;
    Nav::push(root, history);
    pumpEvents(10);
    EXPECT_EQ(snack(), t().calibracaoCalcarioErroCarregar());
}

TEST_F(LimeSpreaderPagesTest, TheKindDialogAnswersTheChosenMethodOrNothing)
{
    // The kind chooser and both histories must be registered as destinations.
    registerFeatureDestinations();
    EXPECT_TRUE(Destinations::chooser(Destination::tipoRegulagemCalcario));
    EXPECT_TRUE(Destinations::hasPage(Destination::historicoCalcarioBandeja));
    EXPECT_TRUE(Destinations::hasPage(Destination::historicoCalcarioTotal));

    for (const QString& answer : {u"BANDEJA"_s, u"TOTAL"_s}) {
        auto task = modalSelectTipoRegulagemCalcario(root);
        auto* d = openDialog<TipoRegulagemCalcarioDialog>();
        ASSERT_NE(d, nullptr);
        // Tapping a tile resolves the task with that method's text.
        emit(answer == u"BANDEJA"_s ? d->bandeja() : d->total())->tapped();
        EXPECT_EQ(await(std::move(task)), std::optional<QString>(answer));
    }
    auto task = modalSelectTipoRegulagemCalcario(root);
    auto* d = openDialog<TipoRegulagemCalcarioDialog>();
    ASSERT_NE(d, nullptr);
    if (!shotsDir().isEmpty()) {
        pumpEvents(50);
        saveShot(d, u"tipo_regulagem_pt.png"_s);
    }
    // Escape closes the dialog with no answer.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(await(std::move(task)), std::nullopt);
    // Clears the registrations made above.
    Destinations::clear();
}

TEST_F(LimeSpreaderPagesTest, EnglishPictures)
{
    // This test only takes pictures, so it skips without a shots directory.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "pictures only when GLEBORA_SHOTS_DIR is set";
    english();
    auto* page = new CalcarioBandejaPage;
    auto task = open(page);
    CalcarioBandejaController* c = page->controller();
    fillTray(c, 50, 50, 8, 4000);
    // The mass of 95.5 puts a value with a fraction into the English picture.
    c->calibracao.pesos = {80, 80, 95.5};
    c->calcular(page);
    shot(u"calcario_bandeja_en.png"_s);
    Nav::pop(page);
    pumpEvents(10);
    auto* total = new CalcarioTotalPage;
    auto totalTask = open(total);
    total->controller()->setVelocidade(7.2);
    total->controller()->setDosagem(2000);
    total->controller()->setFaixa(10);
    shot(u"calcario_total_en.png"_s);
}

} // namespace
