#include "common/api.h"
#include "support/account_fixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Builds the login body with the "email" and "senha" keys that the /login handler is sent.
QVariantMap credentials(const QString& email, const QString& senha)
{
    QVariantMap body;
    body.insert(u"email"_s, email);
    body.insert(u"senha"_s, senha);
    return body;
}

} // namespace

// The stand-in keeps accounts as the maker's service would: hashed, and across restarts.
TEST(StandInServiceTest, AccountsSurviveARestartWithTheirPasswordsHashed)
{
    FakePlatform platform;
    QTemporaryDir dir;
    StandInService::Options options;
    options.dataFile = dir.filePath(u"accounts.json"_s);
    options.pbkdf2Iterations = 1000;
    const QString senha = u"Segredo-Único 1"_s;
    {
        StandInService first(options);
        ASSERT_TRUE(first.listen());
        first.addUser(u"Ana"_s, u"Ana@Exemplo.com"_s, senha);
        EXPECT_FALSE(first.storedForm().contains(senha.toUtf8()));
    }
    QFile file(options.dataFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    EXPECT_FALSE(kept.contains(senha.toUtf8()));
    EXPECT_TRUE(kept.contains("PBKDF2-HMAC-SHA256"));
    // Neither group nor others may read the accounts file.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    StandInService second(options);
    ASSERT_TRUE(second.listen());
    EXPECT_EQ(second.userCount(), 1);
    Api api;
    // E-mails are compared without regard to case.
    const ApiResult ok = await(api.post(second.baseUrl() + u"/login"_s, credentials(u"ana@exemplo.com"_s, senha)));
    ASSERT_FALSE(ok.error.has_value()) << ok.error->toStdString();
    EXPECT_EQ(ok.data.toMap().value(u"usuario"_s).toMap().value(u"email"_s).toString(), u"ana@exemplo.com"_s);
    // The token handed back is the first one the second instance issued, so sign-in works from the
    // reloaded data alone.
    EXPECT_EQ(ok.data.toMap().value(u"token"_s).toString(), second.issuedTokens().first());

    Api again;
    // Only the first letter's case differs from the stored password, and the login is refused. The
    // password is compared exactly, unlike the e-mail.
    EXPECT_EQ(await(again.post(second.baseUrl() + u"/login"_s, credentials(u"ana@exemplo.com"_s, u"segredo-único 1"_s))).error,
              u"Erro: E-mail ou senha inválidos."_s);
}

TEST(StandInServiceTest, AnswersTheVersionQueryAndUnknownAddresses)
{
    FakePlatform platform;
    StandInService service;
    service.setVersao(u"1.0.3+4"_s);
    ASSERT_TRUE(service.listen());
    Api api;
    EXPECT_EQ(await(api.get(service.baseUrl() + u"/versao/consultar?aplicacao=GLEBORA"_s)).data.toMap().value(u"versao"_s),
              u"1.0.3+4"_s);
    Api other;
    EXPECT_EQ(await(other.get(service.baseUrl() + u"/nada"_s)).error, u"Recurso não encontrado (404). Verifique a URL."_s);
}
