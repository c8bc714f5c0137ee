/*
 * Drives the sprayer calibration screens end to end: the collections list and its 60 nozzle slots,
 * the volume-and-time page with its stopwatch, the step page, the result page and the PDF report.
 * Pages are opened on the fixture's window and found through top<>(). answerDelete answers the
 * question about leaving with unsaved changes, and the platform channels for the documents folder
 * and for opening files are faked. Several tests check that a value which cannot be computed shows
 * as a dash with what it lacks, never 0, nan or inf, in every place that shows the rate. The rest
 * check how saves, deletes and discards reach the store, keyboard paths, report layout in two
 * languages, and pictures of the screens.
 */
#include "calibration/calibracao_repository.h"
#include "calibration/relatorio_calibracao.h"
#include "calibration/sprayer_result.h"
#include "calibration/ui/calibracao_passo_passo_controller.h"
#include "calibration/ui/calibracao_passo_passo_page.h"
#include "calibration/ui/coleta_bicos_controller.h"
#include "calibration/ui/coleta_bicos_page.h"
#include "calibration/ui/coleta_valor_controller.h"
#include "calibration/ui/coleta_valor_page.h"
#include "calibration/ui/coleta_velocidade_page.h"
#include "calibration/ui/quantidade_tempo_controller.h"
#include "calibration/ui/quantidade_tempo_page.h"
#include "calibration/ui/resultado_calibracao_page.h"
#include "calibration/ui/step_card.h"
#include "common/async.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "kit/confirm_dialog.h"
#include "kit/input_number.h"
#include "kit/record_list_view.h"
#include "kit/save_button.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"

#include "calibration/sprayer_fixture.h"
#include "report/poppler.h"
#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class SprayerCollectionsTest : public SprayerFixture {
protected:
    // The answer to the delete question, which must have opened.
    static qint64 count(const QString& table)
    {
        // Counts a table's rows through SqlService, so a test can check what reached the store
        // rather than what the objects in memory hold.
        return SqlService::select(u"SELECT COUNT(*) AS n FROM "_s + table).first().value(u"n"_s).toLongLong();
    }
};

// Band 18 m, spacing 50 cm (36 nozzles), 6 km/h, 120 L/ha wanted at 40 psi.
CalibracaoPtr calibracao(EnumTipoCalibracao tipo = EnumTipoCalibracao::manual)
{
    // 18 m over 0.5 m gives 36 nozzles. One nozzle at 0.5 L/min then reads 0.5 × 600 / (6 × 0.5) =
    // 100 L/ha, and 40 × (120/100)² = 57.6 psi is the pressure the result pages expect.
    auto c = std::make_shared<Calibracao>();
    c->tipoCalibracao = tipo;
    c->velocidade = std::make_shared<Velocidade>();
    c->velocidade->velocidade = 6;
    c->faixaAplicacao = 18;
    c->espacamento = 50;
    c->vazaoDesejada = 120;
    c->pressaoAtual = 40;
    return c;
}

ColetaPtr coleta(const QList<std::pair<std::optional<double>, std::optional<double>>>& leituras)
{
    // Nozzle numbers run 1, 2, … in list order. An empty volume or time leaves that reading
    // uncounted.
    auto c = std::make_shared<Coleta>();
    int k = 0;
    for (const auto& [q, t] : leituras)
        c->valores.append(std::make_shared<ValorColeta>(++k, q, t));
    return c;
}

} // namespace

TEST_F(SprayerCollectionsTest, CollectionsListAndSlots)
{
    CalibracaoPtr c = calibracao();
    auto* page = new ColetaBicosPage(c);
    auto done = open(page);
    // An empty calibration lists no cards and shows a label in their place.
    EXPECT_EQ(page->list()->cardCount(), 0);
    EXPECT_TRUE(page->findChild<QLabel*>() != nullptr);

    // "+" opens 60 pending slots; leaving without SALVAR adds nothing.
    qobject_cast<QAbstractButton*>(page->floatingActionButton())->click();
    auto* valores = top<ColetaValorPage>();
    ASSERT_NE(valores, nullptr);
    // The pending collection holds 60 slots, not the calibration's 36 nozzles. Popping it without
    // SALVAR must leave c->coletas empty.
    EXPECT_EQ(valores->controller()->coleta->valores.size(), 60);
    EXPECT_FALSE(valores->slotCard(1)->property("coletado").toBool());
    Nav::pop(valores);
    pumpEvents(10);
    EXPECT_TRUE(c->coletas.isEmpty());

    // Three nozzles measured, then SALVAR.
    qobject_cast<QAbstractButton*>(page->floatingActionButton())->click();
    valores = top<ColetaValorPage>();
    ASSERT_NE(valores, nullptr);
    ColetaValorController* vagas = valores->controller();
    qint64 now = 0;
    // A fixed clock keeps anything the controller stamps from depending on real time.
    vagas->clock = [&now] { return now; };
    for (int k : {1, 2, 3}) {
        emit valores->slotCard(k)->tapped();
        auto* medida = top<QuantidadeTempoPage>();
        ASSERT_NE(medida, nullptr);
        type(medida->quantidadeInput(), u"120"_s);
        type(medida->tempoInput(), u"30"_s);
        medida->saveButton()->button()->click();
        pumpEvents(10);
        // Saving a measurement pops back to the same readings page, so the next slot can be
        // tapped.
        ASSERT_EQ(top<ColetaValorPage>(), valores) << k;
    }
    // A volume without a time: collected, not counted.
    vagas->slot(4)->quantidade = 100;
    // 120 mL in 30 s is 240 mL a minute, which is 0.24 L/min.
    EXPECT_NEAR(*vagas->slot(1)->vazaoBicoLMin(), 0.24, 1e-12);
    shot(u"sprayer_readings_pt.png"_s);
    valores->salvarButton()->click();
    pumpEvents(10);
    ASSERT_EQ(c->coletas.size(), 1);
    EXPECT_EQ(c->coletas.first()->valores.size(), 60);
    EXPECT_EQ(ColetaBicosController::coletados(*c->coletas.first()), 3);
    EXPECT_EQ(page->controller()->resumo(*c->coletas.first()), u"3 bicos coletados de 36"_s);
    ASSERT_EQ(page->list()->cardCount(), 1);
    // Each of the three nozzles reads 0.24 × 600 / (6 × 0.5) = 48 L/ha, so the mean shows 48,00 in
    // Portuguese format. The summary counts against the calibration's 36 nozzles, not the 60
    // slots.
    EXPECT_EQ(page->list()->card(0).texts(), (QStringList{u"48,00 L/ha"_s, u"3 bicos coletados de 36"_s}));
    shot(u"sprayer_collections_pt.png"_s);
}

