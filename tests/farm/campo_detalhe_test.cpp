/*
 * Tests the field detail screen, the field's analyses list, the analysis form it opens and the
 * evolution charts, all driven through Nav on the KitFixture window. Each test pushes a page onto
 * root, pumps events, inspects widgets or controllers, then pops every page it pushed and awaits
 * the push task so the navigation finishes before teardown. The fixture gives each test a
 * temporary database with no analyses and field 1 loaded. Screenshots are written only when a
 * shots directory is configured.
 */
#include "common/ui/nav.h"
#include "db/sql_service.h"
#include "farm/analise_repository.h"
#include "farm/campo_repository.h"
#include "farm/ui/analise_controller.h"
#include "farm/ui/analise_page.h"
#include "farm/ui/campo_analises_page.h"
#include "farm/ui/campo_detalhe_controller.h"
#include "farm/ui/campo_detalhe_page.h"
#include "farm/ui/card_analise.h"
#include "kit/app_extras.h"
#include "kit/record_list_view.h"
#include "farm/ui/chart_evolucao.h"
#include "farm/ui/evolucao_page.h"
#include "kit/floating_action_button_app.h"
#include "kit/save_button.h"
#include "kit/tap_target.h"
#include "kit/unreadable_notice.h"

#include "kit/kit_fixture.h"
#include "support/shots.h"
#include "support/temp_database.h"


#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class CampoDetalheTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The temporary database is opened before the fixture's own setup, and tb_analise is
        // emptied so every test starts with a field that has no analyses.
        temp.open();
        KitFixture::SetUp();
        SqlService::execute(u"DELETE FROM tb_analise"_s);
        // Dereferences the optional result, so field 1 must exist in the temporary database or
        // setup fails.
        campo = *CampoRepository().selectApiById(1);
    }
    QString rowText(CampoDetalhePage* page, CampoDetalhePage::Linha l)
    {
        // Reads the QLabel named "texto" inside the row; a row without that child would make this
        // dereference null.
        return page->linha(l)->findChild<QLabel*>(u"texto"_s)->text();
    }
    void shot(const QString& name)
    {
        // Does nothing unless a shots directory is set; otherwise it pumps 50 rounds so the layout
        // settles before capture.
        if (shotsDir().isEmpty())
            return;
        pumpEvents(50);
        saveShot(window, name);
    }
    TempDatabase temp;
    CampoApi campo;
};

// Builds an unsaved analysis with no field, property or uuid, holding the given date, Ca and Mg in
// cmolc plus fixed H+Al 3, K 0.3 and Na 0. The Ca/Mg ratio is ca/mg, so (9, 1) gives 9 and any mg
// of 0 gives no ratio.
AnaliseApi withCa(QDateTime data, double ca, double mg)
{
    AnaliseApi a;
    a.data = data;
    a.hidroAlumi = Nutriente(EnNutriente::outro, 3, Nutriente::kCmolc);
    a.calcio = Nutriente(EnNutriente::calcio, ca, Nutriente::kCmolc);
    a.magnesio = Nutriente(EnNutriente::magnesio, mg, Nutriente::kCmolc);
    a.potassio = Nutriente(EnNutriente::potassio, 0.3, Nutriente::kCmolc);
    a.sodio = Nutriente(EnNutriente::sodio, 0.0, Nutriente::kCmolc);
    return a;
}

} // namespace

TEST_F(CampoDetalheTest, NewAnalysesArePrefilledFromTheField)
{
    // Both cases share every prefilled value except area, which is copied from the field only when
    // comArea is true.
    for (const bool comArea : {true, false}) {
        SCOPED_TRACE(comArea);
        const AnaliseApi a = CampoDetalheController::novaAnalise(campo, comArea);
        EXPECT_FALSE(a.id);
        EXPECT_FALSE(a.uuid.isEmpty());
        EXPECT_EQ(a.campo->id, campo.id);
        EXPECT_EQ(a.propriedade->id, campo.propriedade->id);
        EXPECT_FALSE(a.solicitante);
        EXPECT_EQ(a.sodio->valor, 0.0);
        EXPECT_EQ(a.sodio->unidade, Nutriente::kCmolc);
        EXPECT_EQ(a.fosforo->unidade, Nutriente::kMgDm3);
        EXPECT_FALSE(a.fosforo->valor);
        EXPECT_EQ(a.data.date(), QDate::currentDate());
        EXPECT_EQ(a.area, comArea ? campo.area : std::nullopt);
    }
}

