/*
 * Tests AuthRepository and SessaoUsuario against the local service, the credential store `store`
 * and the preferences in `platform.preferences`. They cover registration, sign-in, automatic
 * sign-in, password recovery, logout and reading sessions saved in an older format. The rule they
 * keep is that the session JSON under SESSAO_USUARIO holds the user with a null token. The token,
 * under "#token", and each password, under its e-mail, live only in the credential store and never
 * appear in the preferences or the log. The helpers build a new AuthRepository for each call and
 * await it synchronously.
 */
#include "shell/auth/auth_repository.h"

#include "common/api.h"
#include "shell/auth/sessao_usuario.h"
#include "support/account_fixture.h"
#include "support/log_capture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Tests search the preferences and the log for this exact text to show the password never leaks
// there.
const QString kSenha = u"Segredo#2024"_s;

} // namespace

class AuthRepositoryTest : public AccountTest {
protected:
    // Returns the message the user would read, or nullopt when sign-in succeeded.
    std::optional<QString> login(const QString& email, const QString& senha = kSenha)
    {
        return await(AuthRepository().validarLogin(email, senha));
    }
    bool autoLogin() { return await(AuthRepository().autoLogin()); }
    std::optional<SessaoUsuario> read() { return await(SessaoUsuario::read()); }
    // The token's entry in the credential store, under the key "#token".
    QString token() const { return store->entries.value(u"#token"_s); }
};

TEST_F(AuthRepositoryTest, RegistrationStoresTheNewUserWithoutTokenAndLeavesTheCredentialsAlone)
{
    // The e-mail is given in mixed case; the stored user has it in lower case.
    const auto error = await(AuthRepository().registrarUsuario(u"Ana@Exemplo.com"_s, u"Ana"_s, kSenha));
    ASSERT_FALSE(error.has_value()) << error->toStdString();
    ASSERT_EQ(service.userCount(), 1);

    const QVariantMap stored = storedSession();
    EXPECT_TRUE(stored.value(u"token"_s).isNull());
    EXPECT_EQ(stored.value(u"usuario"_s).toMap().value(u"email"_s).toString(), u"ana@exemplo.com"_s);
    EXPECT_EQ(stored.value(u"usuario"_s).toMap().value(u"id"_s).toLongLong(), 1);
    // Registration stores no password and no token.
    EXPECT_TRUE(store->entries.isEmpty());

    // Not signed in: nothing to sign in again with, and no request for it.
    const qsizetype before = service.requests().size();
    EXPECT_FALSE(autoLogin());
    // The unchanged request count shows autoLogin gave up before contacting the service.
    EXPECT_EQ(service.requests().size(), before);

    // The same e-mail again is refused by the service, whose message is shown.
    EXPECT_EQ(await(AuthRepository().registrarUsuario(u"ana@exemplo.com"_s, u"Ana"_s, kSenha)),
              u"Erro: E-mail já cadastrado."_s);
}

TEST_F(AuthRepositoryTest, SignInKeepsUserInPreferencesAndSecretsInTheCredentialStore)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    LogCapture log;
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());

    const QVariantMap stored = storedSession();
    // keys() of a QVariantMap is sorted, so these lists must be in alphabetical order; the user
    // has no senha member.
    EXPECT_EQ(QStringList(stored.keys()), (QStringList{u"token"_s, u"usuario"_s}));
    EXPECT_EQ(QStringList(stored.value(u"usuario"_s).toMap().keys()),
              (QStringList{u"email"_s, u"id"_s, u"nome"_s, u"uuid"_s}));
    EXPECT_TRUE(stored.value(u"token"_s).isNull());

    ASSERT_EQ(service.issuedTokens().size(), 1);
    // The stored token is the one the service issued for this sign-in.
    EXPECT_EQ(token(), service.issuedTokens().first());
    // The password is stored under its e-mail.
    EXPECT_EQ(store->entries.value(u"ana@exemplo.com"_s), kSenha);

    const QString preferences = platform.preferences.value(u"SESSAO_USUARIO"_s);
    EXPECT_FALSE(preferences.contains(kSenha));
    EXPECT_FALSE(preferences.contains(token()));
    EXPECT_FALSE(log.contains(kSenha));
    EXPECT_FALSE(log.contains(token()));

    // The session as read has the token back, and requests carry it.
    const auto sessao = read();
    ASSERT_TRUE(sessao.has_value());
    EXPECT_EQ(sessao->token, token());
    EXPECT_EQ(sessao->usuario->nome, u"Ana"_s);
    await(AuthRepository().recuperarSenha(u"ana@exemplo.com"_s));
    // A later request carries the stored token as its bearer.
    EXPECT_EQ(service.requests().last().header("Authorization"), "Bearer " + token().toLatin1());
}