TEST_F(SprayerCollectionsTest, SavingAStoredCollectionAgainKeepsOneRowPerSlot)
{
    CalibracaoPtr c = calibracao();
    c->coletas.append(coleta({{120.0, 30.0}, {110.0, 30.0}}));
    // The first save gives the calibration and its collection the ids that the controllers below
    // edit.
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    // Three saves of the same collection must update its rows, not add new ones. The end state is
    // 60 slot rows, one collection row, and the last volume 130 + 2 = 132.
    for (int i = 0; i < 3; ++i) {
        ColetaValorController vagas;
        vagas.initController(c, c->coletas.first());
        vagas.slot(1)->quantidade = 130.0 + i;
        ASSERT_TRUE(vagas.salvar(nullptr));
    }
    EXPECT_EQ(count(u"valor_coleta"_s), 60);
    EXPECT_EQ(count(u"coleta"_s), 1);
    CalibracaoPtr stored = CalibracaoRepository().getById(*c->id);
    ASSERT_TRUE(stored);
    ColetaValorController reload;
    reload.initController(stored, stored->coletas.first());
    EXPECT_EQ(reload.slot(1)->quantidade, 132.0);

    // A deleted reading is pending again after a save and a reload.
    reload.deleteColeta(2);
    ASSERT_TRUE(reload.salvar(nullptr));
    CalibracaoPtr again = CalibracaoRepository().getById(*c->id);
    ColetaValorController third;
    third.initController(again, again->coletas.first());
    EXPECT_FALSE(third.slot(2)->quantidade.has_value());
    EXPECT_FALSE(third.slot(2)->tempo.has_value());
    EXPECT_EQ(count(u"valor_coleta"_s), 60);
}

TEST_F(SprayerCollectionsTest, DeletingAStoredCollectionRemovesItsReadingsOrKeepsItListed)
{
    CalibracaoPtr c = calibracao();
    c->coletas.append(coleta({{120.0, 30.0}, {110.0, 30.0}}));
    c->coletas.append(coleta({{100.0, 30.0}}));
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    auto* page = new ColetaBicosPage(c);
    auto done = open(page);
    ASSERT_EQ(page->list()->cardCount(), 2);

    // "Cancel" keeps it; a delete that fails keeps it listed and says so.
    auto cancelled = page->controller()->deleteColeta(page, 0);
    answerDelete(false);
    EXPECT_FALSE(await(std::move(cancelled)));
    EXPECT_EQ(c->coletas.size(), 2);
    // SqlService::select runs any statement. This temporary trigger aborts any delete on coleta,
    // forcing the failure path until it is dropped.
    SqlService::select(u"CREATE TEMP TRIGGER no_delete BEFORE DELETE ON coleta BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    auto failed = page->controller()->deleteColeta(page, 0);
    answerDelete(true);
    EXPECT_FALSE(await(std::move(failed)));
    EXPECT_EQ(c->coletas.size(), 2);
    EXPECT_EQ(count(u"valor_coleta"_s), 3); // the readings came back with the rollback
    ASSERT_NE(SnackBarApp::current(window), nullptr);
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().calibracaoColetaErroExcluir());
    SqlService::select(u"DROP TRIGGER no_delete"_s);

    // The first collection holds two readings, so after its delete only the other collection's
    // single reading is left: 3 − 2 = 1.
    const qint64 id = *c->coletas.first()->id;
    const int readings = int(c->coletas.first()->valores.size());
    auto deleted = page->controller()->deleteColeta(page, 0);
    answerDelete(true);
    EXPECT_TRUE(await(std::move(deleted)));
    EXPECT_EQ(c->coletas.size(), 1);
    EXPECT_EQ(page->list()->cardCount(), 1);
    EXPECT_EQ(count(u"coleta"_s), 1);
    EXPECT_EQ(count(u"valor_coleta"_s), 3 - readings);
    EXPECT_TRUE(SqlService::select(u"SELECT id FROM coleta WHERE id = ?"_s, {id}).isEmpty());
}