TEST_F(CampoDetalheTest, WithoutAnalysesOnlyThePlusWorksAndASaveRaisesTheCount)
{
    auto* page = new CampoDetalhePage(campo);
    auto task = Nav::push(root, page);
    pumpEvents();
    const AppLocalizations& texts = t();
    EXPECT_EQ(rowText(page, CampoDetalhePage::Linha::analises), texts.campoDetalheCardAnalises(u"0"_s));
    shot(u"campo_detalhe_pt.png"_s);
    // The rows without analyses are inert.
    emit page->linha(CampoDetalhePage::Linha::analises)->tapped();
    emit page->linha(CampoDetalhePage::Linha::evolucao)->tapped();
    pumpEvents(20);
    EXPECT_EQ(nav->top(), page);
    // The evolution row offers no "+" button at all.
    EXPECT_EQ(page->adicionar(CampoDetalhePage::Linha::evolucao), nullptr);

    // "+" opens the form prefilled with the field; a save raises the count.
    page->adicionar(CampoDetalhePage::Linha::analises)->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AnalisePage*>(nav->top()) != nullptr; }));
    auto* form = static_cast<AnalisePage*>(nav->top());
    AnaliseController& c = *form->controller();
    EXPECT_EQ(c.analise.area, campo.area);
    EXPECT_TRUE(c.proprietario) << "the owner is the field's property's";
    // A requester and the four nutrients are filled before saving; the save pops the form, and the
    // detail page then shows a count of 1.
    c.escolheSolicitante(*SolicitanteApi::getById(1));
    c.setHidroAlumi(3);
    c.setCalcio(2);
    c.setMagnesio(1);
    c.setPotassio(0.3);
    pumpEvents();
    form->findChild<SaveButton*>()->button()->click();
    ASSERT_TRUE(waitUntil([&] { return nav->top() == page; }));
    pumpEvents(10);
    EXPECT_EQ(rowText(page, CampoDetalhePage::Linha::analises), texts.campoDetalheCardAnalises(u"1"_s));

    // Now the row opens the field's analyses, whose "+" leaves the area empty.
    emit page->linha(CampoDetalhePage::Linha::analises)->tapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CampoAnalisesPage*>(nav->top()) != nullptr; }));
    auto* list = static_cast<CampoAnalisesPage*>(nav->top());
    pumpEvents(10);
    EXPECT_EQ(list->list()->cardCount(), 1);
    // Card text 1 must match the date text built with false, which leaves the time only.
    EXPECT_EQ(list->list()->card(0).texts().value(1), CardAnalise::dataTexto(list->analises().first(), false))
        << "a field's analyses show the time only";
    static_cast<QAbstractButton*>(list->floatingActionButton())->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AnalisePage*>(nav->top()) != nullptr; }));
    // Unlike the detail row's "+", the list's floating button opens the form with no area.
    EXPECT_FALSE(static_cast<AnalisePage*>(nav->top())->controller()->analise.area);
    // Pages are popped from the top down: form, list, then detail page.
    Nav::pop(nav->top());
    pumpEvents(10);
    Nav::pop(list);
    pumpEvents(10);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(CampoDetalheTest, TheEvolutionChartsTheNewestFiveAgainstTheirBands)
{
    QList<AnaliseApi> seven;
    // Years run 2020 to 2026 with Ca 2 to 8; the list is reversed so the newest comes first, and
    // prepara keeps the newest five and puts them oldest first, 2022 to 2026.
    for (int i = 0; i < 7; ++i)
        seven.append(withCa(QDateTime(QDate(2020 + i, 3, 1), QTime(8, 0)), 2 + i, 1));
    std::reverse(seven.begin(), seven.end());
    const QList<AnaliseApi> shown = EvolucaoPage::prepara(seven);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.first().data.date().year(), 2022) << "oldest of the five on the left";
    EXPECT_EQ(shown.last().data.date().year(), 2026);

    struct Band {
        double v;
        bool in;
    };
    // The band check is inclusive at both ends: 3 and 4 fall inside, 2.99 and 4.01 outside.
    for (const Band& b : {Band{3, true}, Band{4, true}, Band{2.99, false}, Band{4.01, false}})
        EXPECT_EQ(ChartEvolucao::naFaixa(b.v, 3, 4), b.in) << b.v;

    // Ca/Mg of 9 is above the axis (0 to 7): its marker stands above the plot.
    QList<AnaliseApi> list = {withCa(QDateTime(QDate(2024, 1, 5), QTime(8, 0)), 9, 1), withCa(QDateTime(), 3, 0)};
    // The second analysis has an invalid date and Mg 0, so it sorts as the oldest and has no Ca/Mg
    // value.
    auto* page = new EvolucaoPage(list);
    auto task = Nav::push(root, page);
    pumpEvents(20);
    const QList<ChartEvolucao*> charts = page->charts();
    // Twelve charts are built, Ca/Mg first and %H+Al at index 10.
    ASSERT_EQ(charts.size(), 12);
    ChartEvolucao* caMg = charts.first();
    EXPECT_EQ(caMg->args().titulo, u"Ca/Mg"_s);
    ASSERT_EQ(caMg->args().valores.size(), 2);
    // The undated analysis counts as the oldest: first column, with an empty date.
    EXPECT_FALSE(caMg->args().datas.at(0).isValid());
    EXPECT_FALSE(caMg->args().valores.at(0)) << "Mg 0: no number, no marker";
    EXPECT_EQ(caMg->args().valores.at(1), 9.0) << "the real number, not the axis' end";
    EXPECT_LT(caMg->centroMarcador(1).y(), caMg->plotArea().top());
    // Three zones here means below, within and above the band; the %H+Al band starts at 0, so it
    // has two.
    EXPECT_EQ(caMg->zonas(), 3);
    EXPECT_EQ(charts.at(10)->args().titulo, u"%H+Al"_s);
    EXPECT_EQ(charts.at(10)->zonas(), 2) << "a band from 0 has no lower zone";
    EXPECT_EQ(charts.at(11)->zonas(), 2);
    shot(u"evolucao_pt.png"_s);
    Nav::pop(page);
    (void)await(std::move(task));
}

