/*
 * Drives the kit's page widgets inside the fixture's window and navigation root, and checks their
 * geometry, input handling and texts. Most tests push a ScaffoldApp with Nav::push and keep the
 * returned task. They pump events so layout settles, then end by popping the page and awaiting
 * that task. A pop without a value makes the task yield an empty optional. Language checks install
 * a locale on the window through LocalizationScope and read the texts again, while
 * InsideWindow::placed and FormulaText::toHtml are tested as plain functions with no window.
 */
#include "common/app_colors.h"
#include "common/ui/nav.h"
#include "kit/action_button.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/formula_text.h"
#include "kit/loading_page.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/inside_window.h"
#include "kit/popup_menu_button_app.h"
#include "kit/save_button.h"
#include "kit/scaffold_app.h"

#include "kit_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

class ScaffoldTest : public KitFixture {
protected:
    // Takes the caller's task by reference and overwrites it with the push's task, so the caller
    // can later pop the page and await its result. The 20-event pump lets the pushed page get its
    // size before tests measure it.
    ScaffoldApp* pushScaffold(QCoro::Task<std::optional<QVariant>>& task)
    {
        auto* page = new ScaffoldApp;
        page->setAppBar(new AppBarApp(u"Culturas"_s));
        task = Nav::push(root, page);
        pumpEvents(20);
        return page;
    }
};

TEST_F(ScaffoldTest, BodyIsAtMost1020WideAndCentredWhileTheBarSpansTheWindow)
{
    window->resize(1400, 900);
    // The throwaway push, pop and await leave task holding a finished task, which pushScaffold
    // then replaces with the scaffold's task.
    QCoro::Task<std::optional<QVariant>> task = Nav::push(root, new QWidget);
    Nav::pop(nav->top());
    await(std::move(task));
    ScaffoldApp* page = pushScaffold(task);
    auto* body = new QLabel(u"corpo"_s);
    page->setBody(body);
    auto* fab = new FloatingActionButtonApp;
    page->setFloatingActionButton(fab);
    pumpEvents(20);

    EXPECT_EQ(page->size(), QSize(1400, 900)) << "the page fills the window";
    EXPECT_EQ(page->appBar()->width(), 1400);
    EXPECT_EQ(page->appBar()->height(), 56);
    // The body is capped at 1020 of the 1400 pixels and centred, (1400 - 1020) / 2 = 190 on each
    // side, while the bar keeps the full width.
    EXPECT_EQ(body->width(), 1020);
    EXPECT_EQ(body->mapTo(page, QPoint(0, 0)).x(), 190);
    // The body takes the height left under the 56-pixel bar: 900 - 56 = 844.
    EXPECT_EQ(body->height(), 900 - 56);
    // The floating button sits at the page's lower right.
    EXPECT_EQ(fab->geometry().bottomRight(), QPoint(1400 - 16 - 1, 900 - 16 - 1));
    // A page that can go back shows the back arrow.
    EXPECT_TRUE(page->appBar()->backButton()->isVisible());
    // Clicking the back arrow pops the page without a value, so the awaited task yields an empty
    // optional.
    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    EXPECT_FALSE(await(std::move(task)).has_value());
}