TEST_F(SprayerCollectionsTest, ReadingsLeftWithoutSavingChangeNothingAndSalvarStoresThemAtOnce)
{
    CalibracaoPtr c = calibracao();
    c->coletas.append(coleta({{120.0, 30.0}, {110.0, 30.0}}));
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    // 120 and 110 mL in 30 s are 0.24 and 0.22 L/min, that is 48 and 44 L/ha, so the mean is 46
    // before any edit.
    const double media = c->coletas.first()->getVazaoAtualLHa(*c);
    auto* page = new ColetaBicosPage(c);
    auto done = open(page);

    // A measurement left by "back": after the question, the slot keeps its reading.
    Async::start(page->controller()->addEditColeta(page, 0));
    auto* valores = top<ColetaValorPage>();
    ASSERT_NE(valores, nullptr);
    emit valores->slotCard(1)->tapped();
    auto* medida = top<QuantidadeTempoPage>();
    ASSERT_NE(medida, nullptr);
    type(medida->quantidadeInput(), u"500"_s);
    // back() returns false while the page asks about unsaved changes. Answering true discards them
    // and pops the measurement page.
    EXPECT_FALSE(nav->back());
    answerDelete(true); // discard
    ASSERT_EQ(top<ColetaValorPage>(), valores);
    // The typed 500 mL is discarded, and the slot keeps its stored 120.
    EXPECT_EQ(valores->controller()->slot(1)->quantidade, 120.0);

    // A reading deleted and the readings page left by "back": the calibration,
    // its mean and the store are as they were.
    valores->controller()->deleteColeta(2);
    EXPECT_FALSE(nav->back());
    answerDelete(true);
    ASSERT_EQ(top<ColetaBicosPage>(), page);
    ASSERT_EQ(c->coletas.size(), 1);
    // The discarded edit leaves the calibration's collection with its two readings and its mean.
    EXPECT_EQ(c->coletas.first()->valores.size(), 2);
    EXPECT_EQ(c->coletas.first()->getVazaoAtualLHa(*c), media);
    CalibracaoPtr stored = CalibracaoRepository().getById(*c->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coletas.first()->getVazaoAtualLHa(*stored), media);

    // SALVAR stores the collection at once: the list shows what is stored.
    Async::start(page->controller()->addEditColeta(page, 0));
    valores = top<ColetaValorPage>();
    ASSERT_NE(valores, nullptr);
    valores->controller()->slot(1)->quantidade = 130.0;
    valores->salvarButton()->click();
    // No events are pumped between the click and these checks, so storing and popping both happen
    // within the click.
    ASSERT_EQ(top<ColetaBicosPage>(), page);
    stored = CalibracaoRepository().getById(*c->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coletas.first()->valores.first()->quantidade, 130.0);
    EXPECT_EQ(c->coletas.first()->getVazaoAtualLHa(*c), stored->coletas.first()->getVazaoAtualLHa(*stored));
    // 130 mL instead of 120 changes the mean, so the equality above is not between two unchanged
    // values.
    EXPECT_NE(c->coletas.first()->getVazaoAtualLHa(*c), media);
}

TEST_F(SprayerCollectionsTest, ASpeedLeftWithoutSavingLeavesTheCalibrationsSpeed)
{
    CalibracaoPtr c = calibracao();
    ASSERT_TRUE(CalibracaoRepository().save(*c));
    auto* steps = new CalibracaoPassoPassoPage(c);
    auto done = open(steps);
    // Card 0 opens the speed page. The 9 km/h typed there is discarded on back, leaving 6 km/h and
    // no measured time.
    emit steps->cards()[0]->tapped();
    auto* speed = top<ColetaVelocidadePage>();
    ASSERT_NE(speed, nullptr);
    type(speed->velocidadeInput(), u"9"_s);
    EXPECT_FALSE(nav->back());
    answerDelete(true);
    ASSERT_EQ(top<CalibracaoPassoPassoPage>(), steps);
    EXPECT_EQ(c->velocidade->velocidade, 6.0);
    EXPECT_FALSE(c->velocidade->tempo.has_value());
}

TEST_F(SprayerCollectionsTest, Stopwatch)
{
    // 62 min 5.43 s, or 3725.43 s, shows as 02:05.43 on the clock face and in full, in Portuguese
    // number format, in the time field.
    qint64 now = 1'000'000;
    auto valor = std::make_shared<ValorColeta>(1, std::nullopt, 62 * 60 + 5.43);
    auto* page = new QuantidadeTempoPage(valor, [&now] { return now; });
    auto done = open(page);
    QuantidadeTempoController* c = page->controller();
    EXPECT_EQ(page->clock()->text(), u"02:05.43"_s);
    EXPECT_EQ(c->tempo.text(), u"3.725,43"_s);

    // The time field takes a comma decimal, and both the reading and the clock follow the typed
    // value.
    type(page->tempoInput(), u"12,5"_s);
    EXPECT_EQ(valor->tempo, 12.5);
    EXPECT_EQ(page->clock()->text(), u"00:12.50"_s);
    type(page->quantidadeInput(), u"120"_s);
    EXPECT_TRUE(page->saveButton()->button()->isEnabled());

    // The page names the nozzle; start and stop are one spot: two clicks
    // there start and stop the stopwatch.
    EXPECT_EQ(page->bicoLabel()->text(), u"BICO 1"_s);
    // The spot is the toggle's centre in page coordinates. clickSpot clicks whatever widget lies
    // there, which must be the toggle or inside it, so the stop control must sit on the same spot
    // once running.
    const QPoint spot = page->toggleButton()->mapTo(page, page->toggleButton()->rect().center());
    const auto clickSpot = [&] {
        QWidget* under = page->childAt(spot);
        ASSERT_TRUE(under == page->toggleButton() || page->toggleButton()->isAncestorOf(under));
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page, spot));
        pumpEvents(10);
    };
    clickSpot(); // start
    EXPECT_TRUE(c->isRunning());
    EXPECT_FALSE(page->saveButton()->button()->isEnabled());
    EXPECT_FALSE(page->resetButton()->isVisible());
    EXPECT_EQ(page->toggleButton()->mapTo(page, page->toggleButton()->rect().center()), spot);
    // The last tick comes at 12.3 s and the stop 60 ms later. The clock shows the stop instant,
    // 12.36, while the stored time keeps the last tick's 12.30.
    now += 12'300;
    c->updateTime(); // the last tick
    now += 60;
    clickSpot(); // stop between two ticks
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(page->clock()->text(), u"00:12.36"_s);
    EXPECT_EQ(c->tempo.text(), u"12,30"_s); // the last tick's time
    EXPECT_EQ(valor->tempo, 12.3);
    EXPECT_TRUE(page->saveButton()->button()->isEnabled());
    shot(u"sprayer_stopwatch_pt.png"_s);

    // Enter confirms the page as Salvar does, and like it not while running.
    page->toggleButton()->click(); // a new run from zero
    now += 2'000;
    c->updateTime();
    // Enter while running must not confirm the page, so done stays pending.
    QTest::keyClick(page->quantidadeInput()->lineEdit(), Qt::Key_Return);
    pumpEvents(10);
    EXPECT_FALSE(done.isReady());
    // Stopping after 2 s records 2.0. Enter from the time field then confirms, answering with the
    // same reading pointer and leaving its time unchanged.
    page->toggleButton()->click();
    EXPECT_EQ(valor->tempo, 2.0);
    const std::optional<double> medido = valor->tempo;
    page->tempoInput()->lineEdit()->setFocus();
    QTest::keyClick(page->tempoInput()->lineEdit(), Qt::Key_Return);
    pumpEvents(10);
    ASSERT_TRUE(done.isReady());
    const std::optional<QVariant> answered = await(std::move(done));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->value<ValorColetaPtr>(), valor);
    EXPECT_EQ(valor->tempo, medido);
}

