/*
 * Tests RecordListView, which shows a count of records as painted cards. The cards are built on
 * demand by a CardOf callback given the record number. The fixture puts the list alone in the root
 * page and keeps count of the callback's calls in described, of taps in tapped and of menu choices
 * in chosen. The tests cover building only the cards on screen, filters that read record numbers,
 * mouse and keyboard reach to a card and its buttons, the empty message, card heights under the
 * text scale, and menus kept inside the window near its right edge.
 */
#include "common/text_scale.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/record_list_view.h"
#include "shell/ui/app_theme.h"
#include "kit/popup_menu_button_app.h"
#include <QScreen>

#include "kit/kit_fixture.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

class RecordListViewTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The base builds and shows the window first, so root exists when the list is put into its
        // layout.
        KitFixture::SetUp();
        list = new RecordListView;
        root->setLayout(new QVBoxLayout);
        root->layout()->setContentsMargins(0, 0, 0, 0);
        root->layout()->addWidget(list);
        // Pumped so the list has its size before any test sets records.
        pumpEvents(10);
    }

    // A card of one line of text, tapped into `tapped`; with `menu`, a menu
    // button of two entries (the second one disabled) choosing into `chosen`.
    RecordListView::CardOf cards(bool menu = false)
    {
        // Each call counts in described, so a test can tell how many cards were built.
        return [this, menu](int i) {
            ++described;
            RecordCard c;
            // The number shown is the record number the list asked for, not its place in the
            // filtered view.
            c.lines << RecordCard::spans({RecordCard::text(u"Registro %1"_s.arg(i), Style::Text::body, 1)});
            c.onTap = [this, i] { tapped << i; };
            if (menu) {
                RecordCard::Button b;
                b.name = u"menu"_s;
                // The second entry passes false after its icon, which the tests expect to show as
                // a disabled menu entry.
                b.menu = {{u"Editar"_s, [this, i] { chosen << i; }, std::nullopt},
                          {u"Excluir"_s, [] {}, std::nullopt, false}};
                c.buttons << b;
            }
            return c;
        };
    }

    // shown counts rows of the view, after any filter.
    QPoint centreOf(int shown) const
    {
        QListView* view = list->view();
        return view->visualRect(view->model()->index(shown, 0)).center();
    }

    QPoint buttonOf(int shown) const
    {
        QListView* view = list->view();
        const QRect item = view->visualRect(view->model()->index(shown, 0));
        // The first button's rect, laid out as the painter lays it out, so a click at its centre
        // lands on the button.
        return RecordCardPainter::buttonRects(item, list->card(shown)).value(0).center();
    }

    RecordListView* list = nullptr;
    // Counts card builds across the whole test, so a test compares differences rather than the
    // total.
    int described = 0;
    QList<int> tapped;
    QList<int> chosen;
};

} // namespace

TEST_F(RecordListViewTest, TenThousandRecordsDescribeOnlyTheCardsOnScreen)
{
    // Cards are built when painted, so the grab that follows forces the build of only those on
    // screen.
    list->setRecords(10000, cards(), 0);
    (void)window->grab();
    EXPECT_EQ(list->cardCount(), 10000);
    EXPECT_GT(described, 0);
    // 60 is the bound for a 700-pixel window, far below the 10000 records.
    EXPECT_LT(described, 60) << "the cards a 700-pixel window shows, not ten thousand";

    // The end of the list: again only what is shown.
    const int before = described;
    QScrollBar* bar = list->view()->verticalScrollBar();
    // Scrolled to the very end; the grab then builds only the cards shown there.
    bar->setValue(bar->maximum());
    (void)window->grab();
    EXPECT_LT(described - before, 60);
    // After scrolling, a row still lies under the top-left corner, so the end of the list is
    // drawn.
    EXPECT_EQ(list->view()->indexAt(QPoint(10, 10)).isValid(), true);

    // A reload keeps the place; filtering describes nothing again.
    const int scrolled = bar->value();
    // Reloading the same records must not move the scroll bar.
    list->setRecords(10000, cards(), 0);
    EXPECT_EQ(bar->value(), scrolled);
    const int beforeFilter = described;
    // Keeping odd records gives 5000 cards. Shown rows 0, 1 and 2 are records 1, 3 and 5, so shown
    // row 2 is record 5.
    list->setFilter([](int record) { return record % 2 == 1; });
    EXPECT_EQ(described, beforeFilter) << "the filter reads the records, never their cards";
    EXPECT_EQ(list->cardCount(), 5000);
    EXPECT_EQ(list->recordAt(2), 5);
    EXPECT_EQ(list->card(2).texts(), QStringList{u"Registro 5"_s});
    // An empty filter shows every record again.
    list->setFilter({});
    EXPECT_EQ(list->cardCount(), 10000);
}

