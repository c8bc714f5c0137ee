/*
 * Drives the home screen and the pages it opens inside one 1000 × 700 window whose only child is a
 * global Navigator. Each test makes a HomePage the first page with openHome(), then acts on it
 * with clicks, keys, scripted service replies and platform handlers, pumping the event loop or
 * waiting until the asynchronous result shows. Several settings are process-wide singletons: the
 * system locale, AppInfo, the review delay and the registered Destinations. SetUp sets each of
 * them and TearDown puts it back, so one test's values do not reach the next.
 */
#include "common/platform_channels.h"
#include "common/ui/destinations.h"
#include "common/ui/navigator.h"
#include "db/sql_service.h"
#include "kit/snack_bar_app.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"
#include "shell/app_info.h"
#include "common/app_locale.h"
#include "common/locale_notifier.h"
#include "shell/my_in_app_review.h"
#include "shell/ui/feature_card.h"
#include "shell/ui/feature_grid.h"
#include "shell/ui/home_controller.h"
#include "shell/ui/home_desktop.h"
#include "shell/ui/home_page.h"
#include "shell/ui/side_menu.h"
#include "shell/ui/side_menu_entry.h"
#include "shell/ui/sobre_page.h"
#include "shell/ui/versao_page.h"
#include "support/account_fixture.h"
#include "support/log_capture.h"
#include "support/temp_database.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "support/shots.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The home screen in a 1000 × 700 window with a page stack, in Portuguese,
// talking to the stand-in of the maker's service.
class HomeTest : public AccountTest {
protected:
    void SetUp() override
    {
        // The notifier is reset to no value before the system locale is set for the test.
        LocaleNotifier::instance().setValue(std::nullopt);
        AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{{u"pt-BR"_s}, u"BR"_s});
        // The review delay is zero while a test runs and is put back to 4000 ms in TearDown.
        MyInAppReview::setDelay(0ms);
        // The installed build is the published one: no update page.
        AppInfo::instance().version = u"1.0.2"_s;
        AppInfo::instance().buildNumber = u"2"_s;
        // The window has no margins and holds only the navigator, so every page is laid out at the
        // full 1000 × 700.
        window = new QWidget;
        window->resize(1000, 700);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(window);
        // The global navigator is made here. The version test makes a new one after each case and
        // registers it in the same way.
        nav->makeGlobal();
        layout->addWidget(nav);
        // The Portuguese catalogue is installed before the window is shown, so the first layout
        // already uses its texts.
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        window->show();
        (void)QTest::qWaitForWindowExposed(window, TestWaits::deadlineMs(5000));
    }
    void TearDown() override
    {
        // Pending events run before the localization is cleared and the window is deleted. This
        // lets asynchronous work started by the test finish while its widgets still exist. The
        // pump after the delete handles events queued by the destruction.
        pumpEvents(20);
        LocalizationScope::instance().clear();
        delete window;
        pumpEvents(10);
        AppInfo::instance().clearForTests();
        AppLocale::setSystemLocaleForTests(std::nullopt);
        MyInAppReview::setDelay(4000ms);
        // Registrations made by a test, such as the analyses page, are dropped so later tests see
        // no page for any destination.
        Destinations::clear();
    }

    // The navigator takes the new HomePage as its only page. The short pump lets it lay out before
    // the caller looks at its desktop or waits on its controller.
    HomePage* openHome()
    {
        auto* home = new HomePage;
        nav->setFirstPage(home);
        pumpEvents(10);
        return home;
    }

    // Only the cards the grid holds now are listed, in grid order. After a search, cards that do
    // not match are absent, which is how the search assertions below count matches.
    QStringList cardTitles(HomePage* home) const
    {
        QStringList out;
        for (FeatureCard* card : home->desktop()->grid()->cards())
            out << card->item().title;
        return out;
    }

    // The temporary database is opened only by the tests that need rows, such as the review test.
    TempDatabase database;
    QWidget* window = nullptr;
    Navigator* nav = nullptr;
};