TEST_F(SprayerCollectionsTest, StopwatchResetAndTheTickTimerEndingWithThePage)
{
    qint64 now = 1'000'000;
    auto valor = std::make_shared<ValorColeta>(1, 120.0, 12.3);
    auto* page = new QuantidadeTempoPage(valor, [&now] { return now; });
    auto done = open(page);
    // A 5 s run, stopped, gives reset a time to clear.
    page->toggleButton()->click();
    now += 5'000;
    page->controller()->updateTime();
    page->toggleButton()->click();
    QuantidadeTempoController* c = page->controller();

    // Reset zeroes the clock and empties the time both in the field and on the reading, which
    // disables saving.
    page->resetButton()->click();
    EXPECT_EQ(page->clock()->text(), u"00:00.00"_s);
    EXPECT_EQ(c->tempo.text(), QString());
    EXPECT_FALSE(valor->tempo.has_value());
    EXPECT_FALSE(page->saveButton()->button()->isEnabled());

    page->toggleButton()->click(); // the tick timer stops with the page
    Nav::pop(page);
    // Two tick periods pass after the pop, and done resolving confirms the page closed while the
    // stopwatch was running.
    pumpEvents(QuantidadeTempoController::kTickMs * 2);
    EXPECT_TRUE(done.isReady());
}

TEST_F(SprayerCollectionsTest, StepPageOpensCollectionsAndResult)
{
    CalibracaoPtr c = calibracao();
    auto* steps = new CalibracaoPassoPassoPage(c);
    auto done = open(steps);
    QList<StepCard*> cards = steps->cards();
    // There are seven step cards. The sixth, collections, is open from the start; the seventh,
    // result, opens only once a collection exists.
    ASSERT_EQ(cards.size(), 7);
    EXPECT_TRUE(cards[5]->isEnabled());
    EXPECT_FALSE(cards[6]->isEnabled());
    emit cards[5]->tapped();
    auto* coletas = top<ColetaBicosPage>();
    ASSERT_NE(coletas, nullptr);
    // 500 mL in 60 s on one nozzle gives 100 L/ha on the card and 57,6 psi on the result page.
    c->coletas.append(coleta({{500.0, 60.0}}));
    ASSERT_TRUE(CalibracaoRepository().save(*c)); // as the readings page does when it saves
    // Each change there is already stored: leaving writes nothing, so nothing can fail.
    SqlService::select(u"PRAGMA query_only = 1"_s);
    Nav::pop(coletas);
    pumpEvents(20);
    // query_only is turned off again before the checks, so later writes in the test and fixture
    // can succeed.
    SqlService::select(u"PRAGMA query_only = 0"_s);
    EXPECT_EQ(snack(), QString());
    EXPECT_TRUE(c->id.has_value());
    EXPECT_EQ(count(u"coleta"_s), 1);
    cards = steps->cards();
    EXPECT_TRUE(cards[5]->isDone());
    EXPECT_EQ(cards[5]->valueLine(), u"100,00 L/ha"_s);
    ASSERT_TRUE(cards[6]->isEnabled());
    emit cards[6]->tapped();
    auto* resultado = top<ResultadoCalibracaoPage>();
    ASSERT_NE(resultado, nullptr);
    const QStringList texts = resultado->texts();
    EXPECT_TRUE(texts.contains(u"57,6 psi"_s));
    EXPECT_TRUE(texts.contains(u"Bico 01"_s));
}

