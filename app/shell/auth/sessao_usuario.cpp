#include "shell/auth/sessao_usuario.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "common/storage.h"
#include "shell/auth/credential_store.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Credential-store accounts of the application besides the e-mails: neither
// can be an e-mail (no "@").
const QString kTokenAccount = u"#token"_s;
const QString kAccountsAccount = u"#contas"_s; // JSON list of the e-mails that hold a password

void logStoreFailure(const char* what)
{
    qCWarning(lcApp).noquote() << u"Armazenamento seguro de credenciais indisponível ("_s + QString::fromLatin1(what) +
                                      u"): "_s + describeException(std::current_exception());
}

QCoro::Task<std::optional<QString>> readToken()
{
    try {
        co_return co_await CredentialStore::current()->read(kTokenAccount);
    } catch (...) {
        logStoreFailure("token");
        co_return std::nullopt;
    }
}

QCoro::Task<> keepToken(std::optional<QString> token)
{
    try {
        auto store = CredentialStore::current();
        if (token && !token->isEmpty())
            co_await store->write(kTokenAccount, *token);
        else
            co_await store->remove(kTokenAccount);
    } catch (...) {
        logStoreFailure("token");
    }
}

QCoro::Task<QStringList> readAccounts(std::shared_ptr<CredentialStore> store)
{
    const std::optional<QString> text = co_await store->read(kAccountsAccount);
    QStringList accounts;
    if (text) {
        for (const QJsonValue& value : QJsonDocument::fromJson(text->toUtf8()).array())
            if (value.isString())
                accounts << value.toString();
    }
    co_return accounts;
}

QVariantMap storedForm(const SessaoUsuario& sessao)
{
    // The shape stays {"usuario", "token"}; the token itself is not kept here.
    QVariantMap map = sessao.toMap();
    map.insert(u"token"_s, QVariant::fromValue(nullptr));
    return map;
}

} // namespace

SessaoUsuario SessaoUsuario::fromMap(const QVariantMap& map)
{
    SessaoUsuario sessao;
    const QVariant usuario = map.value(u"usuario"_s);
    if (usuario.isValid() && !usuario.isNull()) {
        if (usuario.metaType().id() != QMetaType::QVariantMap)
            throw AppError(u"\"usuario\" não é um objeto JSON"_s);
        sessao.usuario = Usuario::fromMap(usuario.toMap());
    }
    sessao.token = textMember(map, u"token"_s);
    return sessao;
}

QVariantMap SessaoUsuario::toMap() const
{
    QVariantMap map;
    map.insert(u"usuario"_s, usuario ? QVariant(usuario->toMap()) : QVariant::fromValue(nullptr));
    map.insert(u"token"_s, token ? QVariant(*token) : QVariant::fromValue(nullptr));
    return map;
}

QCoro::Task<> SessaoUsuario::save() const
{
    const SessaoUsuario copy = *this; // the caller's object may be gone when this resumes
    Storage storage;
    co_await storage.writeMap(StorageKey::SESSAO_USUARIO, storedForm(copy));
    co_await keepToken(copy.token);
}

QCoro::Task<QString> SessaoUsuario::bearerToken()
{
    const std::optional<SessaoUsuario> sessao = co_await read();
    co_return sessao && sessao->token ? *sessao->token : QString();
}

QCoro::Task<std::optional<SessaoUsuario>> SessaoUsuario::read()
{
    Storage storage;
    const std::optional<QVariantMap> stored = co_await storage.readMap(StorageKey::SESSAO_USUARIO);
    if (!stored)
        co_return std::nullopt;

    SessaoUsuario sessao;
    try {
        sessao = fromMap(*stored);
    } catch (...) {
        // A damaged entry counts as no session; it is left as it is.
        qCWarning(lcApp).noquote() << u"Sessão armazenada ilegível: "_s + describeException(std::current_exception());
        co_return std::nullopt;
    }

    // An earlier form kept the password inside "usuario", and the token beside
    // it, in the clear: both move to the credential store and leave the preferences.
    bool rewrite = false;
    const QVariant senha = stored->value(u"usuario"_s).toMap().value(u"senha"_s);
    if (senha.metaType().id() == QMetaType::QString) {
        if (sessao.usuario && sessao.usuario->email)
            co_await saveSenha(*sessao.usuario->email, senha.toString());
        rewrite = true;
    }
    if (sessao.token) {
        rewrite = true; // kept in the clear by an earlier version: save() moves it
    } else {
        sessao.token = co_await readToken();
    }
    if (rewrite)
        co_await sessao.save();
    co_return sessao;
}

QCoro::Task<> SessaoUsuario::logout()
{
    // The preference first: the splash page that opens right after finds no session.
    Storage storage;
    co_await storage.remove(StorageKey::SESSAO_USUARIO);
    try {
        auto store = CredentialStore::current();
        QStringList accounts;
        try {
            accounts = co_await readAccounts(store);
        } catch (...) {
            logStoreFailure("logout");
        }
        for (const QString& account : accounts)
            co_await store->remove(account);
        co_await store->remove(kTokenAccount);
        co_await store->remove(kAccountsAccount);
    } catch (...) {
        logStoreFailure("logout");
    }
}

QCoro::Task<> SessaoUsuario::saveSenha(QString email, QString senha)
{
    if (email.isEmpty())
        co_return;
    try {
        auto store = CredentialStore::current();
        // The list of e-mails first, so logout can find every entry it must remove.
        QStringList accounts = co_await readAccounts(store);
        if (!accounts.contains(email)) {
            accounts << email;
            const QString list = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(accounts)).toJson(QJsonDocument::Compact));
            co_await store->write(kAccountsAccount, list);
        }
        co_await store->write(email, senha);
    } catch (...) {
        logStoreFailure("senha");
    }
}

QCoro::Task<std::optional<QString>> SessaoUsuario::readSenha(QString email)
{
    if (email.isEmpty())
        co_return std::nullopt;
    try {
        co_return co_await CredentialStore::current()->read(email);
    } catch (...) {
        logStoreFailure("senha");
        co_return std::nullopt;
    }
}