// The charts come from a library of their own: without it each chart keeps
// its title and says, in its place, that the function is unavailable.
TEST_F(CampoDetalheTest, EvolutionWithoutTheChartLibrarySaysSoInPlaceOfEachChart)
{
    QTemporaryDir folder;
    // The library path points into an empty temporary folder, so no library can be loaded there.
    AppExtras::useLibrary(folder.filePath(u"libAppExtras.so"_s));
    struct Restore {
        // Restores the default library when the test leaves scope, including an early return from
        // a failed ASSERT.
        ~Restore() { AppExtras::useLibrary({}); }
    } restore;
    QList<AnaliseApi> list = {withCa(QDateTime(QDate(2024, 1, 5), QTime(8, 0)), 3.5, 1)};
    auto* page = new EvolucaoPage(list);
    auto task = Nav::push(root, page);
    pumpEvents(20);
    const QList<ChartEvolucao*> charts = page->charts();
    ASSERT_EQ(charts.size(), 12);
    // Every chart must show the visible notice label in place of its plot, and the title is
    // reported on failure.
    for (ChartEvolucao* chart : charts) {
        auto* line = qobject_cast<QLabel*>(chart->view());
        ASSERT_NE(line, nullptr) << chart->args().titulo.toStdString();
        EXPECT_EQ(line->text(), u"Funcionalidades indisponíveis"_s);
        EXPECT_TRUE(line->isVisible());
    }
    // Zone counts do not depend on the library: Ca/Mg still has three.
    EXPECT_EQ(charts.first()->zonas(), 3) << "the bands are still worked out";
    shot(u"evolucao_sem_graficos_pt.png"_s);
    Nav::pop(page);
    (void)await(std::move(task));
}