TEST_F(SprayerCollectionsTest, ResultPageOpensOnEveryStoredCalibration)
{
    // Every text in shown must appear among the page's texts and none in absent may; every text is
    // also checked for a nan or inf word.
    struct Case {
        const char* label;
        std::function<void(Calibracao&)> arrange;
        QStringList shown;
        QStringList absent;
    };
    // A value that cannot be computed is a dash with what it lacks, never 0.
    const Case cases[] = {
        {"no flow", [](Calibracao& c) { c.coletas.append(coleta({{500.0, std::nullopt}})); },
         {u"Sem dados disponíveis"_s, u"–"_s, u"Informe uma coleta com volume e tempo"_s},
         {u"Bico 01"_s, u"0,00 L/ha"_s, u"– psi"_s}},
        {"D = 0", [](Calibracao& c) {
             c.vazaoDesejada = 0;
             c.coletas.append(coleta({{500.0, 60.0}}));
         },
         {u"Informe a vazão desejada"_s}, {u"0,00 L/ha"_s, u"– psi"_s}},
        {"no speed, no spacing", [](Calibracao& c) {
             c.velocidade.reset();
             c.espacamento.reset();
             c.coletas.append(coleta({{500.0, 60.0}}));
         },
         {u"Informe a velocidade"_s, u"Informe o espaçamento entre bicos"_s,
          u"Informe a velocidade, o espaçamento entre bicos"_s},
         {u"– km/h"_s, u"– cm"_s, u"0,00 L/ha"_s}},
        {"no pressure, no constant", [](Calibracao& c) {
             c.pressaoAtual.reset();
             c.coletas.append(coleta({{500.0, 60.0}}));
         },
         {u"Informe a pressão atual"_s, u"Informe a constante do fluxômetro"_s, u"100,00 L/ha"_s},
         {u"0 psi"_s, u"– psi"_s}},
        {"CV above 10 and a nozzle to replace", [](Calibracao& c) {
             // Flows of 0.8999 and 1.1001 L/min give a CV over 10. Nozzle 3 has no time and counts
             // as 0 L/min, a 100 % deviation, so it is to be replaced.
             c.coletas.append(coleta({{899.9, 60.0}, {1100.1, 60.0}, {300.0, std::nullopt}}));
         },
         {u"Recomendações"_s, u"Substituir"_s, u"Vazão: 0.00 L/min | Variação: 100,00%"_s, u"Bico 03"_s}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
        k.arrange(*c);
        auto* page = new ResultadoCalibracaoPage(c);
        auto done = open(page);
        const QStringList texts = page->texts();
        for (const QString& s : k.shown)
            EXPECT_TRUE(texts.contains(s)) << s.toStdString() << "\n" << texts.join(u" | "_s).toStdString();
        for (const QString& s : k.absent)
            EXPECT_FALSE(texts.contains(s)) << s.toStdString();
        // Only whole words match, in any case, so a word such as "informe" cannot match inf.
        const QRegularExpression notANumber(u"\\b(nan|inf)\\b"_s, QRegularExpression::CaseInsensitiveOption);
        for (const QString& s : texts)
            EXPECT_FALSE(notANumber.match(s).hasMatch()) << s.toStdString();
        Nav::pop(page);
        pumpEvents(10);
    }

    // The pictures are taken only when a shots folder is set.
    if (shotsDir().isEmpty())
        return;
    // Pictures of the page without speed and pressure.
    CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
    c->velocidade.reset();
    c->pressaoAtual.reset();
    c->coletas.append(coleta({{500.0, 60.0}}));
    auto* page = new ResultadoCalibracaoPage(c);
    auto done = open(page);
    shot(u"sprayer_result_missing_pt.png"_s);
    english();
    shot(u"sprayer_result_missing_en.png"_s);
}

TEST_F(SprayerCollectionsTest, GerarPdfWritesAndOpensTheReportOrSaysWhyNot)
{
    CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
    c->constante = 100;
    c->coletas.append(coleta({{500.0, 60.0}, {520.0, 60.0}}));
    auto* page = new ResultadoCalibracaoPage(c);
    auto done = open(page);

    // The report cannot be written (no documents folder): a message, and the button comes back.
    platform.setHandler(PlatformChannels::kPathProvider, [](const engine::MethodCall&, engine::MethodResult result) {
        result.error(u"no-directory"_s, u"The platform has no such folder."_s, QVariant());
    });
    page->pdfButton()->click();
    EXPECT_FALSE(page->pdfButton()->isEnabled()); // no second report while this one is written
    ASSERT_TRUE(waitUntil([&] { return page->pdfButton()->isEnabled(); }));
    ASSERT_NE(SnackBarApp::current(window), nullptr);
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().relatorioCalibracaoErroGerar());

    // From here on the folder resolves and opening the file succeeds.
    platform.setHandler(PlatformChannels::kPathProvider, [this](const engine::MethodCall&, engine::MethodResult result) {
        result.success(platform.folder());
    });
    platform.setHandler(PlatformChannels::kOpenFile,
                        [](const engine::MethodCall&, engine::MethodResult result) { result.success(true); });
    page->pdfButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->pdfButton()->isEnabled(); }));
    // Only the written report was handed to its application.
    const auto calls = platform.calls(PlatformChannels::kOpenFile);
    // Only the second click got as far as the open-file channel, so there is exactly one call.
    ASSERT_EQ(calls.size(), 1);
    const QString path = calls.last().argument(u"path"_s).toString();
    // The file is named after the report in Portuguese and the calibration's creation day, in
    // yyyy-MM-dd form.
    EXPECT_TRUE(path.endsWith(u"/Glebora/relatorio_calibracao - "_s + c->dataCriacao.toString(u"yyyy-MM-dd"_s) +
                              u".pdf"_s))
        << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

namespace {

struct Report {
    QString text;
    QStringList pages;
    QString path;
};

Report report(const Calibracao& c, const AppLocalizations& texts, const QTemporaryDir& dir, const QString& name)
{
    // A fixed timestamp and an empty image keep the drawn report independent of the clock.
    const QByteArray pdf = RelatorioCalibracao::desenhar(c, SprayerResult::of(c), QImage(), texts,
                                                         QDateTime(QDate(2025, 3, 14), QTime(9, 26)));
    Report r;
    r.path = Poppler::store(dir, name, pdf);
    // Lines joined: a wrapped sentence reads as one.
    r.text = Poppler::text(r.path, 0, false).simplified();
    const QString info = Poppler::info(r.path);
    // The page count comes from the "Pages:" line of the info output. If that line is absent, the
    // capture is empty, toInt gives 0 and pages stays empty.
    const int count = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    for (int p = 1; p <= count; ++p)
        r.pages << Poppler::text(r.path, p, false).simplified();
    return r;
}

int rowsAfter(const QString& text, const QString& header, const QStringList& labels)
{
    // Counts the labels found after the header's position; a label that occurs only before the
    // header is not counted.
    const qsizetype start = text.indexOf(header);
    int n = 0;
    for (const QString& l : labels)
        if (text.indexOf(l, start) > start)
            ++n;
    return n;
}

} // namespace