// Every case of the version check, against the stand-in of the service.
TEST_F(HomeTest, VersionCheckComparesOnlyTheBuildAndIgnoresAFailedRequest)
{
    struct Case {
        const char* name;
        std::optional<QString> online;   // what the service publishes; nullopt: the field is missing
        bool fails;                      // the service answers an error
        bool appInfo;                    // the package information has been read
        // The installed version and build are written to AppInfo only when appInfo is true.
        QString installedVersion;
        QString installedBuild;
        QString expectedLabel;           // empty: no label written
        // When true, the check must leave a VersaoPage as the only page instead of writing the
        // side menu label.
        bool updatePage;
        QString shownOnline;
    };
    // Only the number after '+' is compared. For example, "older text, higher build" publishes
    // 2.0.0+5 while build 7 is installed; 5 < 7, so only the label 1.0.0+7 is written. "newer
    // build" has 15 > 14, so the update page opens. Going by the cases, a published value without
    // '+' counts as build 2, a missing field counts as 1.0.2+2, and no package information shows
    // locally as 1.0.1+1.
    const QList<Case> cases{
        {"newer build", u"1.0.3+15"_s, false, true, u"1.0.3"_s, u"14"_s, u"1.0.3+14"_s, true, u"1.0.3+15"_s},
        {"same build", u"1.0.3+15"_s, false, true, u"1.0.3"_s, u"15"_s, u"1.0.3+15"_s, false, {}},
        {"older text, higher build", u"2.0.0+5"_s, false, true, u"1.0.0"_s, u"7"_s, u"1.0.0+7"_s, false, {}},
        {"newer text, lower build", u"1.0.0+8"_s, false, true, u"2.0.0"_s, u"7"_s, u"2.0.0+7"_s, true, u"1.0.0+8"_s},
        {"no plus: build 2", u"1.0.3"_s, false, true, u"1.0.3"_s, u"1"_s, u"1.0.3+1"_s, true, u"1.0.3"_s},
        {"no plus, installed 2", u"1.0.3"_s, false, true, u"1.0.3"_s, u"2"_s, u"1.0.3+2"_s, false, {}},
        {"missing versao: 1.0.2+2", std::nullopt, false, true, u"1.0.2"_s, u"1"_s, u"1.0.2+1"_s, true, u"1.0.2+2"_s},
        {"absent AppInfo", u"1.0.2+2"_s, false, false, {}, {}, u"1.0.1+1"_s, true, u"1.0.2+2"_s},
        {"failed request", u"9.9.9+99"_s, true, true, u"1.0.2"_s, u"2"_s, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the service drops the previous case's script and recorded requests, so the
        // wait below sees only this case's request.
        service.reset();
        if (c.fails) {
            service.scriptReply("/versao/consultar", {503, R"({"message":"fora do ar"})"});
        } else if (!c.online) {
            service.scriptReply("/versao/consultar", {200, R"({"aplicacao":"GLEBORA"})"});
        } else {
            service.setVersao(*c.online);
        }
        // AppInfo is cleared before the conditional writes, so the "absent AppInfo" case really
        // starts with no package information.
        AppInfo::instance().clearForTests();
        if (c.appInfo) {
            AppInfo::instance().version = c.installedVersion;
            AppInfo::instance().buildNumber = c.installedBuild;
        }
        // The log is captured to find the message written when no answer arrives. That message is
        // the only sign the failed case has ended.
        LogCapture log;
        HomePage* home = openHome();
        const QPointer<HomePage> alive(home); // the update page replaces it
        // The label stays empty until the service answers, whatever the case.
        EXPECT_TRUE(home->desktop()->sideMenu()->versionLabel()->text().isEmpty()) << "empty before the answer";
        // The check must send its request before any of the end conditions below can be trusted.
        ASSERT_TRUE(waitUntil([&] { return !service.requests().isEmpty(); }));
        // The check has ended once it has opened the update page, written the
        // label or, without an answer, said so in the log.
        ASSERT_TRUE(waitUntil([&] {
            return qobject_cast<VersaoPage*>(nav->top()) || (alive && alive->controller()->versaoLocal()) ||
                   log.contains(u"Versão online não consultada"_s);
        }));
        if (c.updatePage) {
            auto* page = qobject_cast<VersaoPage*>(nav->top());
            // The top page is read again on each try, because the update page may be pushed after
            // the first wait has already ended.
            ASSERT_TRUE(waitUntil([&] { return (page = qobject_cast<VersaoPage*>(nav->top())) != nullptr; }));
            EXPECT_EQ(nav->depth(), 1) << "the update page replaces every page";
            EXPECT_EQ(page->versaoLocal(), c.expectedLabel);
            EXPECT_EQ(page->versaoOnline(), c.shownOnline);
            EXPECT_FALSE(nav->back()) << "the update page has no way back";
        } else {
            ASSERT_EQ(nav->top(), home);
            EXPECT_EQ(home->desktop()->sideMenu()->versionLabel()->text(), c.expectedLabel);
            // value_or turns "no local version" into an empty string, so the failed case matches
            // its empty expected label.
            EXPECT_EQ(home->controller()->versaoLocal().value_or(QString()), c.expectedLabel);
        }
        // The next case starts on a fresh stack.
        delete nav;
        nav = new Navigator(window);
        nav->makeGlobal();
        window->layout()->addWidget(nav);
    }
    // The request names the application in its query string, as the last case's target shows.
    EXPECT_EQ(service.requests().last().target, "/versao/consultar?aplicacao=GLEBORA");
}

// Going by the cases, the Brazilian set of 11 cards shows when the territory is BR in any case, or
// the language is "pt" with no territory. Otherwise 8 cards show. For example, en-BR gives 11, and
// pt-PT with PT gives 8.
TEST_F(HomeTest, CardsFollowTheBrazilianLocaleRuleAndTheSearchIgnoresAccents)
{
    struct Case {
        QStringList languages;
        QString territory;
        int cards;
    };
    const QList<Case> cases{
        {{u"pt-BR"_s}, u"BR"_s, 11}, {{u"pt"_s}, {}, 11},      {{u"pt-PT"_s}, u"PT"_s, 8},
        {{u"en"_s}, {}, 8},          {{u"en-BR"_s}, u"BR"_s, 11}, {{u"es"_s}, u"br"_s, 11},
    };
    HomePage* home = openHome();
    for (const Case& c : cases) {
        AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{c.languages, c.territory});
        // The grid is rebuilt by hand after each locale change, and only then are its cards
        // counted.
        home->desktop()->rebuild();
        EXPECT_EQ(home->desktop()->grid()->cards().size(), c.cards) << c.languages.join(u',').toStdString();
    }

    AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{{u"pt-BR"_s}, u"BR"_s});
    QLineEdit* search = home->desktop()->searchField();
    // The search ignores accents and case. A query longer than one word still matches while it is
    // the start of the title, as "análises de" is.
    for (const QString& query : {u"analise"_s, u"ANÁLISE"_s, u"análises de"_s}) {
        search->setText(query);
        EXPECT_EQ(cardTitles(home), QStringList{t().homeCardAnalises()}) << query.toStdString();
    }
    // Three card titles contain the word "calibrar".
    search->setText(u"calibrar"_s);
    EXPECT_EQ(cardTitles(home).size(), 3);
    search->setText(u"gerenciamento"_s); // only in descriptions
    EXPECT_TRUE(cardTitles(home).isEmpty());
    // Clearing the search brings back all 11 cards in their first order.
    search->clear();
    EXPECT_EQ(cardTitles(home).size(), 11);
    EXPECT_EQ(cardTitles(home).first(), t().homeCardAnalises());
    EXPECT_EQ(cardTitles(home).last(), t().homeDesktopCardPlantioHortalicasTitulo());
}