TEST_F(CampoDetalheTest, Pictures)
{
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR not set";
    // Four saved analyses, 2021 to 2024, with Ca 2.5, 3.1, 3.7 and 4.3 over Mg 0.8 and area 3; the
    // uuids differ only in the last digit.
    for (int i = 0; i < 4; ++i) {
        AnaliseApi a = withCa(QDateTime(QDate(2021 + i, 2 + i, 10), QTime(8, 0)), 2.5 + i * 0.6, 0.8);
        a.uuid = u"d0000000-0000-4000-8000-00000000000%1"_s.arg(i);
        a.campo = campo;
        a.propriedade = campo.propriedade;
        a.area = 3;
        ASSERT_TRUE(AnaliseRepository().insertApi(a));
    }
    for (const bool en : {false, true}) {
        // The English localization is installed on the second pass only, so the first pass
        // captures the default texts.
        if (en)
            LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
        auto* page = new CampoDetalhePage(campo);
        auto task = Nav::push(root, page);
        pumpEvents(20);
        shot(en ? u"campo_detalhe_en.png"_s : u"campo_detalhe_dados_pt.png"_s);
        // The evolution page is fed the analyses the detail controller loaded, and is pushed over
        // the detail page.
        auto* evo = new EvolucaoPage(page->controller()->analises);
        auto inner = Nav::push(page, evo);
        pumpEvents(50);
        shot(en ? u"evolucao_en.png"_s : u"evolucao_dados_pt.png"_s);
        Nav::pop(evo);
        (void)await(std::move(inner));
        Nav::pop(page);
        (void)await(std::move(task));
    }
}

// An analysis of the field that cannot be read is not charted, and the
// evolution says how many of the field's analyses it could not read.
TEST_F(CampoDetalheTest, TheEvolutionSaysHowManyOfTheFieldsAnalysesItCouldNotRead)
{
    for (int i = 0; i < 3; ++i) {
        AnaliseApi a = withCa(QDateTime(QDate(2022 + i, 3, 10), QTime(8, 0)), 3 + i, 1);
        a.uuid = u"e0000000-0000-4000-8000-00000000000%1"_s.arg(i);
        a.campo = campo;
        a.propriedade = campo.propriedade;
        ASSERT_TRUE(AnaliseRepository().insertApi(a));
    }
    // Storing text in vCa for the middle analysis makes that row unreadable, so two of the three
    // are charted.
    SqlService::execute(u"UPDATE tb_analise SET vCa = 'muito' WHERE uuid = 'e0000000-0000-4000-8000-000000000001'"_s);
    auto* page = new CampoDetalhePage(campo);
    auto task = Nav::push(root, page);
    pumpEvents(20);
    // The controller's handler is called directly instead of tapping the row.
    page->controller()->onTapNavEvolucao(page);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<EvolucaoPage*>(nav->top()) != nullptr; }));
    auto* evo = qobject_cast<EvolucaoPage*>(nav->top());
    EXPECT_EQ(evo->analises().size(), 2);
    auto* notice = evo->findChild<UnreadableNotice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisibleTo(evo));
    // The notice reports the single unreadable analysis as a count of 1.
    EXPECT_EQ(notice->text(), t().registrosNaoLidos(u"1"_s));
    Nav::pop(evo);
    pumpEvents(20);
    Nav::pop(page);
    (void)await(std::move(task));
}
