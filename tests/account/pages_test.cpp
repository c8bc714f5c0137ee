#include "pages_fixture.h"

#include "kit/kit_metrics.h"
#include "kit/loading_page.h"
#include "l10n/localizations.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/auth/ui/login_controller.h"
#include "shell/auth/ui/login_page.h"
#include "shell/auth/ui/register_controller.h"
#include "shell/auth/ui/register_page.h"
#include "shell/auth/ui/wave_clipper.h"
#include "shell/ui/home_page.h"
#include "shell/ui/splash_page.h"
#include "support/log_capture.h"
#include "common/async.h"
#include "common/ui/nav.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// The password typed throughout; as a distinctive literal it is also what the captured log is
// searched for to show no line holds it.
const QString kSenhaDigitada = u"Segredo#2024"_s;
} // namespace

// A person registers, signs in, comes back the next day, and signs out.
TEST_F(AccountPagesTest, RegisterSignInRestartAndLogout)
{
    // Made before the application starts, so every line logged across register, sign-in, restart
    // and logout is captured for the final checks.
    LogCapture log;
    startApp();
    // Depth 1 means the login page is the only page on the navigator.
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(service.requests().isEmpty()) << "no session: the login page opens without a request";
    // With no page below it, the login page hides its back button.
    EXPECT_FALSE(login->backButton()->isVisible());

    login->registerLink()->click();
    // Registration is pushed over the login page, hence depth 2.
    RegisterPage* reg = waitForTop<RegisterPage>(2);
    ASSERT_NE(reg, nullptr);
    type(reg->nomeInput()->field(), u"Ana Souza"_s);
    type(reg->emailInput()->field(), u"Ana@Exemplo.com"_s);
    type(reg->senhaInput()->field(), kSenhaDigitada);
    EXPECT_EQ(reg->emailInput()->field()->text(), u"Ana@Exemplo.com"_s) << "the registration keeps the case typed";
    reg->sendButton()->click();

    // Back through the splash to the login page, the e-mail filled in.
    login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    // Read as soon as the login page settles, while the registration's success message is still
    // the current snack.
    EXPECT_EQ(snackText(), t().registerSucessoUsuarioRegistrado());
    EXPECT_EQ(snackStatus(), Status::success);
    // The e-mail is filled in after the page is already on top, so the test waits for the field
    // instead of reading it at once.
    ASSERT_TRUE(waitUntil([&] { return !login->emailInput()->field()->text().isEmpty(); }));
    EXPECT_EQ(login->emailInput()->field()->text(), u"ana@exemplo.com"_s);
    EXPECT_TRUE(login->senhaInput()->field()->text().isEmpty());
    EXPECT_EQ(service.userCount(), 1);

    type(login->senhaInput()->field(), kSenhaDigitada);
    login->signInButton()->click();
    HomePage* home = waitForTop<HomePage>(2);
    ASSERT_NE(home, nullptr);
    // pages().first() is the bottom of the stack; together with depth 2 this shows the home page
    // was pushed over the login page rather than replacing it.
    EXPECT_EQ(nav()->pages().first(), login) << "the login page stays below the home page";
    EXPECT_FALSE(login->isLoading());
    // The home screen asked the service for the current version: the same build.
    EXPECT_TRUE(waitUntil([&] { return home->desktop()->sideMenu()->versionLabel()->text() == u"1.0.2+2"_s; }));

    // The next start signs in by itself.
    startApp();
    home = waitForTop<HomePage>(1);
    ASSERT_NE(home, nullptr);
    // Two tokens: one from the clicked sign-in and one from the sign-in the restarted root made by
    // itself, which proves the second start asked the service again.
    EXPECT_EQ(service.issuedTokens().size(), 2);

    // Logout: back to the login page, nothing kept.
    logoutFromHome(home);
    login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    // Lets the logout finish clearing the stored preference and the credential store before they
    // are checked.
    pumpEvents(20);
    EXPECT_FALSE(platform.preferences.contains(u"SESSAO_USUARIO"_s));
    EXPECT_TRUE(store->entries.isEmpty());
    EXPECT_TRUE(login->emailInput()->field()->text().isEmpty());
    EXPECT_TRUE(login->senhaInput()->field()->text().isEmpty());
    // Escape on the only page must not pop it.
    QTest::keyClick(login, Qt::Key_Escape);
    pumpEvents(20);
    EXPECT_EQ(nav()->top(), login);

    // Not one line of the log holds the password or a token.
    EXPECT_GT(log.count(u"app.http"_s, u"CURL"_s), 0);
    EXPECT_FALSE(log.contains(kSenhaDigitada));
    for (const QString& token : service.issuedTokens())
        EXPECT_FALSE(log.contains(token)) << token.toStdString();
}