TEST_F(RecordListViewTest, AClickTapsTheCardOrItsButtonAndTheKeyboardReachesBoth)
{
    list->setRecords(3, cards(true), 0);
    (void)window->grab();
    QWidget* viewport = list->view()->viewport();

    // A click on the middle of shown row 1 taps record 1.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(tapped, QList<int>{1});

    // The menu button opens the card's menu, and does not tap the card.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, buttonOf(2));
    // Pumped so that the popup is shown before it is looked up.
    pumpEvents(10);
    EXPECT_EQ(tapped, QList<int>{1});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions().at(0)->isEnabled());
    EXPECT_FALSE(menu->actions().at(1)->isEnabled()) << "an entry that cannot be chosen now";
    menu->actions().at(0)->trigger();
    pumpEvents(10);
    EXPECT_EQ(chosen, QList<int>{2}) << "the entry runs once the menu has closed";

    // Keyboard: the arrows move the current card.
    list->view()->setFocus();
    // The current card is set to record 0, so the Down below moves to record 1.
    list->view()->setCurrentIndex(list->view()->model()->index(0, 0));
    pumpEvents(5);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    // Return on record 1 taps it, so a second 1 is added.
    EXPECT_EQ(tapped, (QList<int>{1, 1}));
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Space);
    EXPECT_EQ(tapped, (QList<int>{1, 1, 2}));
    // Shift+F10 opens the menu of the current card, which is record 2 after the second Down.
    QTest::keyClick(list->view(), Qt::Key_F10, Qt::ShiftModifier);
    pumpEvents(10);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu key opens the current card's menu";
    menu->actions().at(0)->trigger();
    pumpEvents(10);
    EXPECT_EQ(chosen, (QList<int>{2, 2}));
}

TEST_F(RecordListViewTest, ButtonsThatRunAnActionAreAMenuForTheKeyboard)
{
    QList<QString> ran;
    // Every card here has two buttons with an onTap and no menu, shown on its first line.
    list->setRecords(1, [&](int) {
        RecordCard c;
        c.lines << RecordCard::spans({RecordCard::text(u"Plantadeira"_s, Style::Text::body)});
        c.buttonsOnFirstLine = true;
        for (const QString& name : {u"excluir"_s, u"editar"_s}) {
            RecordCard::Button b;
            b.name = name;
            b.tip = name;
            // name is captured by value, so each button records its own name.
            b.onTap = [&ran, name] { ran << name; };
            c.buttons << b;
        }
        return c;
    }, 0);
    (void)window->grab();
    QListView* view = list->view();
    const QRect item = view->visualRect(view->model()->index(0, 0));
    const QList<QRect> buttons = RecordCardPainter::buttonRects(item, list->card(0));
    ASSERT_EQ(buttons.size(), 2);
    // The button rect lies within the card's visual rect, so a click on it reaches the card's own
    // view.
    EXPECT_TRUE(item.contains(buttons[1])) << "inside its card";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttons[1].center());
    EXPECT_EQ(ran, QList<QString>{u"editar"_s});
    // press runs a button by its name, without a click.
    list->press(0, u"excluir"_s);
    EXPECT_EQ(ran, (QList<QString>{u"editar"_s, u"excluir"_s}));

    // Buttons that run an action become menu entries in their order, so entry 1 is editar.
    QMenu* menu = list->openMenu(0);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(1)->text(), u"editar"_s);
    menu->actions().at(1)->trigger();
    pumpEvents(10);
    EXPECT_EQ(ran.last(), u"editar"_s);
}

