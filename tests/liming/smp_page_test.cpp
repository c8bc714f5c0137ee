// The SMP method page and the frame every liming method page shares.

#include "common/platform_channels.h"
#include "common/start_flags.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/smp_controller.h"
#include "liming/ui/smp_page.h"
#include "report/ui/report_preview_page.h"

#include "liming_pages_fixture.h"
#include "support/shots.h"

#include <QFile>
#include <QPushButton>

namespace {

// abrir pushes a page. A new liming receives the fixture's analysis; a reopened one receives no
// analysis, only the saved Calagem.
class SmpPageTest : public LimingPagesFixture {
protected:
    SmpPage* abrir(std::optional<Calagem> calagem = std::nullopt)
    {
        return push(new SmpPage(calagem ? std::nullopt : std::optional<AnaliseApi>(analise), std::move(calagem)));
    }
    // Index 5.9, pH 6.0 and the calcitic lime (PRNT 80): 3.7 t/ha → 4625 kg/ha.
    static void preenche(SmpController* c, const CalcarioApi& calcario)
    {
        // Sets index, pH and lime; calculaCalagem is a separate call, so tests can compute when
        // they choose.
        c->escolheIndice(5.9);
        c->escolhePh(6.0);
        c->escolheCalcario(calcario);
    }
    // False when the button is gone or hidden relative to the page, so it tells whether the page
    // is in its input state.
    static bool calcularVisivel(QWidget* page)
    {
        QWidget* b = page->findChild<QWidget*>(u"calcular"_s);
        return b && b->isVisibleTo(page);
    }
    // Expects exactly one saved liming; value(0) yields a default Calagem if there is none, so the
    // test fails on the count rather than crashing.
    static Calagem salva()
    {
        const QList<Calagem> todas = CalagemRepository().select();
        EXPECT_EQ(todas.size(), 1);
        return todas.value(0);
    }
};

} // namespace