TEST_F(SprayerCollectionsTest, ReportCases)
{
    QTemporaryDir dir;
    const AppLocalizationsPt pt;
    const QStringList rows = {u"Vazão Desejada"_s, u"Vazão Atual"_s, u"Diferença Vazões"_s, u"Velocidade"_s,
                              u"Espaçamento"_s, u"Pressão Atual"_s, u"Pressão Ajustar"_s, u"Constante Ajustar"_s};

    // Automatic with a constant: 8 rows, the constant bullet, 57,6 / 57,60 / 57.60.
    CalibracaoPtr a = calibracao(EnumTipoCalibracao::automatico);
    a->constante = 100;
    a->vazaoDesejada = 120;
    a->coletas.append(coleta({{500.0, 60.0}})); // C = 100 L/ha
    Report r = report(*a, pt, dir, u"a.pdf"_s);
    // Eight rows means the Constante Ajustar row is present along with the other seven.
    EXPECT_EQ(rowsAfter(r.text, u"PARÂMETROS DA OPERAÇÃO"_s, rows), 8);
    EXPECT_TRUE(r.text.contains(u"57,6 psi"_s));
    EXPECT_TRUE(r.text.contains(u"Ajustar pressão para 57,60 psi"_s));
    EXPECT_TRUE(r.text.contains(u"em torno de 57.60 psi"_s));
    EXPECT_TRUE(r.text.contains(u"Ajustar constante para 83,3"_s)); // inversa: 100 × 100 / 120
    EXPECT_FALSE(r.text.contains(u"Substituir bicos"_s));

    // Manual: 7 rows, no constant bullet.
    CalibracaoPtr m = calibracao(EnumTipoCalibracao::manual);
    m->constante = 100;
    m->coletas.append(coleta({{500.0, 60.0}}));
    r = report(*m, pt, dir, u"m.pdf"_s);
    EXPECT_EQ(rowsAfter(r.text, u"PARÂMETROS DA OPERAÇÃO"_s, rows), 7);
    EXPECT_FALSE(r.text.contains(u"Ajustar constante"_s));

    // Automatic without a constant: "erro" in the row and the bullet.
    CalibracaoPtr e = calibracao(EnumTipoCalibracao::automatico);
    e->coletas.append(coleta({{500.0, 60.0}}));
    r = report(*e, pt, dir, u"e.pdf"_s);
    // Without a constant, the automatic report prints "erro" where the constant would go instead
    // of leaving the bullet out.
    EXPECT_TRUE(r.text.contains(u"Ajustar constante para erro"_s));

    // CV 10,01: both red bullets; CV 10: neither.
    struct Cv {
        double low, high;
        bool bullets;
    };
    // 899.9 and 1100.1 mL a minute have mean 1 L/min and population deviation 0.1001, a CV of
    // 10.01, above the limit. 900 and 1100 give exactly 10, which is not above it.
    for (const Cv& cv : {Cv{899.9, 1100.1, true}, Cv{900, 1100, false}}) {
        CalibracaoPtr v = calibracao();
        v->coletas.append(coleta({{cv.low, 60.0}, {cv.high, 60.0}}));
        r = report(*v, pt, dir, u"cv.pdf"_s);
        EXPECT_EQ(r.text.contains(u"CV atual: 10,01%"_s), cv.bullets);
        EXPECT_EQ(r.text.contains(pt.relatorioCalibracaoAcaoAdicionalCvAlto()), cv.bullets);
    }

    // Two pages or more: the header on page 1 only, every page numbered.
    ASSERT_GE(r.pages.size(), 2);
    const int n = int(r.pages.size());
    for (int p = 1; p <= n; ++p) {
        EXPECT_EQ(r.pages[p - 1].contains(u"RELATÓRIO DE CALIBRAÇÃO"_s), p == 1) << p;
        EXPECT_TRUE(r.pages[p - 1].contains(u"Página %1 de %2"_s.arg(p).arg(n))) << p;
    }
    if (!shotsDir().isEmpty())
        Poppler::run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, r.path, shotsDir() + u"/sprayer_report_pt"_s});

    // No flow, D = 0, no speed: no nan, no inf.
    CalibracaoPtr z = calibracao(EnumTipoCalibracao::automatico);
    z->vazaoDesejada = 0;
    z->velocidade.reset();
    z->coletas.append(coleta({{500.0, std::nullopt}}));
    r = report(*z, pt, dir, u"z.pdf"_s);
    // With no time there is no flow at all, so the report says there is no data instead of showing
    // a computed figure.
    EXPECT_TRUE(r.text.contains(u"Sem dados disponíveis"_s));
    EXPECT_FALSE(QRegularExpression(u"\\b(nan|inf)\\b"_s, QRegularExpression::CaseInsensitiveOption).match(r.text).hasMatch());
}

