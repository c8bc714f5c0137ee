// The liming history, the new-liming analysis choice and the method picker.

#include "farm/ui/analise_page.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/popup_menu_button_app.h"
#include "kit/record_list_view.h"
#include "kit/tap_target.h"
#include "liming/historico_calagem_doses.h"
#include "liming/ui/calagem_select_page.h"
#include "liming/ui/card_historico_calagem.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/nova_calagem_controller.h"
#include "liming/ui/nova_calagem_page.h"
#include "liming/ui/smp_page.h"
#include "liming/ui/calagem_metodo_controller.h"

#include "liming_pages_fixture.h"
#include "support/shots.h"

#include <QMenu>
#include <QPushButton>

namespace {

class HistoricoCalagemTest : public LimingPagesFixture {
protected:
    // Builds a record for the fixture's analysis with the given method, then runs the caller's
    // filler before inserting. Because the filler runs last, it can still replace analise or tipo,
    // as the record that points at a second analysis does.
    Calagem grava(EnumMetodoCalagem metodo, const std::function<void(Calagem&)>& preencher)
    {
        Calagem c;
        c.tipo = metodo;
        c.analise = analise;
        preencher(c);
        CalagemRepository().insert(c);
        return c;
    }
    // Pushes a history page and waits for its controller to finish loading. The extra event pump
    // lets the list build its cards before a test counts them.
    HistoricoCalagemPage* abrirHistorico()
    {
        auto* page = push(new HistoricoCalagemPage);
        EXPECT_TRUE(waitUntil([&] { return !page->controller()->loading(); }));
        pumpEvents(10);
        return page;
    }
};

// Reduces a record's dose lines to their texts in the current localization, so the cases compare
// plain strings.
QStringList textosDoses(const Calagem& c)
{
    QStringList out;
    for (const auto& d : HistoricoCalagemDoses::textos(c, t()))
        out << d.texto;
    return out;
}

} // namespace

TEST_F(HistoricoCalagemTest, CardDoseTexts)
{
    struct Caso {
        const char* nome;
        std::function<void(Calagem&)> preencher;
        QStringList esperado;
    };
    // Each case fills an empty record and lists the expected lines in slot order: calcitic,
    // dolomitic, then the potassium source. Quantities are rounded to whole numbers and grouped
    // with a dot, so 12345.6 reads 12.346 and 500.4 reads 500. A negative or missing quantity
    // reads 0, a slot with no lime adds no line, a nameless source falls back to its generic
    // label, and a magnesian lime filled through preencherCalcario gives one line under the
    // catalog label.
    const QList<Caso> casos = {
        {"calcitic, grouped, no decimals",
         [&](Calagem& c) { c.calcitico = CalcarioElement{calcitico, 12345.6}; },
         {u"12.346 kg/ha Calcítico"_s}},
        {"both limes of base balance and the source",
         [&](Calagem& c) {
             c.calcitico = CalcarioElement{calcitico, 1000};
             c.dolomitico = CalcarioElement{dolomitico, 500.4};
             c.aduboPotassio = AduboElement{potassio, 80};
         },
         {u"1.000 kg/ha Calcítico"_s, u"500 kg/ha Dolomítico"_s, u"80 kg/ha Cloreto de potássio"_s}},
        {"a dose of 0, below 0 or none is 0",
         [&](Calagem& c) {
             c.calcitico = CalcarioElement{calcitico, -20};
             c.dolomitico = CalcarioElement{dolomitico, std::nullopt};
         },
         {u"0 kg/ha Calcítico"_s, u"0 kg/ha Dolomítico"_s}},
        {"a slot whose lime is gone shows nothing",
         [&](Calagem& c) { c.dolomitico = CalcarioElement{std::nullopt, 700}; },
         {}},
        {"a source without a name",
         [&](Calagem& c) {
             AduboSimplesApi semNome = potassio;
             semNome.nome.clear();
             c.aduboPotassio = AduboElement{semNome, 0};
         },
         {u"0 kg/ha Fonte K"_s}},
        {"a magnesian lime once, under its own label",
         [&](Calagem& c) { c.preencherCalcario(magnesiano, 2500); },
         {u"2.500 kg/ha "_s + t().catalogCalcarioMagnesiano()}},
    };
    // Every case starts from a fresh record, and its name goes into the failure message so a
    // failing row is identified.
    for (const Caso& k : casos) {
        Calagem c;
        k.preencher(c);
        EXPECT_EQ(textosDoses(c), k.esperado) << k.nome;
    }
}