TEST_F(SmpPageTest, NewLimingComputesOnceIndexPhAndLimeAreChosen)
{
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    // A new page starts with no index, even though the analysis has a pH.
    EXPECT_FALSE(c->indiceSmp()) << "never filled from the analysis' pH";
    EXPECT_TRUE(calcularVisivel(page));
    preenche(c, calcitico);
    c->calculaCalagem(page);
    ASSERT_TRUE(c->dose());
    EXPECT_DOUBLE_EQ(*c->dose(), 4625);
    // Lets the page rebuild before its widgets are inspected.
    pumpEvents(10);
    EXPECT_FALSE(calcularVisivel(page));
    const QString t = textos(page);
    // The dose is shown with a dot as the thousands separator.
    EXPECT_TRUE(t.contains(u"4.625 Kg/ha"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Resultado"_s));
    // Once there is a result, the page offers the evolution, PDF and save buttons.
    for (const char* b : {"botaoEvolucao", "botaoRelatorioPdf", "botaoSalvarCalagem"})
        EXPECT_TRUE(page->findChild<QPushButton*>(QString::fromLatin1(b))) << b;
    EXPECT_TRUE(snack().isEmpty());

    // Index 7.1 is the table's own "no lime": a real 0.
    c->escolheIndice(7.1);
    // A dose of 0 is still a result, shown as "0 Kg/ha", not a missing one.
    c->calculaCalagem(page);
    ASSERT_TRUE(c->dose());
    EXPECT_EQ(*c->dose(), 0.0);
    pumpEvents(10);
    EXPECT_TRUE(textos(page).contains(u"0 Kg/ha"_s));
}

TEST_F(SmpPageTest, EveryInputOperationReturnsToTheInputState)
{
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    // Each operation changes or clears one input after a result exists.
    const QList<std::pair<const char*, std::function<void()>>> operacoes = {
        {"another pH", [&] { c->escolhePh(6.5); }},
        {"clear pH", [&] { c->deletepH(); }},
        {"another index", [&] { c->escolheIndice(5.5); }},
        {"clear index", [&] { c->deleteIndiceSmp(); }},
        {"another lime", [&] { c->escolheCalcario(dolomitico); }},
        {"clear lime", [&] { c->deleteCalcario(); }},
    };
    for (const auto& [nome, operacao] : operacoes) {
        // Refills all three inputs on each pass, restoring whatever the previous operation
        // cleared.
        preenche(c, calcitico);
        c->calculaCalagem(page);
        ASSERT_TRUE(c->temResultado()) << nome;
        operacao();
        pumpEvents(5);
        // Any input operation discards the result, shows "calcular" again and removes the save
        // button.
        EXPECT_FALSE(c->temResultado()) << nome;
        EXPECT_TRUE(calcularVisivel(page)) << nome;
        EXPECT_FALSE(page->findChild<QPushButton*>(u"botaoSalvarCalagem"_s)) << nome;
    }
}

TEST_F(SmpPageTest, MissingIndexOrPhWarnsAndMissingLimeDoesNothing)
{
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    struct Caso {
        const char* nome;
        std::optional<double> indice, ph;
        bool calcario;
        QString mensagem;
    };
    const QString aviso = u"Informe o índice SMP e o pH final desejado para calcular."_s;
    const Caso casos[] = {
        {"no index", std::nullopt, 6.0, true, aviso},
        {"no pH", 5.9, std::nullopt, true, aviso},
        {"neither", std::nullopt, std::nullopt, true, aviso},
        {"no lime", 5.9, 6.0, false, QString()},
    };
    // Every case sets all three inputs and clears the snack, so no state leaks between cases and
    // an empty snack means none was shown.
    for (const Caso& k : casos) {
        clearSnack();
        c->escolheIndice(k.indice);
        c->escolhePh(k.ph);
        c->escolheCalcario(k.calcario ? std::optional<CalcarioApi>(calcitico) : std::nullopt);
        c->calculaCalagem(page);
        EXPECT_FALSE(c->temResultado()) << k.nome;
        EXPECT_EQ(snack(), k.mensagem) << k.nome;
        // A message, when there is one, carries the warning status.
        if (!k.mensagem.isEmpty())
            EXPECT_EQ(snackStatus(), Status::warning) << k.nome;
    }
    // A lime of PRNT 0 has no dose: its reason, no result.
    CalcarioApi semPrnt = calcitico;
    semPrnt.prnt = 0;
    // Index and pH are valid, so only the PRNT 0 lime stops the dose.
    preenche(c, semPrnt);
    clearSnack();
    c->calculaCalagem(page);
    EXPECT_FALSE(c->temResultado());
    EXPECT_EQ(snack(), t().calagemSemDosePrntInvalido());
}

TEST_F(SmpPageTest, SavingANewLimingLeavesHomeAndTheHistory)
{
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    preenche(c, calcitico);
    c->calculaCalagem(page);
    // Saves a new liming; the page then leaves for the history.
    await(c->salvarCalagem(page));
    EXPECT_EQ(snack(), u"Calagem salva com sucesso!"_s);
    // The stack must become home followed by the history page, with the SMP page removed.
    ASSERT_TRUE(waitUntil([&] { return pilha() == QStringList{u"home"_s, u"historicoCalagemPage"_s}; })) << pilha().join(u","_s).toStdString();
    const Calagem s = salva();
    EXPECT_EQ(s.tipo, EnumMetodoCalagem::SMP);
    EXPECT_EQ(s.phFinal, 6.0);
    EXPECT_EQ(s.phBuffer, 5.9);
    EXPECT_EQ(s.analise->id, analise.id);
    ASSERT_TRUE(s.calcitico && s.calcitico->calcario);
    EXPECT_EQ(s.calcitico->calcario->id, calcitico.id);
    EXPECT_DOUBLE_EQ(*s.calcitico->quantidade, 4625);
    // A calcitic lime fills only the calcitic slot.
    EXPECT_FALSE(s.dolomitico);
    auto* historico = qobject_cast<HistoricoCalagemPage*>(nav->top());
    ASSERT_TRUE(historico);
    // The history lists the saved dose in lowercase "kg/ha" with the lime kind.
    ASSERT_TRUE(waitUntil([&] { return textos(historico).contains(u"4.625 kg/ha Calcítico"_s); })) << textos(historico).toStdString();
}

TEST_F(SmpPageTest, AReopenedLimingRecomputesAndSavesOverItsOwnRow)
{
    {
        SmpPage* page = abrir();
        preenche(page->controller(), calcitico);
        page->controller()->calculaCalagem(page);
        await(page->controller()->salvarCalagem(page));
    }
    const Calagem antes = salva();
    {
        // Reopened as saved: nothing to say.
        SmpPage* igual = abrir(CalagemRepository().select().value(0));
        EXPECT_TRUE(igual->controller()->temResultado());
        EXPECT_FALSE(igual->controller()->doseDifereDaSalva());
        EXPECT_FALSE(igual->findChild<QLabel*>(u"calagemDoseDifere"_s));
        // Pops the reopened page and pumps events, so it is gone before the next one opens.
        Nav::pop(igual);
        pumpEvents(50);
    }
    // The lime's PRNT changed since: the page shows the dose of today's lime.
    SqlService::execute(u"UPDATE tb_calcario SET prnt = 100 WHERE id = ?"_s, {*calcitico.id});
    clearSnack();
    SmpPage* page = abrir(CalagemRepository().select().value(0));
    SmpController* c = page->controller();
    ASSERT_TRUE(c->dose());
    EXPECT_DOUBLE_EQ(*c->dose(), 3700);
    EXPECT_EQ(c->indiceSmp(), 5.9);
    EXPECT_EQ(c->phDesejado(), 6.0);
    EXPECT_TRUE(textos(page).contains(u"3.700 Kg/ha"_s));
    EXPECT_TRUE(snack().isEmpty());
    // ... and says that it is not the dose the history holds (4.625).
    EXPECT_TRUE(c->doseDifereDaSalva());
    QLabel* aviso = page->findChild<QLabel*>(u"calagemDoseDifere"_s);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->text(), t().calagemDoseDifereDaSalva());
    // Any input operation leaves the result, and the note with it.
    c->escolhePh(6.0);
    EXPECT_FALSE(c->doseDifereDaSalva());
    c->calculaCalagem(page);
    pumpEvents(50); // the rebuilt page's old widgets go on the next turn
    EXPECT_FALSE(page->findChild<QLabel*>(u"calagemDoseDifere"_s));
    await(c->salvarCalagem(page));
    EXPECT_EQ(snack(), u"Calagem atualizada com sucesso!"_s);
    const Calagem depois = salva();
    // The update keeps the row's id, uuid and creation date; only the dose changes.
    EXPECT_EQ(depois.id, antes.id);
    EXPECT_EQ(depois.uuid, antes.uuid);
    EXPECT_EQ(depois.dataCriacao, antes.dataCriacao);
    EXPECT_DOUBLE_EQ(*depois.calcitico->quantidade, 3700);
}

TEST_F(SmpPageTest, ReopeningWithoutItsLimeOrIndexOpensInTheInputStateSilently)
{
    // Saved without a buffer index.
    Calagem semIndice;
    semIndice.tipo = EnumMetodoCalagem::SMP;
    semIndice.analise = analise;
    semIndice.phFinal = 6.0;
    semIndice.preencherCalcario(calcitico, 4625);
    CalagemRepository().insert(semIndice);

    // A copy with id and uuid cleared, so it inserts as a second row, this time with an index but
    // with the magnesian lime, which is then deleted from the lime table.
    Calagem semCalcario = semIndice;
    semCalcario.id.reset();
    semCalcario.uuid.clear();
    semCalcario.phBuffer = 5.9;
    semCalcario.preencherCalcario(magnesiano, 100);
    CalagemRepository().insert(semCalcario);
    SqlService::execute(u"DELETE FROM tb_calcario WHERE id = ?"_s, {*magnesiano.id});

    // Both rows reopen in the input state and show no snack, keeping whatever inputs can still be
    // restored.
    for (const Calagem& c : CalagemRepository().select()) {
        clearSnack();
        SmpPage* page = abrir(c);
        EXPECT_FALSE(page->controller()->temResultado());
        EXPECT_TRUE(calcularVisivel(page));
        EXPECT_TRUE(snack().isEmpty()) << snack().toStdString();
        EXPECT_EQ(page->controller()->phDesejado(), 6.0);
        if (c.phBuffer) {
            EXPECT_FALSE(page->controller()->calcario());
            EXPECT_EQ(page->controller()->indiceSmp(), 5.9);
        } else {
            EXPECT_EQ(page->controller()->calcario()->id, calcitico.id);
            EXPECT_FALSE(page->controller()->indiceSmp());
        }
        Nav::pop(page);
        pumpEvents(20);
    }
}

TEST_F(SmpPageTest, EachLimeKindFillsItsSlotsAndReportSide)
{
    struct Caso {
        const char* nome;
        CalcarioApi* calcario;
        bool calcitico, dolomitico, relatorioDolomitico;
    };
    // The magnesian lime fills both record slots, but the report shows it only on the calcitic
    // side.
    const Caso casos[] = {
        {"calcitic", &calcitico, true, false, false},
        {"dolomitic", &dolomitico, false, true, true},
        {"magnesian", &magnesiano, true, true, false},
    };
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    for (const Caso& k : casos) {
        preenche(c, *k.calcario);
        c->calculaCalagem(page);
        ASSERT_TRUE(c->dose()) << k.nome;
        const Calagem r = c->registro();
        EXPECT_EQ(r.calcitico.has_value(), k.calcitico) << k.nome;
        EXPECT_EQ(r.dolomitico.has_value(), k.dolomitico) << k.nome;
        if (r.calcitico)
            EXPECT_EQ(r.calcitico->quantidade, c->dose()) << k.nome;
        if (r.dolomitico)
            EXPECT_EQ(r.dolomitico->quantidade, c->dose()) << k.nome;
        const PdfCalagem::Entrada e = c->entradaRelatorio();
        EXPECT_EQ(e.metodo, u"Tipo calagem s m p"_s);
        EXPECT_EQ(e.dolomitico.has_value(), k.relatorioDolomitico) << k.nome;
        EXPECT_EQ(e.calcitico.has_value(), !k.relatorioDolomitico) << k.nome;
        // The report's two doses add up to the single dose, so a lime that fills two slots is not
        // counted twice.
        EXPECT_DOUBLE_EQ(e.doseCalcitico + e.doseDolomitico, *c->dose()) << k.nome << ": once, never twice";
    }
}

TEST_F(SmpPageTest, ReportOpensOnTheDesktopOrPreviewsAndTheEstimateOpens)
{
    // Answers every file-open request with success, so the desktop path completes.
    platform.setHandler(PlatformChannels::kOpenFile,
                        [](const engine::MethodCall&, engine::MethodResult result) { result.success(true); });
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    preenche(c, calcitico);
    c->calculaCalagem(page);

    StartFlags::isDesktop = true;
    // On desktop the report is written and handed to the platform to open.
    await(c->navRelatorio(page));
    auto calls = platform.calls(PlatformChannels::kOpenFile);
    ASSERT_EQ(calls.size(), 1);
    const QString relatorio = calls.last().argument(u"path"_s).toString();
    EXPECT_TRUE(relatorio.endsWith(u"/recomendacao_calagem.pdf"_s)) << relatorio.toStdString();
    EXPECT_TRUE(QFile::exists(relatorio));

    await(c->navEstimativa(page));
    calls = platform.calls(PlatformChannels::kOpenFile);
    ASSERT_EQ(calls.size(), 2);
    const QString estimativa = calls.last().argument(u"path"_s).toString();
    // The estimate's file name carries the analysis id.
    EXPECT_TRUE(estimativa.endsWith(u"/evolucao_solo_%1.pdf"_s.arg(*analise.id))) << estimativa.toStdString();
    EXPECT_TRUE(QFile::exists(estimativa));

    StartFlags::isDesktop = false;
    // Off desktop the report opens a preview page instead; the flag is set back, and no further
    // file is opened.
    auto preview = c->navRelatorio(page);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ReportPreviewPage*>(nav->top()); }));
    StartFlags::isDesktop = true;
    EXPECT_EQ(platform.calls(PlatformChannels::kOpenFile).size(), 2);
}