TEST_F(HomeTest, CardsOpenTheirFeaturePageOnlyOnceItIsRegistered)
{
    HomePage* home = openHome();
    FeatureCard* analises = home->desktop()->grid()->cards().first();
    // A card whose destination has no page is built disabled, and a click on it pushes nothing.
    EXPECT_FALSE(analises->isEnabled());
    QTest::mouseClick(analises, Qt::LeftButton);
    pumpEvents(20);
    EXPECT_EQ(nav->depth(), 1) << "a card without its page does nothing";

    Destinations::setPage(Destination::analises, [] {
        auto* page = new QWidget;
        page->setObjectName(u"analisesPage"_s);
        return page;
    });
    // The enabled state is fixed when the cards are built, so the grid is rebuilt after
    // registering. The first card is fetched again because the old one is replaced.
    home->desktop()->rebuild();
    analises = home->desktop()->grid()->cards().first();
    ASSERT_TRUE(analises->isEnabled());
    QTest::mouseClick(analises, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return nav->depth() == 2; }));
    EXPECT_EQ(nav->top()->objectName(), u"analisesPage"_s);
}

TEST_F(HomeTest, AboutPageCopiesThePaymentKeyAndOpensTheMessagingLink)
{
    AppInfo::instance().version = u"1.0.2"_s;
    AppInfo::instance().buildNumber = u"2"_s;
    auto* page = new SobrePage;
    nav->setFirstPage(page);
    pumpEvents(10);
    // The clipboard is emptied first, so the text check below proves that the click wrote the key.
    QGuiApplication::clipboard()->clear();
    for (int i = 0; i < 2; ++i) {
        // The current snack is hidden before each click, so current() returns the message from
        // this click. The second pass shows that a repeated copy gives the same 8-second message
        // without a close button.
        SnackBarApp::hideCurrent(nav);
        pumpEvents(5);
        QTest::mouseClick(page->donationArea(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"pix@glebora.app"_s);
        SnackMessage* message = SnackBarApp::current(nav);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), t().sobreChavePixCopiada());
        EXPECT_EQ(message->durationMs(), 8000);
        EXPECT_EQ(message->closeButton(), nullptr);
    }

    // The contact bar asks the platform's URL launcher to open the link. The link is read from the
    // "url" entry of the call's argument map.
    QTest::mouseClick(page->contactBar(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !platform.calls(PlatformChannels::kUrlLauncher).isEmpty(); }));
    const QUrl link(platform.calls(PlatformChannels::kUrlLauncher).first().arguments.toMap().value(u"url"_s).toString());
    EXPECT_EQ(link.scheme(), u"whatsapp"_s);
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(u"phone"_s), u"+5565999999999"_s);
    // The prefilled message ends with the installed version and build, joined by '+'.
    EXPECT_EQ(query.queryItemValue(u"text"_s, QUrl::FullyDecoded),
              u"Olá, cheguei aqui a partir do aplicativo Glebora.\nVersão 1.0.2+2"_s);
}