TEST_F(HistoricoCalagemTest, TimelineLinesAndCardLines)
{
    struct Caso {
        int index, length;
        bool acima, abaixo;
    };
    // Timeline connectors: the first card has none above, the last has none below, a lone card has
    // neither, and a middle card has both.
    for (const Caso& k : {Caso{0, 1, false, false}, Caso{0, 3, false, true}, Caso{1, 3, true, true}, Caso{2, 3, true, false}}) {
        const CardHistoricoCalagem::Linhas linhas = CardHistoricoCalagem::linhas(k.index, k.length);
        EXPECT_EQ(linhas.acima, k.acima) << k.index << "/" << k.length;
        EXPECT_EQ(linhas.abaixo, k.abaixo) << k.index << "/" << k.length;
    }
    // A record with no method and no doses: its card carries the modification time as
    // day/month/year hour:minute and an empty second text, still in three lines.
    Calagem semMetodo;
    semMetodo.dataAlteracao = QDateTime(QDate(2024, 3, 7), QTime(14, 5));
    const RecordCard card = CardHistoricoCalagem::card(semMetodo, 0, 1, {}, {});
    EXPECT_EQ(card.texts(), (QStringList{u"07/03/2024 14:05"_s, QString()}));
    ASSERT_EQ(card.lines.size(), 3);
    // The same kind of card holding one calcitic dose, built inline so its height can be compared
    // with the empty one.
    const RecordCard magnesio = CardHistoricoCalagem::card(
        [&] {
            Calagem c;
            c.preencherCalcario(calcitico, 1200);
            return c;
        }(),
        0, 1, {}, {});
    EXPECT_EQ(RecordCardPainter::height(card), RecordCardPainter::height(magnesio))
        << "a card without doses is as tall as one with them: the list gives every card the first one's height";
}

TEST_F(HistoricoCalagemTest, ListsNewestFirstDeletesOnlyOnYesAndReopensByMethod)
{
    // Two SMP records are inserted in order; the later one, with the dolomitic dose, must be
    // listed first.
    const Calagem smp = grava(EnumMetodoCalagem::SMP, [&](Calagem& c) {
        c.phFinal = 6.0;
        c.phBuffer = 5.9;
        c.preencherCalcario(calcitico, 4625);
    });
    grava(EnumMetodoCalagem::SMP, [&](Calagem& c) { c.preencherCalcario(dolomitico, 300); });
    HistoricoCalagemPage* page = abrirHistorico();
    ASSERT_EQ(page->list()->cardCount(), 2);
    // textos joins the visible texts in display order, so the later record's dose text must come
    // before the earlier one's.
    EXPECT_TRUE(textos(page).indexOf(u"300 kg/ha Dolomítico"_s) < textos(page).indexOf(u"4.625 kg/ha Calcítico"_s));
    // Adding is the extended button, labelled.
    auto* add = page->findChild<FloatingActionButtonApp*>(u"adicionarCalagem"_s);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isExtended());
    EXPECT_EQ(add->text(), u"Adicionar Calagem"_s);

    // No, then yes.
    for (bool sim : {false, true}) {
        // Deletes the first listed record through the controller. answerDelete answers the
        // confirmation with no on the first pass and yes on the second, so the count stays at 2
        // and then drops to 1, both in the controller and in the repository.
        auto apagar = page->controller()->onTapDelete(page, page->controller()->calagens().first());
        answerDelete(sim);
        pumpEvents(10);
        EXPECT_EQ(page->controller()->calagens().size(), sim ? 1 : 2);
        EXPECT_EQ(CalagemRepository().select().size(), sim ? 1 : 2);
    }
    pumpEvents(10);
    EXPECT_EQ(page->list()->cardCount(), 1);

    // The remaining card opens the SMP page with the record, recalculated.
    page->list()->tap(0);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<SmpPage*>(nav->top()); }));
    auto* smpPage = qobject_cast<SmpPage*>(nav->top());
    // The first-listed, newest record was the one deleted, so the SMP page holds the earlier
    // record smp.
    EXPECT_EQ(smpPage->metodoController()->calagem()->id, smp.id);
    EXPECT_TRUE(smpPage->metodoController()->temResultado());
}

TEST_F(HistoricoCalagemTest, RecordsThatCannotOpen)
{
    Calagem semMetodo = grava(EnumMetodoCalagem::SMP, [&](Calagem& c) { c.preencherCalcario(calcitico, 10); });
    // The stored method is overwritten in SQL with a value outside the method enum, so this record
    // is read back without a method; the snack check below relies on that.
    SqlService::execute(u"UPDATE calagem SET tipo = 'OUTRO' WHERE id = ?"_s, {*semMetodo.id});
    AnaliseApi outra = novaAnalise(u"00000000-0000-4000-8000-0000000000a2"_s);
    // This second record points at an analysis that is deleted right after the insert.
    Calagem semAnalise = grava(EnumMetodoCalagem::SMP, [&](Calagem& c) {
        c.analise = outra;
        c.preencherCalcario(calcitico, 10);
    });
    AnaliseRepository().deleteApi(outra);
    HistoricoCalagemPage* page = abrirHistorico();
    const QList<Calagem> lista = page->controller()->calagens();
    ASSERT_EQ(lista.size(), 2);
    for (const Calagem& c : lista) {
        clearSnack();
        // Neither record opens, and the page stays on top. Only the record with a readable method
        // shows the no-analysis message; the one without a method fails silently.
        await(page->controller()->onTapAbrirCalagem(page, c));
        EXPECT_EQ(nav->top(), page);
        EXPECT_EQ(snack(), c.tipo ? t().calagemHistoricoSemAnalise() : QString());
    }
    // Both can still be deleted.
    for (const Calagem& c : lista) {
        auto apagar = page->controller()->onTapDelete(page, c);
        answerDelete(true);
    }
    EXPECT_TRUE(CalagemRepository().select().isEmpty());
    pumpEvents(10);
    // With every record gone, the page shows its empty-list text.
    EXPECT_TRUE(textos(page).contains(u"Nenhuma calagem encontrada!"_s));
}

