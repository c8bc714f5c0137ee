// From the home screen's liming card to a saved SMP liming, reopened and deleted.

#include "common/ui/destinations.h"
#include "farm/ui/card_analise.h"
#include "kit/action_button.h"
#include "kit/confirm_dialog.h"
#include "kit/floating_action_button_app.h"
#include "kit/tap_target.h"
#include "liming/ui/calagem_select_page.h"
#include "kit/record_list_view.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/nova_calagem_controller.h"
#include "liming/ui/nova_calagem_page.h"
#include "liming/ui/smp_controller.h"
#include "liming/ui/smp_page.h"
#include "shell/ui/feature_destinations.h"

#include "liming_pages_fixture.h"

#include <QPushButton>

namespace {

// Adds the feature destinations and a home factory on top of the liming page fixture. Home is a
// plain widget named "home", so the page stack read by pilha() starts with "home".
class CalagemFluxoTest : public LimingPagesFixture {
protected:
    void SetUp() override
    {
        LimingPagesFixture::SetUp();
        registerFeatureDestinations();
        CalagemNavegacao::setHome([] {
            auto* home = new QWidget;
            home->setObjectName(u"home"_s);
            return home;
        });
    }
    void TearDown() override
    {
        // Registrations are cleared before the base teardown so they do not carry into the next
        // test.
        Destinations::clear();
        LimingPagesFixture::TearDown();
    }
    // Waits until the top page is of type P and no fade is running, then returns it. On timeout
    // the EXPECT records a failure and nullptr comes back, which the callers' ASSERTs stop on.
    template<typename P>
    P* topo()
    {
        EXPECT_TRUE(waitUntil([&] { return qobject_cast<P*>(nav->top()) && !nav->isFading(); }));
        return qobject_cast<P*>(nav->top());
    }
};

} // namespace

TEST_F(CalagemFluxoTest, FromTheHomeCardToASavedLimingReopenedAndDeleted)
{
    ASSERT_TRUE(Destinations::hasPage(Destination::historicoCalagem));
    push(Destinations::makePage(Destination::historicoCalagem));
    auto* historico = topo<HistoricoCalagemPage>();
    ASSERT_TRUE(historico);
    // The history must finish loading before its add button is pressed.
    ASSERT_TRUE(waitUntil([&] { return !historico->controller()->loading(); }));

    historico->findChild<FloatingActionButtonApp*>(u"adicionarCalagem"_s)->click();
    auto* nova = topo<NovaCalagemPage>();
    ASSERT_TRUE(nova);
    // Waits for the analysis cards to be listed; tapping card 0 opens the method picker for that
    // analysis.
    ASSERT_TRUE(waitUntil([&] { return nova->list() && nova->list()->cardCount() > 0; }));
    nova->list()->tap(0);

    auto* picker = topo<CalagemSelectPage>();
    ASSERT_TRUE(picker);
    // The picker must carry the fixture's analysis.
    EXPECT_EQ(picker->analise().id, analise.id);
    // Emits the tap signal of the SMP method target directly instead of simulating a mouse click.
    emit picker->findChild<TapTarget*>(u"metodo_SMP"_s)->tapped();

    auto* smp = topo<SmpPage>();
    ASSERT_TRUE(smp);
    smp->controller()->escolheIndice(5.9);
    smp->controller()->escolhePh(6.0);
    smp->controller()->escolheCalcario(calcitico);
    // Lets the controller take in the chosen values before Calcular is clicked, and lets the
    // result appear before saving.
    pumpEvents(10);
    smp->findChild<ActionButton*>(u"calcular"_s)->button()->click();
    pumpEvents(10);
    smp->findChild<QPushButton*>(u"botaoSalvarCalagem"_s)->click();
    // Saving must pop the SMP, picker and new-liming pages, leaving only home and the history.
    ASSERT_TRUE(waitUntil([&] { return pilha() == QStringList{u"home"_s, u"historicoCalagemPage"_s}; }))
        << pilha().join(u","_s).toStdString();
    EXPECT_EQ(snack(), u"Calagem salva com sucesso!"_s);

    historico = topo<HistoricoCalagemPage>();
    ASSERT_TRUE(waitUntil([&] { return historico->list() && historico->list()->cardCount() == 1; }));
    historico->list()->tap(0);
    smp = topo<SmpPage>();
    ASSERT_TRUE(smp);
    // Reopening the saved record must show the computed dose as text.
    EXPECT_TRUE(textos(smp).contains(u"4.625 Kg/ha"_s));
    Nav::pop(smp);
    historico = topo<HistoricoCalagemPage>();

    // The delete call opens a confirmation dialog; its return value is held in apagar while the
    // dialog is answered.
    auto apagar = historico->controller()->onTapDelete(historico, historico->controller()->calagens().first());
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_TRUE(dialog);
    dialog->actionButton()->click();
    ASSERT_TRUE(waitUntil([&] { return historico->controller()->calagens().isEmpty(); }));
    // Deletion reaches storage, not only the list in the controller.
    EXPECT_TRUE(CalagemRepository().select().isEmpty());
}

// The liming action of an analysis card skips the history and goes straight to the method picker.
TEST_F(CalagemFluxoTest, AnAnalysisCardsLimingActionOpensTheMethodPicker)
{
    CardAnalise::calagem(root, analise);
    auto* picker = topo<CalagemSelectPage>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->analise().id, analise.id);
}
