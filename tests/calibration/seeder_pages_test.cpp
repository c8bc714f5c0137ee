// The seeder pages in a window; with GLEBORA_SHOTS_DIR set, their pictures in
// Portuguese and English at 1000 x 700.
#include "calibration/plantadeira_repository.h"
#include "calibration/ui/plantadeira_page.h"
#include "calibration/ui/plantadeiras_controller.h"
#include "calibration/ui/plantadeiras_page.h"
#include "calibration/ui/regulagem_plantadeira_page.h"
#include "common/async.h"
#include "common/ui/nav.h"
#include "common/ui/navigator.h"
#include "common/uuid_generate.h"
#include "kit/overlay_dialog.h"
#include "kit/record_list_view.h"

#include "support/fake_platform.h"
#include "support/shots.h"
#include "support/temp_database.h"
#include "support/test_locale.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a 1000 by 700 window whose Navigator starts on a blank page, so pages pushed by
// tests sit above it.
class SeederPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp.open();
        window = new QWidget;
        window->resize(1000, 700);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(window);
        layout->addWidget(nav);
        nav->setFirstPage(new QWidget);
        // The wait's result is ignored; it gives clicks and shots a mapped window when the
        // platform allows it.
        window->show();
        (void)QTest::qWaitForWindowExposed(window, TestWaits::deadlineMs(5000));
    }
    void TearDown() override
    {
        // Visible dialogs are rejected before the window is deleted, so none outlives it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->reject();
        delete window;
        // Pumping events lets deferred deletions run before the next test starts.
        pumpEvents(10);
    }
    void open(QWidget* page)
    {
        // The push is started without being awaited; the pump that follows lets it run.
        Async::start(Nav::push(nav->top(), page));
        // Past the page change's fade, so a picture shows the page itself.
        pumpEvents(400);
    }
    OverlayDialog* shownDialog() const
    {
        for (OverlayDialog* d : window->findChildren<OverlayDialog*>())
            if (d->isVisible())
                return d;
        return nullptr;
    }
    // If the wait ends without a dialog showing, this returns nullptr, which is why callers assert
    // on it.
    OverlayDialog* openDialog() const
    {
        waitUntil([this] { return shownDialog() != nullptr; });
        return shownDialog();
    }
    // Stores a seeder with two gears on each side, enough for the regulation page to compute with.
    static PlantadeiraApi seeder()
    {
        PlantadeiraApi p;
        p.uuid = UuidGenerate::newUuidV4();
        p.nome = u"Plantadeira Talhão 3"_s;
        p.fabricante = u"Outro"_s;
        p.motora = {20, 15};
        p.movida = {40, 30};
        PlantadeiraRepository().insertApi(p);
        return p;
    }

    TempDatabase temp;
    QWidget* window = nullptr;
    Navigator* nav = nullptr;
    TestLocale locale;
};

} // namespace

TEST_F(SeederPages, CancellingTheKindDialogOpensNothing)
{
    const PlantadeiraApi p = seeder();
    auto* list = new PlantadeirasPage;
    open(list);
    EXPECT_EQ(list->list()->cardCount(), 1);
    const int depth = nav->depth();
    // The selection opens a kind-choice dialog; rejecting it must leave the navigation depth
    // unchanged.
    Async::start(list->controller()->onSelectPlantadeira(list, p));
    OverlayDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->reject();
    pumpEvents(30);
    EXPECT_EQ(nav->depth(), depth);

    Async::start(list->controller()->onSelectPlantadeira(list, p));
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto* semente = dialog->findChild<QWidget*>(u"tipoRegulagemSemente"_s);
    ASSERT_TRUE(semente);
    // Choosing the seed option pushes exactly one page, the seed regulation page.
    QTest::mouseClick(semente, Qt::LeftButton);
    pumpEvents(30);
    EXPECT_EQ(nav->depth(), depth + 1);
    EXPECT_EQ(nav->top()->objectName(), u"regulagemSementePage"_s);
}

TEST_F(SeederPages, ListFormAndSeedResult)
{
    const PlantadeiraApi p = seeder();
    for (const QString& language : {u"pt"_s, u"en"_s}) {
        locale.set(language);
        auto* list = new PlantadeirasPage;
        open(list);
        saveShot(window, u"plantadeiras_"_s + language + u".png"_s);
        auto* form = new PlantadeiraPage(p);
        open(form);
        saveShot(window, u"plantadeira_"_s + language + u".png"_s);
        // Each page is popped before the next language, so every iteration starts at the same
        // depth.
        Nav::pop(form);
        pumpEvents(20);

        auto* page = new RegulagemPlantadeiraPage(RegulagemPlantadeiraController::Tipo::semente, p);
        open(page);
        RegulagemPlantadeiraController* c = page->controller();
        c->desejadoTexto.setText(language == u"pt"_s ? u"12"_s : u"12"_s);
        c->atualTexto.setText(u"10"_s);
        // The text fields only fill the shot; the setters give the controller the numbers it
        // calculates with.
        c->setDesejado(12);
        c->setAtual(10);
        c->setMotoraAtual(20);
        c->setMovidaAtual(40);
        // After the calculation the warning label is expected and the Calcular button gone; the
        // longer pump lets the change settle before the shot.
        c->calcularRegulagem(page);
        pumpEvents(30);
        EXPECT_TRUE(page->findChild<QLabel*>(u"regulagemAviso"_s));
        EXPECT_FALSE(page->findChild<QWidget*>(u"regulagemCalcular"_s));
        pumpEvents(300);
        saveShot(window, u"regulagem_semente_"_s + language + u".png"_s);
        // Another gear brings "Calcular" back.
        c->setMovidaAtual(30);
        pumpEvents(30);
        EXPECT_FALSE(page->findChild<QLabel*>(u"regulagemAviso"_s));
        EXPECT_TRUE(page->findChild<QWidget*>(u"regulagemCalcular"_s));
        Nav::pop(page);
        pumpEvents(20);
        Nav::pop(list);
        pumpEvents(20);
    }
}
