/*
 * Holds the login screen's e-mail, password and busy flag, and runs the screen's actions. Each
 * setter stores a value, marks the form as touched and emits changed; the page answers that signal
 * by redrawing. initController fills the fields from the stored session, but only while touched is
 * still false. loginEmailSenha copies both fields, checks them through an Operation whose busy
 * callback is setLoading, sends the login through AccountForm::send and opens the home page. The
 * other two actions push the registration page or the recovery page.
 */
#include "shell/auth/ui/login_controller.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "shell/auth/auth_repository.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/auth/ui/account_form.h"
#include "shell/auth/ui/forgot_page.h"
#include "shell/auth/ui/register_page.h"
#include "shell/ui/home_page.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

LoginController::LoginController(QObject* parent) : QObject(parent) {}

void LoginController::setEmail(const QString& email)
{
    // The comparison is made in lower case. When the page writes "a" back after "A" was typed, the
    // second call finds no change and emits nothing, which ends the round trip.
    const QString lower = email.toLower();
    if (lower == m_email)
        return;
    m_email = lower;
    m_touched = true;
    emit changed();
}

void LoginController::setSenha(const QString& senha)
{
    if (senha == m_senha)
        return;
    m_senha = senha;
    m_touched = true;
    emit changed();
}

void LoginController::setLoading(bool loading)
{
    // Emits changed even when the flag keeps its value.
    m_loading = loading;
    emit changed();
}

QCoro::Task<> LoginController::initController()
{
    // The controller can be destroyed while a store is awaited. The guard is checked after each
    // co_await, before any member is touched.
    QPointer<LoginController> self(this);
    const std::optional<SessaoUsuario> sessao = co_await SessaoUsuario::read();
    if (!self)
        co_return;
    const QString email = sessao && sessao->usuario && sessao->usuario->email ? *sessao->usuario->email : QString();
    QString senha;
    // With no stored e-mail, the credential store is not asked and the password stays empty.
    if (!email.isEmpty()) {
        const std::optional<QString> stored = co_await SessaoUsuario::readSenha(email);
        if (!self)
            co_return;
        senha = stored.value_or(QString());
    }
    // The page is in use while the stores answer: what was typed meanwhile stays.
    if (m_touched)
        co_return;
    // These are written directly, not through the setters, so touched stays false. That lets the
    // page tell a fill from typing.
    m_email = email;
    m_senha = senha;
    emit changed();
}

QCoro::Task<> LoginController::loginEmailSenha(QWidget* context)
{
    Operation op(this, context, [this](bool on) { setLoading(on); });
    // Both fields are copied before any await, so typing during the request does not change what
    // is sent.
    const QString email = m_email;
    const QString senha = m_senha;
    if (!op.check({{!email.isEmpty(), t().loginEmailNaoInformado()},
                   {AccountForm::emailValido(email), t().loginEmailInvalido()},
                   {!senha.isEmpty(), t().registerErroSenhaNaoInformada()}}))
        co_return;
    const AccountForm::Request request = [email, senha](AuthRepository& repository) {
        return repository.validarLogin(email, senha);
    };
    // On false nothing more happens here.
    const bool sent = co_await AccountForm::send(op, request);
    if (!sent)
        co_return;
    // The busy flag is cleared before the push, because the push is not awaited.
    op.setBusy(false);
    // The login page stays below; nothing waits for the home page to close.
    Async::start(Nav::push(op.page(), new HomePage));
}

QCoro::Task<> LoginController::registerUser(QWidget* context)
{
    co_await Nav::push(context, new RegisterPage);
}

void LoginController::recuperarSenha(QWidget* context)
{
    // Passes the e-mail as the controller stores it, which is already in lower case.
    Async::start(Nav::push(context, new ForgotPage(m_email)));
}