// Each case sets both values straight on the controller and clicks; the expected message shows
// which check fires first: a missing e-mail, then an invalid e-mail, then a missing password.
TEST_F(AccountPagesTest, LoginChecksItsFieldsInOrderBeforeAnyRequest)
{
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    struct Case {
        QString email;
        QString senha;
        QString expected;
    };
    // The second case has a password but still gets the e-mail message, and the third has no
    // password but gets the invalid e-mail message, which fixes the order; a trailing blank or an
    // accented letter makes an e-mail invalid.
    const QList<Case> cases{
        {u""_s, u""_s, t().loginEmailNaoInformado()},
        {u""_s, kSenhaDigitada, t().loginEmailNaoInformado()},
        {u"ana@exemplo"_s, u""_s, t().loginEmailInvalido()},
        {u"ana@exemplo.com "_s, kSenhaDigitada, t().loginEmailInvalido()},
        {u"ána@exemplo.com"_s, kSenhaDigitada, t().loginEmailInvalido()},
        {u"ana@exemplo.com"_s, u""_s, t().registerErroSenhaNaoInformada()},
    };
    for (const Case& c : cases) {
        login->controller()->setEmail(c.email);
        login->controller()->setSenha(c.senha);
        login->signInButton()->click();
        pumpEvents(10);
        EXPECT_EQ(snackText(), c.expected) << c.email.toStdString() << " / " << c.senha.toStdString();
        EXPECT_EQ(snackStatus(), Status::error);
        // A check that fails before any request must never leave the page in its busy state.
        EXPECT_FALSE(login->isLoading());
    }
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST(AccountFormTest, EmailPattern)
{
    for (const char* ok : {"ana@exemplo.com", "a.b-c_d@x-y.z.br", "A1@B2.c3", "_@_._"})
        EXPECT_TRUE(AccountForm::emailValido(QString::fromUtf8(ok))) << ok;
    // Rejected: blanks at either end, a trailing newline, a non-ASCII letter, a doubled @, a plus
    // sign, an empty last part, and the empty string.
    for (const char* bad : {"ana@exemplo", "anaexemplo.com", " ana@exemplo.com", "ana@exemplo.com ", "ána@exemplo.com",
                            "ana@exemplo.com\n", "ana@@exemplo.com", "ana+x@exemplo.com", "ana@exemplo.", ""})
        EXPECT_FALSE(AccountForm::emailValido(QString::fromUtf8(bad))) << bad;
}

TEST_F(AccountPagesTest, TheEmailFieldShowsLowerCaseAndThePasswordKeepsItsCase)
{
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    type(login->emailInput()->field(), u"ANA@Exemplo.COM"_s);
    EXPECT_EQ(login->emailInput()->field()->text(), u"ana@exemplo.com"_s);
    EXPECT_EQ(login->emailInput()->field()->cursorPosition(), 15);
    type(login->senhaInput()->field(), u"AbC"_s);
    // The controller keeps the password exactly as typed, with no case change, while the field
    // only echoes it masked.
    EXPECT_EQ(login->controller()->senha(), u"AbC"_s);
    EXPECT_EQ(login->senhaInput()->field()->echoMode(), QLineEdit::Password);
}

// What a failed sign-in shows: the service's answer or the transport's failure.
TEST_F(AccountPagesTest, FailedSignInShowsItsMessageAndLeavesTheBusyState)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    // The service answers each case within the receive time-out; the last one never does.
    ScopedApiTimeouts timeouts(ScopedApiTimeouts::scaled({1s, 1s, 300ms}));

    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString senha;
        QString expected;
    };
    const QList<Case> cases{
        {"wrong password", [] {}, u"errada"_s, u"Erro: E-mail ou senha inválidos."_s},
        {"401 without message", [&] { service.scriptReply("/login", {401, "{}"}); }, kSenhaDigitada,
         u"Não autorizado (401). Faça login novamente."_s},
        {"403", [&] { service.scriptReply("/login", {403, "{}"}); }, kSenhaDigitada,
         u"Acesso negado (403). Você não tem permissão para realizar esta ação."_s},
        {"404", [&] { service.scriptReply("/login", {404, "{}"}); }, kSenhaDigitada, u"Recurso não encontrado (404). Verifique a URL."_s},
        {"400", [&] { service.scriptReply("/login", {400, "{}"}); }, kSenhaDigitada,
         u"Solicitação inválida (400). Verifique os dados enviados."_s},
        {"500", [&] { service.scriptReply("/login", {500, "{}"}); }, kSenhaDigitada,
         u"Erro interno no servidor (500). Tente novamente mais tarde."_s},
        {"429 with a body", [&] { service.scriptReply("/login", {429, R"({"tentativas":5})"}); }, kSenhaDigitada,
         u"Erro 429: {tentativas: 5}"_s},
        {"502 text", [&] { service.scriptReply("/login", {502, "Bad Gateway", "text/plain"}); }, kSenhaDigitada,
         u"Erro: Bad Gateway"_s},
        {"unreachable", [&] { service.setReachable(false); }, kSenhaDigitada,
         u"Erro de conexão. Verifique sua internet e tente novamente."_s},
        {"no answer", [&] { service.setBehaviour(StandInService::Behaviour::Silent); }, kSenhaDigitada,
         u"A resposta demorou muito para ser recebida. Tente novamente mais tarde."_s},
    };
    for (const Case& c : cases) {
        // Resetting and then adding Ana again gives every case the same starting service, whatever
        // the previous case scripted.
        service.reset();
        service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
        c.arrange();
        login->controller()->setEmail(u"ana@exemplo.com"_s);
        login->controller()->setSenha(c.senha);
        login->signInButton()->click();
        // Waits for both a message and the end of the busy state; the silent case only ends once
        // the scaled time-out has passed.
        ASSERT_TRUE(waitUntil([&] { return !snackText().isEmpty() && !login->isLoading(); })) << c.name;
        EXPECT_EQ(snackText(), c.expected) << c.name;
        EXPECT_EQ(snackStatus(), Status::error) << c.name;
        EXPECT_EQ(nav()->top(), login) << c.name;
        EXPECT_EQ(login->emailInput()->field()->text(), u"ana@exemplo.com"_s) << "the fields stay as they were";
        EXPECT_EQ(login->senhaInput()->field()->text(), c.senha);
        // Hiding the message makes the next case's wait depend on a new message, not the one left
        // from this case.
        SnackBarApp::hideCurrent(nav());
        pumpEvents(5);
    }
    service.reset();
}