TEST_F(HomeTest, ReviewIsRequestedForTwoAnalysesAfterNinetyWholeDays)
{
    database.open();
    int requests = 0;
    bool available = true;
    // isAvailable answers with `available`. Every other method on the review channel counts as one
    // review request.
    platform.setHandler(PlatformChannels::kInAppReview, [&](const engine::MethodCall& call, engine::MethodResult r) {
        if (call.method == u"isAvailable"_s)
            return r.success(available);
        ++requests;
        r.success();
    });
    const auto addAnalise = [] {
        QVariantMap row;
        row.insert(u"uuid"_s, QUuid::createUuid().toString(QUuid::WithoutBraces));
        SqlService::insert(u"tb_analise"_s, row);
    };
    const auto run = [&] {
        // Each run builds a new MyInAppReview and waits for its check to finish, so the counts
        // below are final.
        await(MyInAppReview(Storage(), InAppReview()).validateOpenReview());
    };
    const auto setLast = [&](const QDateTime& when) {
        platform.preferences.insert(u"LAST_REVIEW"_s, when.toString(Qt::ISODateWithMs));
    };

    // Going by the asserts, a review is requested only when tb_analise has at least two rows and
    // LAST_REVIEW is absent or more than 90 whole days in the past. A successful request writes
    // LAST_REVIEW.
    run();
    addAnalise();
    run();
    EXPECT_EQ(requests, 0) << "one analysis is not enough";
    addAnalise();
    run();
    EXPECT_EQ(requests, 1) << "two analyses and never asked";
    EXPECT_TRUE(platform.preferences.contains(u"LAST_REVIEW"_s));

    const QDateTime now = QDateTime::currentDateTime();
    // 90 days and 3 hours ago is 90 whole days, which is not more than 90, so no request is made.
    setLast(now.addDays(-90).addSecs(-3 * 3600));
    run();
    EXPECT_EQ(requests, 1) << "90 whole days";
    // 91 days and a minute ago is 91 whole days, which is enough, so a request is made.
    setLast(now.addDays(-91).addSecs(-60));
    run();
    EXPECT_EQ(requests, 2) << "91 whole days";
    // A LAST_REVIEW in the future never counts as old enough.
    setLast(now.addDays(30));
    run();
    EXPECT_EQ(requests, 2) << "a date in the future";

    available = false;
    // With no LAST_REVIEW, only the unavailable answer stops the request.
    platform.preferences.remove(u"LAST_REVIEW"_s);
    run();
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(platform.preferences.contains(u"LAST_REVIEW"_s)) << "not available: nothing written";
    EXPECT_EQ(MyInAppReview::elapsedWholeDays(now.addDays(-91), now), 91);
}

