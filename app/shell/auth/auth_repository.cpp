/*
 * Sends account requests through Api and turns each reply into a user message or nothing.
 * validarLogin() parses the login reply into a SessaoUsuario before storing anything, then saves
 * the session and the password; autoLogin() reads both back and repeats validarLogin(), so a
 * successful automatic login rewrites them. registrarUsuario() stores a session with a null token,
 * and recuperarSenha() only forwards the service's error.
 */
#include "shell/auth/auth_repository.h"

#include "common/api.h"
#include "common/app_error.h"
#include "common/app_exception_logger.h"
#include "common/endpoints.h"
#include "common/logging.h"
#include "shell/auth/sessao_usuario.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLocks = u"🔐🔐🔐🔐🔐🔐🔐"_s;

// A successful reply whose body the application cannot use.
const QString kUnusableReply = u"Ocorreu um erro inesperado. Tente novamente mais tarde."_s;

} // namespace

QCoro::Task<std::optional<QString>> AuthRepository::validarLogin(QString email, QString senha)
{
    QVariantMap body;
    body.insert(u"email"_s, email);
    body.insert(u"senha"_s, senha);
    Api api;
    const ApiResult result = co_await api.post(Endpoints::login(), body);
    // Transport or service errors pass through as the Api's text; the reply body is not examined
    // then.
    if (result.error)
        co_return result.error;

    // Nothing is stored unless the whole reply can be read.
    SessaoUsuario sessao;
    try {
        // Only a JSON object is accepted; any other value, or a throw from fromMap(), becomes the
        // generic message and nothing is saved.
        if (result.data.metaType().id() != QMetaType::QVariantMap)
            throw AppError(u"a resposta do login não é um objeto JSON"_s);
        sessao = SessaoUsuario::fromMap(result.data.toMap());
    } catch (...) {
        AppExceptionLogger::logError(std::current_exception(), u"AuthRepository:validarLogin"_s);
        co_return kUnusableReply;
    }
    // Outside the try: a failure while saving reaches the awaiting caller rather than becoming a
    // message.
    co_await sessao.save();
    co_await SessaoUsuario::saveSenha(email, senha);
    co_return std::nullopt;
}

QCoro::Task<bool> AuthRepository::autoLogin()
{
    qCInfo(lcApp).noquote() << kLocks + u"\n-- Inicializando login Automático"_s;
    const std::optional<SessaoUsuario> sessao = co_await SessaoUsuario::read();
    if (!sessao || !sessao->usuario || !sessao->usuario->email)
        co_return false;
    const QString email = *sessao->usuario->email;
    // The password is looked up by the session's e-mail.
    const std::optional<QString> senha = co_await SessaoUsuario::readSenha(email);
    if (!senha)
        co_return false;

    const std::optional<QString> error = co_await validarLogin(email, *senha);
    if (!error)
        qCInfo(lcApp).noquote() << u"-- Login automático realizado com sucesso"_s;
    else
        qCInfo(lcApp).noquote() << u"-- Falha no login automático: "_s + *error;
    qCInfo(lcApp).noquote() << u"\n"_s + kLocks;
    co_return !error.has_value();
}

QCoro::Task<std::optional<QString>> AuthRepository::registrarUsuario(QString email, QString nome, QString senha)
{
    try {
        QVariantMap body;
        body.insert(u"nome"_s, nome);
        body.insert(u"email"_s, email);
        body.insert(u"senha"_s, senha);
        Api api;
        const ApiResult result = co_await api.post(Endpoints::registerUser(), body);
        if (result.error)
            co_return result.error;

        if (result.data.metaType().id() != QMetaType::QVariantMap)
            throw AppError(u"a resposta do registro não é um objeto JSON"_s);
        QVariantMap form;
        // Only the reply's usuario entry is kept, with token forced to a null value.
        form.insert(u"usuario"_s, result.data.toMap().value(u"usuario"_s));
        form.insert(u"token"_s, QVariant::fromValue(nullptr));
        const SessaoUsuario sessao = SessaoUsuario::fromMap(form);
        co_await sessao.save();
        co_return std::nullopt;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        AppExceptionLogger::logError(error, u"Ocorreu um erro ao registrar usuário:"_s);
        co_return u"Erro ao registrar usuário: "_s + describeException(error);
    }
}

QCoro::Task<std::optional<QString>> AuthRepository::recuperarSenha(QString email)
{
    try {
        QVariantMap body;
        body.insert(u"email"_s, email);
        Api api;
        const ApiResult result = co_await api.post(Endpoints::forgot(), body);
        // Success is the absence of an error; the reply body is ignored.
        co_return result.error;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        AppExceptionLogger::logError(error, u"Ocorreu um erro ao recuperar senha: "_s);
        co_return u"Ocorreu um erro ao recuperar senha: "_s + describeException(error);
    }
}