// The stored session is read while the login page is already on screen: what
// is typed before it arrives stays, and the stored e-mail and password fill
// only a form nobody has touched.
TEST_F(AccountPagesTest, TheStoredSessionNeverOverwritesWhatWasTyped)
{
    // The token is null, so the stored session gives only the e-mail; the password comes from the
    // credential store entry inserted below.
    const QString session = uR"({"usuario":{"email":"ana@exemplo.com"},"token":null})"_s;
    store->entries.insert(u"ana@exemplo.com"_s, kSenhaDigitada);
    // Holds the read of SESSAO_USUARIO until answerWaitingReads, so the test can type while that
    // read is still out.
    platform.heldReads.insert(u"SESSAO_USUARIO"_s);
    struct Case {
        const char* name;
        bool stored;
        QStringList emails; // the e-mail field's texts, one after the other
        std::optional<QString> senha;
        QString expectedEmail;
        QString expectedSenha;
    };
    // The stored values fill only an untouched form: a typed password alone also keeps the stored
    // e-mail out, and typing then erasing still counts as touched, so both stay empty.
    const QList<Case> cases{
        {"nothing typed", true, {}, std::nullopt, u"ana@exemplo.com"_s, kSenhaDigitada},
        {"e-mail typed", true, {u"bia@exemplo.com"_s}, std::nullopt, u"bia@exemplo.com"_s, u""_s},
        {"password typed", true, {}, u"outra"_s, u""_s, u"outra"_s},
        {"both typed", true, {u"bia@exemplo.com"_s}, u"outra"_s, u"bia@exemplo.com"_s, u"outra"_s},
        {"typed and erased", true, {u"b"_s, u""_s}, std::nullopt, u""_s, u""_s},
        {"no session, both typed", false, {u"bia@exemplo.com"_s}, u"outra"_s, u"bia@exemplo.com"_s, u"outra"_s},
    };
    for (const Case& c : cases) {
        platform.preferences.remove(u"SESSAO_USUARIO"_s);
        if (c.stored)
            platform.preferences.insert(u"SESSAO_USUARIO"_s, session);
        // A bare controller per case, with no page or navigator, so only its own start-up and
        // field rules are checked.
        LoginController controller;
        QCoro::Task<> init = controller.initController();
        // Waits until exactly one read is held, so the edits below land while the stored session
        // is still being read.
        ASSERT_TRUE(waitUntil([&] { return platform.waitingReads() == 1; })) << c.name;
        for (const QString& email : c.emails)
            controller.setEmail(email);
        if (c.senha)
            controller.setSenha(*c.senha);
        platform.answerWaitingReads();
        // Awaited only after the held read is answered; awaiting earlier would wait on a read that
        // nothing releases.
        await(std::move(init));
        EXPECT_EQ(controller.email(), c.expectedEmail) << c.name;
        EXPECT_EQ(controller.senha(), c.expectedSenha) << c.name;
    }
}