TEST_F(SprayerCollectionsTest, EveryPlaceShowingTheRateShowsTheDashAndWhatItLacks)
{
    struct Case {
        const char* label;
        std::function<void(Calibracao&)> arrange;
        QString valor; // the step card's value line
        QString falta; // under it, on the collections card and on the result page
        QStringList relatorio;
    };
    // 500 mL in 60 s over 36 nozzles at 6 km/h on 18 m: 100 L/ha.
    const Case cases[] = {
        {"every input given", [](Calibracao&) {}, u"100,00 L/ha"_s, QString(),
         {u"Vazão Atual 100,00 L/ha"_s, u"Ajustar pressão para 57,60 psi"_s, u"Ajustar constante para 83,3"_s,
          u"em torno de 57.60 psi"_s}},
        {"no speed", [](Calibracao& c) { c.velocidade->velocidade.reset(); }, u"–"_s, u"Informe a velocidade"_s,
         {u"Vazão Atual – Informe a velocidade"_s, u"Diferença Vazões – Informe a velocidade"_s,
          u"Pressão Ajustar – Informe a velocidade"_s, u"Constante Ajustar – Informe a velocidade"_s,
          u"Ajustar pressão: informe a velocidade para calculá-la"_s,
          u"Ajustar constante: informe a velocidade para calculá-la"_s,
          u"Manter a pressão operacional que alcança a vazão desejada; para calculá-la, informe a velocidade."_s}},
        {"no speed record, no spacing", [](Calibracao& c) {
             // Without the speed record and the spacing, both are named in one message, in that
             // order, joined by a comma.
             c.velocidade.reset();
             c.espacamento.reset();
         },
         u"–"_s, u"Informe a velocidade, o espaçamento entre bicos"_s,
         {u"Ajustar pressão: informe a velocidade, o espaçamento entre bicos para calculá-la"_s}},
        {"no reading with a time", [](Calibracao& c) { c.coletas.first()->valores.first()->tempo.reset(); }, u"–"_s,
         u"Informe uma coleta com volume e tempo"_s,
         {u"Vazão Atual – Informe uma coleta com volume e tempo"_s,
          u"Ajustar pressão: informe uma coleta com volume e tempo para calculá-la"_s}},
        {"no speed and no desired rate", [](Calibracao& c) {
             // With no desired rate as well, the rate line lacks only the speed, while the
             // difference and pressure lines name both.
             c.velocidade->velocidade.reset();
             c.vazaoDesejada.reset();
         },
         u"–"_s, u"Informe a velocidade"_s,
         {u"Diferença Vazões – Informe a velocidade, a vazão desejada"_s,
          u"Ajustar pressão: informe a velocidade, a vazão desejada para calculá-la"_s}},
        {"a band narrower than one nozzle spacing", [](Calibracao& c) { c.faixaAplicacao = 0.3; }, u"–"_s,
         u"Informe a faixa de aplicação, o espaçamento entre bicos"_s,
         {u"Ajustar pressão: informe a faixa de aplicação, o espaçamento entre bicos para calculá-la"_s}},
    };
    QTemporaryDir dir;
    const AppLocalizationsPt pt;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
        c->constante = 100;
        c->coletas.append(coleta({{500.0, 60.0}}));
        // Each case starts from the full calibration at 100 L/ha and changes only what arrange
        // sets.
        k.arrange(*c);

        // The step card "Coleta nos bicos".
        auto* steps = new CalibracaoPassoPassoPage(c);
        auto stepsDone = open(steps);
        StepCard* card = nullptr;
        // The card is found by its localized title, so the check does not rely on the order of the
        // cards.
        for (StepCard* s : steps->cards())
            if (s->title() == pt.calibracaoPassoColetaBicos())
                card = s;
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->valueLine().value_or(u"(none)"_s).toStdString(), k.valor.toStdString());
        EXPECT_EQ(card->falta().toStdString(), k.falta.toStdString());

        // The collections card: the rate in its circle, what it lacks under the summary.
        auto* coletas = new ColetaBicosPage(c);
        auto coletasDone = open(coletas);
        ASSERT_EQ(coletas->list()->cardCount(), 1);
        const QStringList cartao = coletas->list()->card(0).texts();
        EXPECT_EQ(cartao.first().toStdString(), k.valor.toStdString()) << cartao.join(u" | "_s).toStdString();
        EXPECT_EQ(cartao.contains(k.falta), !k.falta.isEmpty()) << cartao.join(u" | "_s).toStdString();

        // The result page.
        auto* resultado = new ResultadoCalibracaoPage(c);
        auto resultadoDone = open(resultado);
        const QStringList pagina = resultado->texts();
        if (!k.falta.isEmpty()) {
            EXPECT_TRUE(pagina.contains(k.falta)) << pagina.join(u" | "_s).toStdString();
        }
        EXPECT_EQ(pagina.contains(u"100,00 L/ha"_s), k.falta.isEmpty());

        // The report, and its advice.
        const Report r = report(*c, pt, dir, u"falta.pdf"_s);
        for (const QString& s : k.relatorio)
            EXPECT_TRUE(r.text.contains(s)) << s.toStdString() << "\n" << r.text.toStdString();
        // The report must never show a dash before psi, a 0,00 L/ha rate that is not part of a
        // larger number such as 100,00, a doubled space after "informe", or a dash as the
        // constant.
        const QRegularExpression nenhum(u"– psi|(?<![\\d.,])0,00 L/ha|informe  |constante para –"_s);
        EXPECT_FALSE(nenhum.match(r.text).hasMatch()) << nenhum.match(r.text).captured().toStdString();

        // "Coletas Realizadas": the nozzle's card, on a copy (the page turns the
        // collection into its 60 slots).
        auto* leituras = new ColetaValorPage(c, c->coletas.first()->copia());
        auto leiturasDone = open(leituras);
        QStringList bico;
        // Labels with empty text hold icons and are skipped; the rest are the slot's visible
        // texts.
        for (QLabel* l : leituras->slotCard(1)->findChildren<QLabel*>())
            if (!l->text().isEmpty()) // not the icons
                bico << l->text();
        const std::string textos = bico.join(u" | "_s).toStdString();
        EXPECT_TRUE(bico.contains(k.valor)) << textos;
        EXPECT_EQ(bico.contains(k.falta), !k.falta.isEmpty()) << textos;
        for (const QString& texto : bico)
            EXPECT_FALSE(texto.startsWith(u' ') || (texto.startsWith(u'–') && texto.size() > 1)) << textos;
        Nav::pop(leituras);

        // The pages are popped newest first, the reverse of the order they were opened.
        for (QWidget* page : {static_cast<QWidget*>(resultado), static_cast<QWidget*>(coletas), static_cast<QWidget*>(steps)})
            Nav::pop(page);
        pumpEvents(10);
    }

    if (shotsDir().isEmpty())
        return;
    // Pictures of the step list, the collections list and the report without a speed.
    CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
    c->constante = 100;
    c->velocidade->velocidade.reset();
    c->coletas.append(coleta({{500.0, 60.0}, {520.0, 60.0}}));
    // Takes the same three screens and the report for one language; english() between the two
    // calls switches the app's texts for the second set.
    const auto pictures = [&](const AppLocalizations& texts, const QString& language) {
        auto* steps = new CalibracaoPassoPassoPage(c);
        auto stepsDone = open(steps);
        shot(u"sprayer_steps_no_speed_%1.png"_s.arg(language));
        auto* coletas = new ColetaBicosPage(c);
        auto coletasDone = open(coletas);
        shot(u"sprayer_collections_no_speed_%1.png"_s.arg(language));
        auto* leituras = new ColetaValorPage(c, c->coletas.first()->copia());
        auto leiturasDone = open(leituras);
        shot(u"sprayer_readings_no_speed_%1.png"_s.arg(language));
        Nav::pop(leituras);
        Nav::pop(coletas);
        Nav::pop(steps);
        pumpEvents(10);
        const Report r = report(*c, texts, dir, u"sem_velocidade_%1.pdf"_s.arg(language));
        Poppler::run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"80"_s, r.path,
                                     shotsDir() + u"/sprayer_report_no_speed_"_s + language});
    };
    pictures(pt, u"pt"_s);
    english();
    pictures(AppLocalizationsEn(), u"en"_s);
}

