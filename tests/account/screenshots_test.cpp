// Pictures of the account screens for a person to look at: set
// GLEBORA_SHOTS_DIR to a folder and run this test; without it the test is skipped.
#include "pages_fixture.h"

#include "shell/auth/ui/login_controller.h"
#include "shell/auth/ui/login_page.h"
#include "shell/auth/ui/register_page.h"
#include "shell/ui/home_page.h"
#include "shell/ui/splash_page.h"
#include "support/shots.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using AccountScreenshots = AccountPagesTest;

TEST_F(AccountScreenshots, SplashLoginRegistrationRecoveryHome)
{
    // Without a folder to write into, the test is skipped instead of failing, and mkpath also
    // creates any missing parent folders.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR is not set";
    QDir().mkpath(shotsDir());

    // The splash, held on screen by a sign-in that does not answer yet.
    service.addUser(u"Ana Souza"_s, u"ana@exemplo.com"_s, u"Segredo#2024"_s);
    // Holding back the service's answer keeps the start-up sign-in pending, so the splash is still
    // on top when its picture is taken. The delay is set back to zero once the home page is
    // reached, so the later sign-ins answer at once.
    service.setResponseDelay(3000);
    // A saved session and a stored password let start-up sign in by itself, without the login
    // page. That sign-in is the one request the wait below counts.
    platform.preferences.insert(u"SESSAO_USUARIO"_s, uR"({"usuario":{"email":"ana@exemplo.com","nome":"Ana Souza"},"token":null})"_s);
    store->entries.insert(u"ana@exemplo.com"_s, u"Segredo#2024"_s);
    startApp();
    ASSERT_TRUE(waitUntil([&] { return service.requests().size() == 1; }));
    SplashPage* splash = top<SplashPage>();
    ASSERT_NE(splash, nullptr);
    // Moving the icon's animation to a fixed time makes the picture show the same frame on every
    // run, whatever the clock has reached.
    splash->iconMove()->animation()->setCurrentTime(1300);
    pumpEvents(20);
    saveShot(&window, u"splash.png"_s);
    HomePage* home = waitForTop<HomePage>(1);
    ASSERT_NE(home, nullptr);
    pumpEvents(50);
    saveShot(&window, u"home.png"_s);
    service.setResponseDelay(0);

    // Login, filled in, and after a refused sign-in.
    logoutFromHome(home);
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    pumpEvents(50);
    saveShot(&window, u"login.png"_s);
    type(login->emailInput()->field(), u"ana@exemplo.com"_s);
    type(login->senhaInput()->field(), u"errada"_s);
    login->signInButton()->click();
    // Both conditions are needed: the snack text alone could appear while the button still shows
    // it is busy. The picture should show the refused state after loading has ended.
    ASSERT_TRUE(waitUntil([&] { return !snackText().isEmpty() && !login->isLoading(); }));
    pumpEvents(300);
    saveShot(&window, u"login_error.png"_s);
    // The snack is hidden so it does not cover the next pictures.
    SnackBarApp::hideCurrent(nav());

    // The busy layer.
    service.setBehaviour(StandInService::Behaviour::Silent);
    {
        // The request still runs when the picture is taken.
        ScopedApiTimeouts timeouts(ScopedApiTimeouts::scaled({2s, 2s, 500ms}));
        // With the service silent, this sign-in gets no answer. The shortened timeouts make it
        // give up while still inside this scope.
        login->signInButton()->click();
        ASSERT_TRUE(waitUntil([&] { return login->isLoading(); }));
        pumpEvents(100);
        saveShot(&window, u"login_busy.png"_s);
        // Loading must end before the scope restores the usual timeouts. Otherwise the pending
        // request would outlive them.
        ASSERT_TRUE(waitUntil([&] { return !login->isLoading(); }));
    }
    service.setBehaviour(StandInService::Behaviour::Normal);
    // Hides whatever snack the timed-out request left, before the register page is pictured.
    SnackBarApp::hideCurrent(nav());

    login->registerLink()->click();
    RegisterPage* reg = waitForTop<RegisterPage>(2);
    ASSERT_NE(reg, nullptr);
    pumpEvents(50);
    saveShot(&window, u"register.png"_s);
    type(reg->nomeInput()->field(), u"Bruno Lima"_s);
    type(reg->emailInput()->field(), u"bruno@exemplo.com"_s);
    type(reg->senhaInput()->field(), u"outra-senha"_s);
    pumpEvents(20);
    saveShot(&window, u"register_filled.png"_s);
    reg->backToLogin()->click();
    // Going back gives a login page again, so the pointer is refreshed before its recover link is
    // used.
    login = waitForTop<LoginPage>(1);

    login->recoverLink()->click();
    ForgotPage* forgot = waitForTop<ForgotPage>(2);
    ASSERT_NE(forgot, nullptr);
    pumpEvents(50);
    saveShot(&window, u"forgot.png"_s);
}