TEST_F(AccountPagesTest, TheBusyLayerCoversTheLoginWhileTheRequestRuns)
{
    service.setBehaviour(StandInService::Behaviour::Silent);
    // The request still runs while the busy layer is looked at.
    ScopedApiTimeouts timeouts(ScopedApiTimeouts::scaled({2s, 2s, 600ms}));
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    login->controller()->setEmail(u"ana@exemplo.com"_s);
    login->controller()->setSenha(kSenhaDigitada);
    login->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return service.requests().size() == 1; }));
    EXPECT_TRUE(login->isLoading());
    EXPECT_TRUE(login->loadingLayer()->isVisible());
    // A second click cannot start a second attempt: the layer takes it.
    QTest::mouseClick(login->loadingLayer(), Qt::LeftButton, {}, login->signInButton()->geometry().center());
    ASSERT_TRUE(waitUntil([&] { return !login->isLoading(); }));
    // After the time-out ends the attempt, the service has still seen only one request.
    EXPECT_EQ(service.requests().size(), 1);
    EXPECT_FALSE(snackText().isEmpty());
}

TEST_F(AccountPagesTest, RegistrationChecksItsFieldsAndShowsTheServicesRefusal)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
    startApp();
    ASSERT_NE(waitForTop<LoginPage>(1), nullptr);
    top<LoginPage>()->registerLink()->click();
    RegisterPage* reg = waitForTop<RegisterPage>(2);
    ASSERT_NE(reg, nullptr);
    struct Case {
        QString nome, email, senha, expected;
    };
    // The checks run in the order name, e-mail missing, e-mail invalid, password missing; the
    // single-blank name passes the name check and so reaches the e-mail check.
    const QList<Case> cases{
        {u""_s, u""_s, u""_s, t().registerErroNomeNaoInformado()},
        {u" "_s, u""_s, u""_s, t().registerErroEmailNaoInformado()}, // a blank is a character
        {u"Ana"_s, u"ana@exemplo"_s, u""_s, t().registerErroEmailInvalido()},
        {u"Ana"_s, u"ana@exemplo.com"_s, u""_s, t().registerErroSenhaNaoInformada()},
    };
    for (const Case& c : cases) {
        // Set on the controller's members directly, so the inputs are not updated; only the send
        // click reads these values.
        reg->controller()->nome = c.nome;
        reg->controller()->email = c.email;
        reg->controller()->senha = c.senha;
        reg->sendButton()->click();
        pumpEvents(10);
        EXPECT_EQ(snackText(), c.expected) << c.nome.toStdString() << "/" << c.email.toStdString();
        EXPECT_EQ(snackStatus(), Status::error);
    }
    EXPECT_TRUE(service.requests().isEmpty());

    type(reg->nomeInput()->field(), u"Ana"_s);
    type(reg->emailInput()->field(), u"ana@exemplo.com"_s);
    type(reg->senhaInput()->field(), kSenhaDigitada);
    reg->sendButton()->click();
    // Ana was added before the app started, so the service refuses the duplicate and the page
    // stays open with the name still typed.
    ASSERT_TRUE(waitUntil([&] { return snackText() == u"Erro: E-mail já cadastrado."_s && !reg->isLoading(); }));
    EXPECT_EQ(nav()->top(), reg);
    EXPECT_EQ(reg->nomeInput()->field()->text(), u"Ana"_s);

    // The way back closes the page.
    reg->backToLogin()->click();
    EXPECT_NE(waitForTop<LoginPage>(1), nullptr);
}