TEST_F(SprayerCollectionsTest, EnglishReportNameAndScreens)
{
    // The language is switched before anything is built, so gerar names the file in English.
    english();
    CalibracaoPtr c = calibracao(EnumTipoCalibracao::automatico);
    c->constante = 2.5;
    c->coletas.append(coleta({{120.0, 30.0}, {110.0, 30.0}, {140.0, 30.0}, {300.0, std::nullopt}}));
    // gerar resolves the folder, writes the PDF and yields its path.
    const QString path = await(RelatorioCalibracao::gerar(c));
    // Named after the report and the calibration's day.
    EXPECT_TRUE(path.endsWith(u"/Glebora/calibration_report - "_s + c->dataCriacao.toString(u"yyyy-MM-dd"_s) +
                              u".pdf"_s))
        << path.toStdString();
    if (shotsDir().isEmpty())
        return;
    Poppler::run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, path, shotsDir() + u"/sprayer_report_en"_s});
    auto* resultado = new ResultadoCalibracaoPage(c);
    auto r1 = open(resultado);
    shot(u"sprayer_result_en.png"_s);
    auto* coletas = new ColetaBicosPage(c);
    auto r2 = open(coletas);
    shot(u"sprayer_collections_en.png"_s);
    auto* valores = new ColetaValorPage(c, c->coletas.first());
    auto r3 = open(valores);
    shot(u"sprayer_readings_en.png"_s);
    auto* medida = new QuantidadeTempoPage(c->coletas.first()->valores.first());
    auto r4 = open(medida);
    shot(u"sprayer_stopwatch_en.png"_s);
    Nav::pop(medida);
    Nav::pop(valores);
    Nav::pop(coletas);
    pumpEvents(10);
    // Installing the Portuguese texts on the window relabels the result page, which is still open,
    // for the last picture.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
    pumpEvents(10);
    shot(u"sprayer_result_pt.png"_s);
}

// A nozzle read with the keys alone: Enter on its card opens the reading,
// Enter in the time saves it, and the keys are back on that nozzle's card, so
// the next one is a Tab away and Escape reaches the page.
TEST_F(SprayerCollectionsTest, AfterAReadingTheKeysAreBackOnItsNozzle)
{
    // The window must be active for keyboard focus to move as it does in real use.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, TestWaits::deadlineMs(5000)));
    CalibracaoPtr c = calibracao();
    auto* page = new ColetaBicosPage(c);
    auto done = open(page);
    qobject_cast<QAbstractButton*>(page->floatingActionButton())->click();
    auto* valores = top<ColetaValorPage>();
    ASSERT_NE(valores, nullptr);
    // The 300 ms pumps let page transitions and focus changes settle before each key.
    pumpEvents(300);
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        // Focus arrives with the Tab reason, as it would for a keyboard user, and Enter then opens
        // the reading.
        valores->slotCard(k)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(valores->slotCard(k), Qt::Key_Return);
        pumpEvents(300);
        auto* medida = top<QuantidadeTempoPage>();
        ASSERT_NE(medida, nullptr);
        type(medida->quantidadeInput(), u"120"_s);
        type(medida->tempoInput(), u"30"_s);
        QTest::keyClick(medida->tempoInput()->lineEdit(), Qt::Key_Return);
        pumpEvents(300);
        ASSERT_EQ(top<ColetaValorPage>(), valores);
        EXPECT_TRUE(valores->slotCard(k)->property("coletado").toBool());
        // After the save, focus is back on the slot just read, so Tab reaches the next one.
        EXPECT_EQ(QApplication::focusWidget(), valores->slotCard(k));
    }
    // Escape reaches the page: with readings not saved, it asks first.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Escape from that card reaches the page. The unsaved readings make it ask first, and
    // answering true leaves for the collections page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    answerDelete(true);
    pumpEvents(300);
    EXPECT_EQ(nav->top(), page);
    Nav::pop(page);
    (void)await(std::move(done));
}