TEST_F(RecordListViewTest, TheEmptyMessageShowsWhenNoCardIs)
{
    int adds = 0;
    // The message comes with an add action, run by a click on the message's invitation.
    list->setEmptyMessage(u"Nenhum registro"_s, [&] { ++adds; });
    list->setRecords(0, cards(), 0);
    pumpEvents(5);
    ASSERT_NE(list->emptyMessage(), nullptr);
    EXPECT_TRUE(list->emptyMessage()->isVisibleTo(list));
    EXPECT_EQ(list->emptyMessage()->mensagem(), u"Nenhum registro"_s);
    QTest::mouseClick(list->emptyMessage()->invitation(), Qt::LeftButton);
    EXPECT_EQ(adds, 1);

    list->setRecords(3, cards(), 0);
    // With cards to show, the message hides and the view shows.
    EXPECT_FALSE(list->emptyMessage()->isVisibleTo(list));
    EXPECT_TRUE(list->view()->isVisibleTo(list));
    // A filter that keeps nothing counts as empty and brings the message back.
    list->setFilter([](int) { return false; });
    EXPECT_TRUE(list->emptyMessage()->isVisibleTo(list)) << "a filter that keeps nothing";

    // Without a message, an empty list shows nothing at all.
    list->setEmptyMessage(std::nullopt);
    // The message widget itself is removed, not just hidden.
    EXPECT_EQ(list->emptyMessage(), nullptr);
    EXPECT_FALSE(list->view()->isVisibleTo(list));
    EXPECT_TRUE(list->findChildren<MensagemListaVazia*>().isEmpty());
}

TEST_F(RecordListViewTest, CardsFollowTheTextScaleAndLinesThatMayBeEmptyKeepTheirHeight)
{
    RecordCard card;
    card.lines << RecordCard::spans({RecordCard::text(u"Título"_s, {16, QFont::Bold, Style::textStrong})});
    // empty copies the card while it has only its title line. Each then gets a second line that
    // starts with the same strut.
    RecordCard empty = card;
    card.lines << RecordCard::spans({RecordCard::strut({13, QFont::Normal, Style::textBody}),
                                     RecordCard::text(u"4.200 kg/ha"_s, {13, QFont::Normal, Style::textBody})});
    empty.lines << RecordCard::spans({RecordCard::strut({13, QFont::Normal, Style::textBody})});
    // The strut holds the line's height even with no text, so both cards are the same height.
    EXPECT_EQ(RecordCardPainter::height(card), RecordCardPainter::height(empty));
    EXPECT_EQ(empty.texts(), QStringList{u"Título"_s}) << "a strut shows nothing";

    const double scale = TextScale::current();
    const int normal = RecordCardPainter::height(card);
    TextScale::setCurrent(1.4);
    const int large = RecordCardPainter::height(card);
    // The scale is put back before the check, so a failed expectation does not leave the larger
    // scale to later tests.
    TextScale::setCurrent(scale);
    EXPECT_GT(large, normal);
}