TEST_F(ScaffoldTest, TheBusyLayerCoversThePageAndTakesItsInput)
{
    QCoro::Task<std::optional<QVariant>> task = Nav::push(root, new QWidget);
    Nav::pop(nav->top());
    await(std::move(task));
    ScaffoldApp* page = pushScaffold(task);
    int clicks = 0;
    auto* form = new QWidget;
    auto* field = new QLineEdit(form);
    auto* save = new SaveButton([&clicks] { ++clicks; }, form);
    save->setGeometry(0, 100, 800, 56);
    page->setBody(form);
    pumpEvents(20);
    // Focus is put in the field before loading starts; the field's empty text after typing below
    // shows that the layer took the keys.
    field->setFocus();

    page->setLoading(true);
    pumpEvents(10);
    LoadingPage* layer = page->loadingLayer();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->geometry(), page->rect()) << "the app bar is covered too";
    // A click where the button is lands on the layer.
    const QPoint onButton = save->button()->mapTo(window, QPoint(20, 20));
    // childAt finds the widget under the button's point; it must be the layer or one of its
    // children, not the button.
    QWidget* hit = window->childAt(onButton);
    EXPECT_TRUE(hit == layer || layer->isAncestorOf(hit));
    // The layer swallows this first click: clicks stays 0 while loading, which the later check of
    // exactly one click confirms.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onButton);
    pumpEvents(10);
    // Keys go to whatever widget holds focus now; the field staying empty shows that it lost focus
    // when the layer appeared.
    QTest::keyClicks(window->focusWidget(), u"abc"_s);
    EXPECT_TRUE(field->text().isEmpty());

    // Turning loading off hides the layer at once, with no event pump, and the same point then
    // reaches the save button.
    page->setLoading(false);
    EXPECT_FALSE(layer->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onButton);
    pumpEvents(10);
    EXPECT_EQ(clicks, 1);
    Nav::pop(page);
    await(std::move(task));
}

TEST_F(ScaffoldTest, SaveButtonSaysSalvarInEveryLanguageAndIsThreeQuartersOfTheWindow)
{
    // With English installed, SaveButton keeps the Portuguese label, while an ActionButton built
    // from t().calcular() shows the English text.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    auto* save = new SaveButton({}, root);
    auto* calc = new ActionButton(t().calcular(), {}, root);
    save->setGeometry(0, 0, 1000, 56);
    calc->setGeometry(0, 60, 1000, 56);
    save->show();
    calc->show();
    pumpEvents(10);
    EXPECT_EQ(save->text(), u"Salvar"_s);
    EXPECT_EQ(calc->text(), AppLocalizationsEn().calcular());
    // The inner button is three quarters of the 1000-pixel widget, 750, centred at (1000 - 750) /
    // 2 = 125.
    EXPECT_EQ(save->button()->width(), 750);
    EXPECT_EQ(save->button()->x(), 125);
}