TEST_F(AccountPagesTest, PasswordRecovery)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);

    // Opened with an empty e-mail: the send button asks for one, without a request.
    login->recoverLink()->click();
    ForgotPage* forgot = waitForTop<ForgotPage>(2);
    ASSERT_NE(forgot, nullptr);
    EXPECT_TRUE(forgot->emailInput()->field()->text().isEmpty());
    forgot->sendButton()->click();
    pumpEvents(10);
    // With an empty e-mail the recovery page shows the same message as registration, and no
    // request is made.
    EXPECT_EQ(snackText(), t().registerErroEmailNaoInformado());
    type(forgot->emailInput()->field(), u"bia@exemplo.com"_s);
    forgot->sendButton()->click();
    // bia is not a user at the service, so the refusal keeps the recovery page on top.
    ASSERT_TRUE(waitUntil([&] { return snackText() == u"Erro: E-mail não cadastrado."_s && !forgot->isLoading(); }));
    EXPECT_EQ(nav()->top(), forgot);
    forgot->backToLogin()->click();
    login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);

    // Opened with the e-mail typed on the login page, it shows it; success returns.
    type(login->emailInput()->field(), u"ana@exemplo.com"_s);
    login->recoverLink()->click();
    forgot = waitForTop<ForgotPage>(2);
    ASSERT_NE(forgot, nullptr);
    EXPECT_EQ(forgot->emailInput()->field()->text(), u"ana@exemplo.com"_s);
    forgot->sendButton()->click();
    // Success pops back to the same login page instance rather than making a new one.
    EXPECT_EQ(waitForTop<LoginPage>(1), login);
    EXPECT_EQ(snackText(), t().forgotSucessoLinkEnviado());
    EXPECT_EQ(snackStatus(), Status::success);
    // The last request was the recovery itself, so no other call followed it.
    EXPECT_EQ(service.requests().last().path(), "/forgot");
}

