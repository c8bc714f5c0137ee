// Pictures of the liming screens for a person to look at (GLEBORA_SHOTS_DIR).

#include "liming/ui/calagem_select_page.h"
#include "liming/ui/historico_calagem_controller.h"
#include "liming/ui/historico_calagem_page.h"
#include "liming/ui/nova_calagem_controller.h"
#include "liming/ui/nova_calagem_page.h"
#include "liming/ui/smp_controller.h"
#include "liming/ui/smp_page.h"

#include "liming_pages_fixture.h"
#include "support/shots.h"

namespace {

class CalagemScreenshotsTest : public LimingPagesFixture {
protected:
    // The skip comes before the base fixture's setup, so that setup does not run when no shots
    // directory is set.
    void SetUp() override
    {
        if (shotsDir().isEmpty())
            GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
        LimingPagesFixture::SetUp();
    }
    // Both languages of what the window shows.
    void shot(const QString& name)
    {
        // Each shot saves the Portuguese view, switches the window to English and saves again,
        // then switches back so the next shot starts in Portuguese; the waits let the fade and the
        // relocalised text settle.
        pumpEvents(400); // the page change fades in
        saveShot(window, name + u"_pt.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        pumpEvents(100);
        saveShot(window, name + u"_en.png"_s);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        pumpEvents(50);
    }
};

} // namespace

TEST_F(CalagemScreenshotsTest, LimingScreens)
{
    auto* historicoVazio = push(new HistoricoCalagemPage);
    // Waiting for the controller to stop loading makes the picture show the finished page.
    ASSERT_TRUE(waitUntil([&] { return !historicoVazio->controller()->loading(); }));
    shot(u"calagem_historico_vazio"_s);
    Nav::pop(historicoVazio);

    auto* nova = push(new NovaCalagemPage);
    ASSERT_TRUE(waitUntil([&] { return !nova->controller()->loading(); }));
    shot(u"calagem_nova"_s);
    Nav::pop(nova);

    push(new CalagemSelectPage(analise));
    shot(u"calagem_metodos"_s);
    // The page pointer was not kept, so the top of the navigation stack is popped.
    Nav::pop(nav->top());

    auto* smp = push(new SmpPage(analise));
    smp->controller()->escolheIndice(5.9);
    smp->controller()->escolhePh(6.0);
    smp->controller()->escolheCalcario(calcitico);
    shot(u"calagem_smp_entrada"_s);
    // Shooting before and after calculaCalagem gives the input and result views of the same entry.
    smp->controller()->calculaCalagem(smp);
    shot(u"calagem_smp_resultado"_s);
    Nav::pop(smp);

    // The dose picks the lime: 4625 is above 2000 and uses the calcitic lime, 1200 the magnesian
    // one. With the base balance record that makes three entries, all saved before the history
    // page opens so it lists them.
    for (double dose : {4625.0, 1200.0}) {
        Calagem c;
        c.tipo = EnumMetodoCalagem::SMP;
        c.analise = analise;
        c.phFinal = 6.0;
        c.preencherCalcario(dose > 2000 ? calcitico : magnesiano, dose);
        CalagemRepository().insert(c);
    }
    Calagem eq;
    eq.tipo = EnumMetodoCalagem::EQUILIBRIO_BASES;
    eq.analise = analise;
    eq.calcitico = CalcarioElement{calcitico, 1800};
    eq.dolomitico = CalcarioElement{dolomitico, 950};
    eq.aduboPotassio = AduboElement{potassio, 120};
    CalagemRepository().insert(eq);
    auto* historico = push(new HistoricoCalagemPage);
    ASSERT_TRUE(waitUntil([&] { return !historico->controller()->loading(); }));
    shot(u"calagem_historico"_s);
}