TEST_F(AuthRepositoryTest, RefusedSignInShowsTheServiceMessageAndStoresNothing)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    // A wrong password and an unknown e-mail give the same service message, and nothing is stored
    // for either.
    EXPECT_EQ(login(u"ana@exemplo.com"_s, u"errada"_s), u"Erro: E-mail ou senha inválidos."_s);
    EXPECT_EQ(login(u"bia@exemplo.com"_s), u"Erro: E-mail ou senha inválidos."_s);
    EXPECT_FALSE(platform.preferences.contains(u"SESSAO_USUARIO"_s));
    EXPECT_TRUE(store->entries.isEmpty());

    service.scriptReply("/login", {401, "{}"});
    // A 401 with an empty object falls back to the fixed 401 text.
    EXPECT_EQ(login(u"ana@exemplo.com"_s), u"Não autorizado (401). Faça login novamente."_s);
}

TEST_F(AuthRepositoryTest, AutoLoginSignsInAgainAndRenewsTheToken)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    const QString first = token();

    LogCapture log;
    EXPECT_TRUE(autoLogin());
    // Automatic sign-in sends the stored e-mail and password again, gets a second token and
    // replaces the first.
    ASSERT_EQ(service.issuedTokens().size(), 2);
    EXPECT_NE(token(), first);
    EXPECT_EQ(token(), service.issuedTokens().last());
    const QString locks = u"🔐🔐🔐🔐🔐🔐🔐"_s;
    // A banner line opens the attempt, a success line follows, and a closing banner ends it; each
    // appears once.
    EXPECT_EQ(log.count(u"app"_s, locks + u"\n-- Inicializando login Automático"_s), 1);
    EXPECT_EQ(log.count(u"app"_s, u"-- Login automático realizado com sucesso"_s), 1);
    EXPECT_EQ(log.count(u"app"_s, u"\n"_s + locks), 1); // the closing line
    // The last request body is parsed to check which credentials were sent.
    const QVariantMap sent = QJsonDocument::fromJson(service.requests().last().body).object().toVariantMap();
    EXPECT_EQ(sent.value(u"email"_s).toString(), u"ana@exemplo.com"_s);
    EXPECT_EQ(sent.value(u"senha"_s).toString(), kSenha);
    EXPECT_FALSE(log.contains(kSenha));
    for (const QString& t : service.issuedTokens())
        EXPECT_FALSE(log.contains(t));
}

TEST_F(AuthRepositoryTest, AutoLoginThatTheServiceRefusesKeepsTheSession)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    // After reset the service no longer knows the account, so the stored credentials are refused.
    service.reset(); // the account is gone

    LogCapture log;
    EXPECT_FALSE(autoLogin());
    EXPECT_EQ(log.count(u"app"_s, u"-- Falha no login automático: Erro: E-mail ou senha inválidos."_s), 1);
    // A refused automatic sign-in leaves the saved session in place and logs nothing as an
    // exception.
    EXPECT_TRUE(read().has_value());
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
}

TEST_F(AuthRepositoryTest, AutoLoginWithoutWhatItNeedsAnswersFalseWithoutARequest)
{
    LogCapture log;
    EXPECT_FALSE(autoLogin()); // no session at all
    // With no session, the opening line is the only log entry.
    EXPECT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries().first().message.endsWith(u"-- Inicializando login Automático"_s));

    // A session whose user has no e-mail, and one whose password is not stored.
    await(SessaoUsuario{Usuario{1, {}, {}, u"Ana"_s}, {}}.save());
    EXPECT_FALSE(autoLogin());
    await(SessaoUsuario{Usuario{1, {}, u"ana@exemplo.com"_s, u"Ana"_s}, {}}.save());
    EXPECT_FALSE(autoLogin());
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_EQ(log.count(u"app.exceptions"_s), 0);
    for (const LogCapture::Entry& e : log.entries())
        EXPECT_TRUE(e.type == QtDebugMsg || e.type == QtInfoMsg) << e.message.toStdString();
}