TEST_F(HistoricoCalagemTest, ARecordOpensAsStoredNowNotAsTheListReadIt)
{
    const Calagem guardada = grava(EnumMetodoCalagem::SMP, [&](Calagem& c) { c.preencherCalcario(calcitico, 10); });
    const Calagem apagada = grava(EnumMetodoCalagem::SMP, [&](Calagem& c) { c.preencherCalcario(calcitico, 20); });
    HistoricoCalagemPage* page = abrirHistorico();
    ASSERT_EQ(page->list()->cardCount(), 2);

    // Its analysis deleted meanwhile: the message, and nothing opens.
    AnaliseRepository().deleteApi(analise);
    clearSnack();
    // Both records use the fixture analysis. last() is the older record, and opening it re-reads
    // its analysis, which is now gone.
    await(page->controller()->onTapAbrirCalagem(page, page->controller()->calagens().last()));
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(snack(), t().calagemHistoricoSemAnalise());

    // The record itself deleted meanwhile: nothing opens, the list shows what is stored.
    CalagemRepository().deleteApi(apagada);
    clearSnack();
    // first() is the record deleted after the list was read. Opening it finds nothing stored and
    // shows no message, and the list reloads to the single record left.
    await(page->controller()->onTapAbrirCalagem(page, page->controller()->calagens().first()));
    EXPECT_EQ(nav->top(), page);
    EXPECT_EQ(snack(), QString());
    pumpEvents(10);
    ASSERT_EQ(page->list()->cardCount(), 1);
    EXPECT_EQ(page->controller()->calagens().first().id, guardada.id);
}

TEST_F(HistoricoCalagemTest, NewLimingListsAnalysesNewestFirstAndAnAddedOneAfterTheReload)
{
    // A second analysis, stored after the fixture's own, must be listed first.
    AnaliseApi segunda = novaAnalise(u"00000000-0000-4000-8000-0000000000a3"_s);
    auto* page = push(new NovaCalagemPage);
    ASSERT_TRUE(waitUntil([&] { return !page->controller()->loading(); }));
    ASSERT_EQ(page->controller()->analises().size(), 2);
    EXPECT_EQ(page->controller()->analises()[0].id, segunda.id);
    EXPECT_EQ(page->controller()->analises()[1].id, analise.id);

    AnaliseApi semId;
    // ordenadas puts the later insert segunda first and sends the analysis without an id to the
    // end.
    const QList<AnaliseApi> ordem = NovaCalagemController::ordenadas({semId, analise, segunda});
    EXPECT_EQ(ordem[0].id, segunda.id);
    EXPECT_FALSE(ordem[2].id);

    // Adding opens the analysis page. An analysis stored while that page is open appears at the
    // top once it is popped and the list reloads to three.
    auto adicionar = page->controller()->addAnalise(page);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AnalisePage*>(nav->top()); }));
    AnaliseApi terceira = novaAnalise(u"00000000-0000-4000-8000-0000000000a4"_s);
    Nav::pop(nav->top());
    ASSERT_TRUE(waitUntil([&] { return page->controller()->analises().size() == 3; }));
    EXPECT_EQ(page->controller()->analises()[0].id, terceira.id);
}

TEST_F(HistoricoCalagemTest, MethodPickerOpensTheSmpPageWithTheAnalysis)
{
    auto* page = push(new CalagemSelectPage(analise));
    const QStringList nomes = {u"EQUILIBRIO_BASES"_s, u"SATURACAO_BASES"_s, u"SMP"_s, u"USA_BUFFER_PH"_s,
                               u"ALUMINIO_TROCAVEL"_s, u"NEUTRALIZACAO_ALUMINIO"_s, u"ACRE_CA_MG"_s};
    // Each method tile exists under metodo_ plus its enum name, and it is enabled exactly when
    // CalagemNavegacao has a page for that method.
    for (const QString& n : nomes) {
        auto* tile = page->findChild<TapTarget*>(u"metodo_"_s + n);
        ASSERT_TRUE(tile) << n.toStdString();
        EXPECT_EQ(tile->isEnabled(), CalagemNavegacao::temPagina(*EnumMetodoCalagemOps::fromName(n)));
    }
    // Tapping SMP opens a fresh SMP page that carries the analysis and no record, and it sits
    // above the picker.
    page->findChild<TapTarget*>(u"metodo_SMP"_s)->tapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<SmpPage*>(nav->top()); }));
    auto* smp = qobject_cast<SmpPage*>(nav->top());
    EXPECT_EQ(smp->metodoController()->analise()->id, analise.id);
    EXPECT_FALSE(smp->metodoController()->calagem());
    EXPECT_EQ(nav->pages().size(), 3) << "the picker stays below";
}