// A menu opened near the window's right edge lies inside the window from the
// moment it shows, with the texts at their largest and with the menus' fade
// that desktops turn on (it shows a picture of the menu where the menu was
// placed first): a card's menu by a click or by the keyboard, and a button's.
TEST_F(RecordListViewTest, MenusAtTheRightEdgeOpenInsideTheWindowAtAnyTextScale)
{
    // Smaller than the screen, so that the screen's own limit is not what keeps the menu in.
    const QRect screen = window->screen()->availableGeometry();
    // Three quarters of the screen, 40 pixels in from its corner.
    window->setGeometry(screen.left() + 40, screen.top() + 40, screen.width() * 3 / 4, screen.height() * 3 / 4);
    pumpEvents(50);
    // In global coordinates, like the geometry of the top-level menus compared against it.
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // Turns on the menu fade, so the test meets the picture shown where the menu was first placed.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
    const QList<PopupItem> entries{{u"Gerar relatório da análise de solo"_s, [] {}, MaterialIcon::assessment},
                                   {u"Excluir"_s, [] {}, MaterialIcon::deleteOutline}};
    // A menu button beside the list, so a button's own menu is checked along with the cards'
    // menus.
    auto* button = new PopupMenuButtonApp(entries, root);
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const QList<Case> cases{
        {"card menu, clicked", [this] { QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, buttonOf(1)); }},
        {"card menu, menu key", [this] { list->openMenu(2); }},
        {"menu button, clicked", [button] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    const double scale = TextScale::current();
    // Each case runs at the normal scale and at 1.4, where the wider texts make the menus widest.
    for (double textScale : {1.0, 1.4}) {
        TextScale::setCurrent(textScale);
        // The theme is applied with the scale so fonts and sizes follow it.
        AppTheme::apply(*qApp, textScale);
        list->setRecords(3, [&entries](int i) {
            RecordCard c;
            c.lines << RecordCard::spans({RecordCard::text(u"Registro %1"_s.arg(i), Style::Text::body, 1)});
            RecordCard::Button b;
            b.name = u"menu"_s;
            b.menu = entries;
            c.buttons << b;
            return c;
        }, 0);
        // Placed 4 pixels from the root's right edge and 200 above its bottom, so a menu opened at
        // the button would run past the right edge unless moved.
        button->move(root->width() - button->sizeHint().width() - 4, root->height() - 200);
        button->show();
        (void)window->grab();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(textScale));
            c.open();
            // Where the menu is placed as it starts to show (its fade shows it
            // there), and the windows shown once the fade is over.
            QList<QRect> placed;
            // Right after opening, the one shown popupMenu gives the place where the fade draws
            // it.
            for (QMenu* menu : window->findChildren<QMenu*>(u"popupMenu"_s))
                if (!menu->isHidden())
                    placed << menu->geometry();
            ASSERT_EQ(placed.size(), 1);
            // After 400 ms the fade is over. Exactly one top-level window besides the main one
            // must be visible: the menu in its final place.
            pumpEvents(400);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != window && w->isVisible())
                    placed << w->geometry();
            ASSERT_EQ(placed.size(), 2);
            // The first placement and the final one must both lie within the window.
            for (const QRect& r : placed)
                EXPECT_TRUE(area.contains(r)) << r.left() << "-" << r.right() << " in " << area.left() << "-"
                                              << area.right();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            // Closed so the next case opens its menu with no popup left over.
            QApplication::activePopupWidget()->close();
            pumpEvents(20);
        }
    }
    // Scale and theme are put back so later tests see the scale they started with.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    TextScale::setCurrent(scale);
    AppTheme::apply(*qApp, scale);
}