TEST_F(AuthRepositoryTest, UnreachableOrSlowServiceIsAnOrdinaryFalse)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());

    // Receive limit 200 ms against the Silent service, so both calls end on a receive time-out.
    ScopedApiTimeouts timeouts({1s, 1s, 200ms});
    service.setBehaviour(StandInService::Behaviour::Silent);
    LogCapture log;
    EXPECT_FALSE(autoLogin());
    // The log line is matched only by its prefix; the direct sign-in gets the full receive
    // message.
    EXPECT_EQ(log.count(u"app"_s, u"-- Falha no login automático: A resposta demorou muito"_s), 1);
    EXPECT_EQ(login(u"ana@exemplo.com"_s), u"A resposta demorou muito para ser recebida. Tente novamente mais tarde."_s);
}

TEST_F(AuthRepositoryTest, ReplyShapesOfTheSignIn)
{
    struct Case {
        const char* name;
        QByteArray reply;
        bool accepted;
        std::optional<qint64> id;
    };
    // A numeric id, or a text id of only digits, gives the id. Letters or a fraction give no id,
    // but sign-in still succeeds. A null user is accepted. A user given as text, or a reply that
    // is a list, is rejected with the general message.
    const QList<Case> cases{
        {"id as digits text", R"({"usuario":{"id":"12","email":"ana@exemplo.com"},"token":"t"})", true, 12},
        {"id as number", R"({"usuario":{"id":7,"email":"ana@exemplo.com"},"token":"t"})", true, 7},
        {"id with letters", R"({"usuario":{"id":"7a","email":"ana@exemplo.com"},"token":"t"})", true, std::nullopt},
        {"id with fraction", R"({"usuario":{"id":7.5,"email":"ana@exemplo.com"},"token":"t"})", true, std::nullopt},
        {"usuario null", R"({"usuario":null,"token":"t"})", true, std::nullopt},
        {"usuario a text", R"({"usuario":"ana","token":"t"})", false, std::nullopt},
        {"reply a list", R"([1,2])", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both stores are cleared for each case so a rejected case can be checked against empty
        // state.
        platform.preferences.clear();
        store->entries.clear();
        service.scriptReply("/login", {200, c.reply});
        LogCapture log;
        const auto error = login(u"ana@exemplo.com"_s);
        if (!c.accepted) {
            EXPECT_EQ(error, u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s) << c.name;
            EXPECT_TRUE(platform.preferences.isEmpty()) << c.name;
            EXPECT_TRUE(store->entries.isEmpty()) << c.name;
            continue;
        }
        ASSERT_FALSE(error.has_value()) << c.name;
        const auto sessao = read();
        ASSERT_TRUE(sessao.has_value()) << c.name;
        // With no user the comparison is against nullopt.
        EXPECT_EQ(sessao->usuario ? sessao->usuario->id : std::nullopt, c.id) << c.name;
        EXPECT_EQ(sessao->token, u"t"_s) << c.name;
    }
}

TEST_F(AuthRepositoryTest, SignInReplyWithoutTokenStillSignsInAgainLater)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    service.scriptReply("/login", {200, R"({"usuario":{"id":1,"email":"ana@exemplo.com","nome":"Ana"}})"});
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    // A reply without a token stores a session without one and writes no "#token" entry.
    EXPECT_FALSE(read()->token.has_value());
    EXPECT_FALSE(store->entries.contains(u"#token"_s));

    service.reset();
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    // The password is placed in the store directly, so automatic sign-in has credentials to send.
    store->entries.insert(u"ana@exemplo.com"_s, kSenha);
    EXPECT_TRUE(autoLogin());
    // The token from the second sign-in is now the session's token.
    EXPECT_EQ(read()->token, service.issuedTokens().last());
}