TEST_F(AccountPagesTest, SplashOpensTheLoginPageWhenTheSessionCannotSignInAgain)
{
    struct Case {
        const char* name;
        QString session;
        bool storePassword;
        bool accountExists;
        bool reachable;
    };
    const QString sessionText = uR"({"usuario":{"id":1,"uuid":"u","email":"ana@exemplo.com","nome":"Ana"},"token":null})"_s;
    // Each case gives a session the splash cannot sign in again with: no stored password, an
    // unknown account, an unreachable service, or a user without an e-mail.
    const QList<Case> cases{
        {"no password stored", sessionText, false, true, true},
        {"refused", sessionText, true, false, true},
        {"unreachable", sessionText, true, true, false},
        {"user without e-mail", uR"({"usuario":{"id":1,"nome":"Ana"},"token":null})"_s, true, true, true},
    };
    for (const Case& c : cases) {
        service.reset();
        if (c.accountExists)
            service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
        service.setReachable(c.reachable);
        platform.preferences.insert(u"SESSAO_USUARIO"_s, c.session);
        // Cleared every case, because the fake credential store keeps its entries across cases.
        store->entries.clear();
        if (c.storePassword)
            store->entries.insert(u"ana@exemplo.com"_s, kSenhaDigitada);
        // One capture per case, so the exception count belongs to this start alone.
        LogCapture log;
        startApp();
        LoginPage* login = waitForTop<LoginPage>(1);
        ASSERT_NE(login, nullptr) << c.name;
        EXPECT_EQ(log.count(u"app.exceptions"_s), 0) << c.name;
        // Without a stored password the splash gives up before any request reaches the service.
        if (!c.storePassword) {
            EXPECT_TRUE(service.requests().isEmpty()) << c.name;
        }
    }
    service.reset();
}

TEST_F(AccountPagesTest, BackButtonOnlyWhenThereIsAPageBelow)
{
    startApp();
    LoginPage* first = waitForTop<LoginPage>(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->backButton()->isVisible());
    auto* second = new LoginPage;
    // Async::start runs the push without awaiting it; waitForTop then waits for the new page at
    // depth 2.
    Async::start(Nav::push(first, second));
    ASSERT_EQ(waitForTop<LoginPage>(2), second);
    EXPECT_TRUE(second->backButton()->isVisible());
    second->backButton()->click();
    EXPECT_EQ(waitForTop<LoginPage>(1), first);
}

TEST_F(AccountPagesTest, SplashTextsAndTheirSizes)
{
    // A session that hangs the sign-in keeps the splash on screen.
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenhaDigitada);
    service.setBehaviour(StandInService::Behaviour::Silent);
    // Unscaled five-second waits keep the silent request out while the splash is examined.
    ScopedApiTimeouts timeouts({5s, 5s, 5s});
    platform.preferences.insert(u"SESSAO_USUARIO"_s, uR"({"usuario":{"email":"ana@exemplo.com"},"token":null})"_s);
    store->entries.insert(u"ana@exemplo.com"_s, kSenhaDigitada);
    startApp();
    // One request means the splash's automatic sign-in has started and the splash is still on top.
    ASSERT_TRUE(waitUntil([&] { return service.requests().size() == 1; }));
    SplashPage* splash = top<SplashPage>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->title()->text(), u"Glebora"_s);
    // The credit text is built from the current year.
    EXPECT_EQ(splash->credit()->text(), t().splashDesenvolvidoPor(QString::number(QDate::currentDate().year())));
    // At every width, 28 maps to 33.6 and 12 to 14.4, a factor of 1.2 that does not follow the
    // window; the title's pixel size of 34 is 33.6 rounded.
    for (const int width : {800, 1000, 1400}) {
        window.resize(width, 700);
        pumpEvents(10);
        EXPECT_DOUBLE_EQ(KitMetrics::fontSize(splash, 28), 33.6) << width;
        EXPECT_DOUBLE_EQ(KitMetrics::fontSize(splash, 12), 14.4) << width;
        EXPECT_EQ(splash->title()->font().pixelSize(), 34);
        EXPECT_EQ(splash->title()->font().weight(), QFont::Black);
    }
    // The behaviour and width are restored before the root goes, so later tests start from a
    // normal service and the usual window.
    service.setBehaviour(StandInService::Behaviour::Normal);
    window.resize(1000, 700);
    delete root; // leaves with the request still out
    pumpEvents(20);
}