// Pictures of the home screen for a person to look at: set GLEBORA_SHOTS_DIR
// to a folder and run this test; without it the test is skipped.
TEST_F(HomeTest, Pictures)
{
    const QString dir = shotsDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR is not set";
    QDir().mkpath(dir);
    HomePage* home = openHome();
    // The shot waits for the local version, so the side menu label appears in the picture.
    ASSERT_TRUE(waitUntil([&] { return !home->controller()->versaoLocal().value_or(QString()).isEmpty(); }));
    pumpEvents(50);
    saveShot(window, u"home_pt.png"_s);
    // The system locale and the catalogue both change, so English cards and texts are shown
    // together.
    AppLocale::setSystemLocaleForTests(AppLocale::SystemLocale{{u"en-US"_s}, u"US"_s});
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    pumpEvents(50);
    saveShot(window, u"home_en.png"_s);
    auto* sobre = new SobrePage;
    Async::start(Nav::push(home, sobre));
    // The wait covers the whole push animation, so the picture is not taken during a fade.
    ASSERT_TRUE(waitUntil([&] { return nav->top() == sobre && !nav->isFading(); }));
    QTest::mouseClick(sobre->donationArea(), Qt::LeftButton);
    pumpEvents(50);
    saveShot(window, u"sobre_en.png"_s);
}

// The side menu is a list for the keys: Down and Up move between its entries
// (over dividers and section titles, past those that cannot be used), each
// shown and kept in view, never scrolling the focus away; End and Home reach
// its ends.
TEST_F(HomeTest, TheSideMenuMovesWithTheArrows)
{
    // The window must be active for key clicks to reach the focused widget.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->resize(1000, 500); // the menu scrolls
    HomePage* home = openHome();
    pumpEvents(50);
    SideMenu* menu = home->desktop()->sideMenu();
    QList<TapTarget*> usable;
    // Entries are taken in enum order from sobre to tabelasInterpretacao. Disabled entries are
    // left out, because the keys must skip them.
    for (int e = int(SideMenu::Entry::sobre); e <= int(SideMenu::Entry::tabelasInterpretacao); ++e)
        if (TapTarget* entry = menu->entry(SideMenu::Entry(e)); entry->isEnabled())
            usable << entry;
    // More than three entries are needed so that Up from the last entry, Home and End each land on
    // a different entry.
    ASSERT_GT(usable.size(), 3);
    // The widget counts as in view only if its whole rectangle lies inside the viewport of its
    // nearest QScrollArea. A widget with no scroll area above it returns false.
    const auto inView = [](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p))
                return scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
        return false;
    };
    usable.first()->setFocus(Qt::TabFocusReason);
    pumpEvents(10);
    for (qsizetype i = 1; i < usable.size(); ++i) {
        // Each key goes to whichever widget has focus now, so every step starts from the previous
        // step's result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), usable[i]) << i;
        EXPECT_TRUE(usable[i]->showsFocus()) << i;
        EXPECT_TRUE(inView(usable[i])) << i;
    }
    saveShot(window, u"teclas_menu_lateral_fim.png"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // Up from the last entry reaches the one before it.
    EXPECT_EQ(QApplication::focusWidget(), usable[usable.size() - 2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(QApplication::focusWidget(), usable.first());
    EXPECT_TRUE(inView(usable.first()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), usable.last());
    EXPECT_TRUE(usable.last()->showsFocus());
}