// The keyboard reaches all a card does: Enter or Space opens it as a click
// does (a card whose only action is its menu opens the menu), and Tab goes
// from the card to each of its buttons, ringed, and then on.
TEST_F(RecordListViewTest, TabReachesACardsButtonsAndEnterOpensWhatAClickOpens)
{
    QList<QString> ran;
    list->setRecords(2, [&](int i) {
        RecordCard c;
        c.lines << RecordCard::spans({RecordCard::text(u"Análise %1"_s.arg(i), Style::Text::body, 1)});
        // Only card 0 has a tap of its own; Enter on card 1 must open its menu instead.
        if (i == 0)
            c.onTap = [&ran] { ran << u"abrir"_s; };
        RecordCard::Button menu;
        menu.name = u"menu"_s;
        menu.menu = {{u"Editar"_s, [&ran, i] { ran << u"editar %1"_s.arg(i); }, std::nullopt}};
        RecordCard::Button excluir;
        excluir.name = u"excluir"_s;
        excluir.icon = MaterialIcon::deleteOutline;
        excluir.tip = u"Excluir"_s;
        excluir.onTap = [&ran, i] { ran << u"excluir %1"_s.arg(i); };
        c.buttons << menu << excluir;
        return c;
    }, 0);
    // A widget after the list in the tab order, to see Tab leave the list.
    auto* after = new QPushButton(u"Depois"_s);
    root->layout()->addWidget(after);
    // Tab and focus keys need the window to be active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QListView* view = list->view();
    // TabFocusReason makes the view start on its first card.
    view->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    ASSERT_EQ(view->currentIndex().row(), 0);
    const auto focusedKey = [] { return QApplication::focusWidget(); };
    // Sends the key to whatever has the focus now, so the keys follow focus as a person's would.
    const auto key = [&](int k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(focusedKey(), Qt::Key(k), m);
        pumpEvents(10);
    };
    // Returns whether a menu was open, which tells whether the last key opened one.
    const auto closeMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        menu->close();
        pumpEvents(10);
        return true;
    };

    // The card itself: Enter and Space open it.
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_EQ(ran, (QList<QString>{u"abrir"_s, u"abrir"_s}));
    // focusedButton −1 means the card itself has the keys.
    EXPECT_EQ(list->focusedButton(), -1);

    // Tab: its menu button, ringed; Enter opens the menu.
    const QRect item = view->visualRect(view->model()->index(0, 0));
    const QRect menuRect = RecordCardPainter::buttonRects(item, list->card(0)).value(0);
    // A picture of the menu button before Tab, compared with the ring drawn once the button has
    // the keys.
    const QImage before = view->viewport()->grab(menuRect).toImage();
    key(Qt::Key_Tab);
    // Tab stays in the view: the list moves the keys to its own button instead of giving up the
    // focus.
    EXPECT_EQ(focusedKey(), view);
    EXPECT_EQ(list->focusedButton(), 0);
    EXPECT_NE(view->viewport()->grab(menuRect).toImage(), before) << "the button that has the keys is ringed";
    key(Qt::Key_Return);
    EXPECT_TRUE(closeMenu()) << "Enter on the menu button opens the menu";
    EXPECT_EQ(list->focusedButton(), 0) << "the keys come back to the button";
    // Tab: the delete icon; Space runs it.
    key(Qt::Key_Tab);
    EXPECT_EQ(list->focusedButton(), 1);
    key(Qt::Key_Space);
    EXPECT_EQ(ran.last(), u"excluir 0"_s);
    // Tab: out of the list, to the page's next stop; Shift+Tab comes back
    // to the last button, then the first, then the card.
    key(Qt::Key_Tab);
    // After the last button, Tab leaves the list for the next widget in the page.
    EXPECT_EQ(focusedKey(), after);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab comes back into the view on its last button, not on the card.
    EXPECT_EQ(focusedKey(), view);
    EXPECT_EQ(list->focusedButton(), 1);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list->focusedButton(), 0);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedKey(), view);
    EXPECT_EQ(list->focusedButton(), -1);

    // The next card has no tap of its own: Enter opens its menu.
    key(Qt::Key_Tab);
    // The Tab before this moved from card 0 to its first button. Down then goes to card 1 and puts
    // the keys back on the card.
    key(Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_EQ(list->focusedButton(), -1) << "a new card is entered on the card";
    // Taken so that only what the menu entry adds is compared.
    const qsizetype ranBefore = ran.size();
    key(Qt::Key_Return);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The entry of card 1's menu records "editar 1", so the menu is card 1's own.
    menu->actions().at(0)->trigger();
    pumpEvents(10);
    EXPECT_EQ(ran.mid(ranBefore), QList<QString>{u"editar 1"_s});
}