TEST_F(AuthRepositoryTest, SignInReplyWithoutUserLeavesNothingToSignInAgainWith)
{
    service.scriptReply("/login", {200, R"({"usuario":null,"token":"t"})"});
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    EXPECT_FALSE(read()->usuario.has_value());
    // Without a user there is no e-mail to sign in with, so automatic sign-in answers false.
    EXPECT_FALSE(autoLogin());
}

TEST_F(AuthRepositoryTest, RegistrationReplyThatIsNotAnObjectIsAnError)
{
    // 201 counts as success, but a text body is not an object, so registration reports an error
    // and logs it under app.exceptions.
    service.scriptReply("/register", {201, "criado", "text/plain"});
    LogCapture log;
    const auto error = await(AuthRepository().registrarUsuario(u"ana@exemplo.com"_s, u"Ana"_s, kSenha));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(u"Erro ao registrar usuário: "_s)) << error->toStdString();
    EXPECT_EQ(log.count(u"app.exceptions"_s, u"Ocorreu um erro ao registrar usuário:"_s), 1);
    EXPECT_FALSE(platform.preferences.contains(u"SESSAO_USUARIO"_s));

    // A usuario member that is a list is refused the same way.
    service.scriptReply("/register", {201, R"({"usuario":[1]})"});
    EXPECT_TRUE(await(AuthRepository().registrarUsuario(u"ana@exemplo.com"_s, u"Ana"_s, kSenha))
                    ->startsWith(u"Erro ao registrar usuário: "_s));
}

TEST_F(AuthRepositoryTest, PasswordRecovery)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    // nullopt means success; an unknown e-mail gives the service message, and a 500 gives the
    // fixed text.
    EXPECT_FALSE(await(AuthRepository().recuperarSenha(u"ana@exemplo.com"_s)).has_value());
    EXPECT_EQ(await(AuthRepository().recuperarSenha(u"bia@exemplo.com"_s)), u"Erro: E-mail não cadastrado."_s);
    service.scriptReply("/forgot", {500, "{}"});
    EXPECT_EQ(await(AuthRepository().recuperarSenha(u"ana@exemplo.com"_s)),
              u"Erro interno no servidor (500). Tente novamente mais tarde."_s);
}

TEST_F(AuthRepositoryTest, LogoutRemovesTheSessionAndEveryStoredCredential)
{
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    service.addUser(u"Bia"_s, u"bia@exemplo.com"_s, u"outra"_s);
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    ASSERT_FALSE(login(u"bia@exemplo.com"_s, u"outra"_s).has_value());
    // Signing in as the second user left the first user's password in the store.
    EXPECT_EQ(store->entries.value(u"ana@exemplo.com"_s), kSenha);

    await(SessaoUsuario::logout());
    EXPECT_FALSE(platform.preferences.contains(u"SESSAO_USUARIO"_s));
    // Logout empties the whole credential store, every user's password included, and not only the
    // current user's entries.
    EXPECT_TRUE(store->entries.isEmpty()) << store->entries.keys().join(u", "_s).toStdString();
    EXPECT_FALSE(read().has_value());
    EXPECT_FALSE(await(SessaoUsuario::readSenha(u"ana@exemplo.com"_s)).has_value());
}

TEST_F(AuthRepositoryTest, SessionOfAnEarlierVersionMovesItsSecretsOutOfThePreferences)
{
    // A session from an earlier format keeps the password inside the user and the token in the
    // JSON.
    platform.preferences.insert(
        u"SESSAO_USUARIO"_s,
        uR"({"usuario":{"id":3,"uuid":"u-3","email":"ana@exemplo.com","nome":"Ana","senha":"antiga"},"token":"tok-antigo"})"_s);
    const auto sessao = read();
    ASSERT_TRUE(sessao.has_value());
    // Reading it returns the token and rewrites the preferences without senha or token, moving the
    // password under its e-mail and the token under "#token" in the store.
    EXPECT_EQ(sessao->token, u"tok-antigo"_s);
    EXPECT_EQ(sessao->usuario->id, 3);

    const QString preferences = platform.preferences.value(u"SESSAO_USUARIO"_s);
    EXPECT_FALSE(preferences.contains(u"antiga"_s));
    EXPECT_FALSE(preferences.contains(u"senha"_s));
    EXPECT_FALSE(preferences.contains(u"tok-antigo"_s));
    EXPECT_EQ(store->entries.value(u"ana@exemplo.com"_s), u"antiga"_s);
    EXPECT_EQ(store->entries.value(u"#token"_s), u"tok-antigo"_s);
    // A second read, from the new places, gives the same session.
    EXPECT_EQ(read(), sessao); // read again, now from the new places
}