TEST_F(ScaffoldTest, EmptyListMessageInvitesToAddOnlyWithAnAction)
{
    int taps = 0;
    // Given an action and false as third argument, the message shows a clickable invitation; its
    // non-empty labels are collected in child order.
    auto* withTap = new MensagemListaVazia(u"Nenhuma análise cadastrada"_s, [&taps] { ++taps; }, false, root);
    withTap->setGeometry(root->rect());
    withTap->show();
    pumpEvents(10);
    ASSERT_NE(withTap->invitation(), nullptr);
    EXPECT_TRUE(withTap->invitation()->isVisible());
    QStringList texts;
    for (QLabel* l : withTap->invitation()->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            texts << l->text();
    EXPECT_EQ(texts, (QStringList{u"Clique em"_s, u"para cadastrar"_s}));
    // A click on the invitation runs the action once.
    QTest::mouseClick(withTap->invitation(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    auto* spacer = withTap->findChild<QWidget*>(u"mensagemListaVaziaEspaco"_s);
    ASSERT_NE(spacer, nullptr);
    // The spacer named mensagemListaVaziaEspaco is a quarter of the window height.
    EXPECT_EQ(spacer->height(), window->height() / 4);

    // The invitation follows the language in force.
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    // The same widget is read again after the language change, so the invitation texts update in
    // place without rebuilding the message.
    texts.clear();
    for (QLabel* l : withTap->invitation()->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            texts << l->text();
    EXPECT_EQ(texts, (QStringList{u"Tap"_s, u"to add"_s}));

    // With no action and true as third argument there is neither invitation nor spacer, and
    // mensagem() returns the text as given.
    auto* plain = new MensagemListaVazia(u"Nada"_s, {}, true, root);
    EXPECT_EQ(plain->invitation(), nullptr);
    EXPECT_EQ(plain->findChild<QWidget*>(u"mensagemListaVaziaEspaco"_s), nullptr);
    EXPECT_EQ(plain->mensagem(), u"Nada"_s);
}

TEST_F(ScaffoldTest, PopupMenuRunsTheChosenEntryAfterClosing)
{
    QStringList ran;
    QList<PopupItem> items;
    items.append(PopupItem{u"Editar"_s, [&ran] { ran << u"edit"_s; }, MaterialIcon::edit});
    items.append(PopupItem{u"Excluir"_s, [&ran] { ran << u"delete"_s; }, std::nullopt});
    auto* button = new PopupMenuButtonApp(items, root);
    // The button's icon defaults to 25 pixels in AppColors::grey.
    EXPECT_EQ(button->iconExtent(), 25);
    EXPECT_EQ(button->iconColor(), AppColors::grey);
    const QList<QAction*> actions = button->popupMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), u"Editar"_s);
    // An entry given a MaterialIcon gets an icon; one given std::nullopt has a null icon.
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_TRUE(actions[1]->icon().isNull());
    // Triggering the action does not call the entry's callback at once; it runs during the next
    // event pump, after the menu has closed.
    actions[1]->trigger();
    EXPECT_TRUE(ran.isEmpty()) << "runs once the menu has closed";
    pumpEvents(10);
    EXPECT_EQ(ran, QStringList{u"delete"_s});
}

TEST(InsideWindow, PlacesAPopupInsideTheWindow)
{
    // The window spans x 100..1100 and y 100..800. A popup past an edge is shifted back: 1050 +
    // 180 = 1230 is past 1100, so x = 1100 - 180 = 920; 760 + 100 = 860 is past 800, so y = 700. A
    // popup wider than the window is pinned to its left edge, 100.
    const QRect window(100, 100, 1000, 700);
    struct Case {
        QRect popup;
        QPoint expected;
    };
    const QList<Case> cases{
        {QRect(200, 200, 180, 100), QPoint(200, 200)},  // already inside
        {QRect(1050, 150, 180, 100), QPoint(920, 150)}, // past the right edge
        {QRect(500, 760, 180, 100), QPoint(500, 700)},  // past the bottom
        {QRect(50, 50, 180, 100), QPoint(100, 100)},    // above and left of it
        {QRect(900, 150, 1200, 100), QPoint(100, 150)}, // wider than the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsideWindow::placed(c.popup, window).topLeft(), c.expected) << c.popup.x() << "," << c.popup.y();
    // An empty window rect leaves the popup where it is.
    EXPECT_EQ(InsideWindow::placed(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10));
}

TEST_F(ScaffoldTest, PopupMenuAtTheRightEdgeOpensInsideTheWindow)
{
    QList<PopupItem> items;
    items.append(PopupItem{u"Sair da conta e voltar ao início"_s, [] {}, std::nullopt});
    auto* button = new PopupMenuButtonApp(items, root);
    // The button sits flush with root's right edge and its entry has a long label, so a menu
    // opened at the button's lower left would run past the window if it were not moved in.
    button->move(root->width() - button->sizeHint().width(), 0);
    button->show();
    QMenu* menu = button->popupMenu();
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
    // Waits up to the deadline for the menu to be shown before reading its geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, TestWaits::deadlineMs(5000)));
    // The window's area in global coordinates, the same space the menu's geometry uses.
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(area.contains(menu->geometry())) << menu->geometry().x() << " " << menu->geometry().width();
    menu->close();
}

TEST(FormulaText, MarksSubscriptsAndSuperscriptsOfOneCharacter)
{
    // Only an inf(...) or sup(...) holding one character becomes <sub> or <sup>; longer or
    // unclosed ones stay as text, and < and & are escaped for HTML.
    EXPECT_EQ(FormulaText::toHtml(u"Kinf(2)0"_s), u"K<sub>2</sub>0"_s);
    EXPECT_EQ(FormulaText::toHtml(u"Casup(+)"_s), u"Ca<sup>+</sup>"_s);
    EXPECT_EQ(FormulaText::toHtml(u"inf(10)"_s), u"inf(10)"_s);
    EXPECT_EQ(FormulaText::toHtml(u"Pinf("_s), u"Pinf("_s);
    EXPECT_EQ(FormulaText::toHtml(u"a<b & c"_s), u"a&lt;b &amp; c"_s);
}