TEST_F(SmpPageTest, AFailedReportOrEstimateSaysSoAndKeepsThePage)
{
    // No documents folder: the report cannot be written.
    platform.setHandler(PlatformChannels::kPathProvider, [](const engine::MethodCall&, engine::MethodResult result) {
        result.error(u"no-directory"_s, u"The platform has no such folder."_s, QVariant());
    });
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    preenche(c, calcitico);
    c->calculaCalagem(page);
    StartFlags::isDesktop = true;
    await(c->navRelatorio(page));
    EXPECT_EQ(snack(), t().relatorioErroGerar());
    await(c->navEstimativa(page));
    EXPECT_EQ(snack(), t().calagemErroEvolucao());
    EXPECT_TRUE(c->temResultado());
    EXPECT_EQ(nav->top(), page);
    // After both failures the page keeps its result, stays on top and is no longer busy.
    EXPECT_FALSE(c->ocupado());
}

TEST_F(SmpPageTest, AFailedSaveSaysSoAndKeepsThePage)
{
    SmpPage* page = abrir();
    SmpController* c = page->controller();
    preenche(c, calcitico);
    c->calculaCalagem(page);
    // Dropping the table makes the save fail, and the page must report that and keep its result.
    SqlService::execute(u"DROP TABLE calagem"_s);
    await(c->salvarCalagem(page));
    EXPECT_EQ(snack(), t().calagemErroSalvar());
    EXPECT_EQ(nav->top(), page);
    EXPECT_TRUE(c->temResultado());
}