TEST_F(AuthRepositoryTest, DamagedSessionCountsAsNone)
{
    // A user given as text, and text that is not JSON, both read as no session and are left in the
    // preferences unchanged.
    for (const QString& text : {uR"({"usuario":"ana","token":null})"_s, u"não é json"_s}) {
        platform.preferences.insert(u"SESSAO_USUARIO"_s, text);
        EXPECT_FALSE(read().has_value());
        EXPECT_FALSE(autoLogin());
        EXPECT_EQ(platform.preferences.value(u"SESSAO_USUARIO"_s), text); // left as it was
    }
}

TEST_F(AuthRepositoryTest, WithoutACredentialStoreSignInStillWorksAndNothingIsKeptInTheClear)
{
    // With a store that fails, sign-in still succeeds but only the user reaches the preferences,
    // and a warning is logged at least once.
    store->mode = FakeCredentialStore::Mode::Failing;
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);
    LogCapture log;
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    const QString preferences = platform.preferences.value(u"SESSAO_USUARIO"_s);
    EXPECT_TRUE(preferences.contains(u"ana@exemplo.com"_s));
    EXPECT_FALSE(preferences.contains(kSenha));
    EXPECT_FALSE(preferences.contains(service.issuedTokens().first()));
    EXPECT_GE(log.count(u"app"_s, u"Armazenamento seguro de credenciais indisponível"_s), 1);
    EXPECT_FALSE(log.contains(kSenha));

    // The next start cannot sign in again: the login page will open.
    EXPECT_FALSE(autoLogin());
    EXPECT_FALSE(await(SessaoUsuario::readSenha(u"ana@exemplo.com"_s)).has_value());
    Api api;
    EXPECT_EQ(await(api.getHeaders()).last().second, u"Bearer "_s);
    await(SessaoUsuario::logout());
    EXPECT_FALSE(platform.preferences.contains(u"SESSAO_USUARIO"_s));
}

TEST_F(AuthRepositoryTest, ACredentialStoreThatNeverAnswersCostsOneTimeOut)
{
    auto hanging = std::make_shared<FakeCredentialStore>();
    hanging->mode = FakeCredentialStore::Mode::Hanging;
    // One time-out is told apart from several, scaled with the build's waits (support/waits.h).
    const std::chrono::milliseconds timeout = 300ms * TestWaits::scale();
    // The hanging store is wrapped with a time-out and installed in place of the fixture's store;
    // the last line puts that store back.
    CredentialStore::install(std::make_shared<TimedCredentialStore>(hanging, timeout));
    service.addUser(u"Ana"_s, u"ana@exemplo.com"_s, kSenha);

    QElapsedTimer clock;
    clock.start();
    ASSERT_FALSE(login(u"ana@exemplo.com"_s).has_value());
    EXPECT_FALSE(autoLogin());
    // Well under ten time-outs for sign-in plus automatic sign-in shows that only one call waited.
    EXPECT_LT(clock.elapsed(), (timeout * 10).count());
    EXPECT_EQ(hanging->hungCalls(), 1); // later calls failed at once, without asking again

    // Once the store answers, it is used again.
    hanging->release();
    // After release, pending calls are given time to finish, so the store answers again and saving
    // and reading a password work.
    pumpEvents(20);
    await(SessaoUsuario::saveSenha(u"ana@exemplo.com"_s, kSenha));
    EXPECT_EQ(await(SessaoUsuario::readSenha(u"ana@exemplo.com"_s)), kSenha);
    CredentialStore::install(store);
}