TEST(IconMoveTest, GlidesFromLeftToRightInFourSecondsSlowAtBothEnds)
{
    FakePlatform platform;
    // The offset runs from -300 at the start to 300 at the end, through 0 at the middle.
    EXPECT_DOUBLE_EQ(IconMove::offsetAt(0.0), -300);
    EXPECT_NEAR(IconMove::offsetAt(0.5), 0, 1e-6);
    EXPECT_DOUBLE_EQ(IconMove::offsetAt(1.0), 300);
    // Quarter and three-quarter points mirror each other, as the ease is symmetric about the
    // middle.
    EXPECT_NEAR(IconMove::offsetAt(0.25), -IconMove::offsetAt(0.75), 1e-6);
    // Ease-in-out (0.42, 0, 0.58, 1) at a quarter of the way: 12.9 % of the travel.
    EXPECT_NEAR(IconMove::offsetAt(0.25), -300 + 600 * 0.1291, 1.0);

    IconMove icon;
    EXPECT_EQ(icon.animation()->duration(), 4000);
    EXPECT_EQ(icon.animation()->loopCount(), -1);
    EXPECT_EQ(icon.animation()->state(), QAbstractAnimation::Running);
    // Every cycle starts at the left.
    icon.animation()->setCurrentTime(4000);
    EXPECT_DOUBLE_EQ(icon.offset(), -300);
    // 10000 ms is two full loops plus 2000 ms, half a cycle, so the icon is at the centre.
    icon.animation()->setCurrentTime(8000 + 2000);
    EXPECT_NEAR(icon.offset(), 0, 1e-6);
}

TEST(WaveClipperTest, TheWaveFollowsTheWidthAndReachesBeyondItsArea)
{
    // Scale 1.0, gradient from corner to corner, same colour at both ends.
    const WaveClipper solid(1.0, {0, 0}, {1, 1}, Qt::green, Qt::green);
    const QPainterPath path = solid.path(1000);
    EXPECT_EQ(path.elementAt(0).x, 0);
    EXPECT_EQ(path.elementAt(0).y, 600) << "down to 600 at the left edge, beyond the 200-pixel area";
    const QRectF bounds = path.boundingRect();
    EXPECT_DOUBLE_EQ(bounds.right(), 1000);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 600);
    // A point near the top right lies inside the shape, so the wave reaches the right edge at the
    // top.
    EXPECT_TRUE(path.contains(QPointF(999, 10)));

    const WaveClipper pale(1.1, {0, 0}, {1, 1}, Qt::green, Qt::white);
    const QRectF larger = pale.path(1000).boundingRect();
    // Scale 1.1 widens and heightens the whole path by 1.1, so a 1000-pixel width gives 1100.
    EXPECT_DOUBLE_EQ(larger.width(), 1.1 * bounds.width());
    EXPECT_DOUBLE_EQ(larger.height(), 1.1 * bounds.height());
}

// After a registration the login page shows the e-mail filled in; the keys
// start in the first empty field, the password, so what is typed next goes
// there and Enter signs in.
TEST_F(AccountPagesTest, AfterRegisteringTheKeysStartInTheEmptyPassword)
{
    // Focus checks need an active window, so it is activated and awaited before the app starts.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    startApp();
    LoginPage* login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    // With nothing stored, the first empty field is the e-mail and receives the keys.
    EXPECT_EQ(QApplication::focusWidget(), login->emailInput()->field()) << "nothing stored: the e-mail";
    login->registerLink()->click();
    RegisterPage* reg = waitForTop<RegisterPage>(2);
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), reg->nomeInput()->field());
    type(reg->nomeInput()->field(), u"Ana Souza"_s);
    type(reg->emailInput()->field(), u"ana@exemplo.com"_s);
    type(reg->senhaInput()->field(), kSenhaDigitada);
    reg->sendButton()->click();

    login = waitForTop<LoginPage>(1);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !login->emailInput()->field()->text().isEmpty(); }));
    // Focus moves only once the e-mail has been filled in, so it is waited for rather than checked
    // at once.
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == login->senhaInput()->field(); }))
        << "the keys are in the empty password, not in the filled e-mail";
    // Keys go to whatever holds focus, which shows the typing lands in the password and leaves the
    // e-mail alone.
    QTest::keyClicks(QApplication::focusWidget(), kSenhaDigitada);
    EXPECT_EQ(login->emailInput()->field()->text(), u"ana@exemplo.com"_s);
    EXPECT_EQ(login->senhaInput()->field()->text(), kSenhaDigitada);
    // Return in the password field signs in, and the home page is pushed above the login page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(waitForTop<HomePage>(2), nullptr);
}
