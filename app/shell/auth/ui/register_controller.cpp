/*
 * Runs the registration and recovery actions, which both follow the same order. An Operation ties
 * the busy flag to setLoading; then the typed values are copied, checked with their messages and
 * sent through AccountForm::send. Only on success is busy cleared, a success message shown and the
 * stack changed. The field members are public and the page writes them without any signal; only
 * setLoading and ForgotController::initController emit changed.
 */
#include "shell/auth/ui/register_controller.h"

#include "common/ui/nav.h"
#include "kit/operation.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "shell/auth/auth_repository.h"
#include "shell/auth/ui/account_form.h"
#include "shell/ui/splash_page.h"

#include <QWidget>

RegisterController::RegisterController(QObject* parent) : QObject(parent) {}

void RegisterController::setLoading(bool loading)
{
    m_loading = loading;
    emit changed();
}

QCoro::Task<> RegisterController::registerEmailSenha(QWidget* context)
{
    Operation op(this, context, [this](bool on) { setLoading(on); });
    // The copies are taken before any await, so edits made during the request do not change what
    // is sent.
    const QString nomeTyped = nome;
    const QString emailTyped = email;
    const QString senhaTyped = senha;
    if (!op.check({{!nomeTyped.isEmpty(), t().registerErroNomeNaoInformado()},
                   {!emailTyped.isEmpty(), t().registerErroEmailNaoInformado()},
                   {AccountForm::emailValido(emailTyped), t().registerErroEmailInvalido()},
                   {!senhaTyped.isEmpty(), t().registerErroSenhaNaoInformada()}}))
        co_return;
    const AccountForm::Request request = [emailTyped, nomeTyped, senhaTyped](AuthRepository& repository) {
        return repository.registrarUsuario(emailTyped, nomeTyped, senhaTyped);
    };
    const bool sent = co_await AccountForm::send(op, request);
    if (!sent)
        co_return;
    op.setBusy(false);
    SnackBarApp::show(op.page(), t().registerSucessoUsuarioRegistrado(), Status::success, Operation::kMessageSeconds);
    // Replaces the whole navigation stack, the login page included, with a new splash page.
    Nav::pushRemoveAll(op.page(), new SplashPage);
}

ForgotController::ForgotController(QObject* parent) : QObject(parent) {}

// Emits changed so that the page copies the e-mail into its field.
void ForgotController::initController(const QString& text)
{
    email = text;
    emit changed();
}

void ForgotController::setLoading(bool loading)
{
    m_loading = loading;
    emit changed();
}

QCoro::Task<> ForgotController::enviarLinkRecuperacao(QWidget* context)
{
    Operation op(this, context, [this](bool on) { setLoading(on); });
    // Copied before the await, so the e-mail sent is the one that was checked.
    const QString emailTyped = email;
    if (!op.check({{!emailTyped.isEmpty(), t().registerErroEmailNaoInformado()},
                   {AccountForm::emailValido(emailTyped), t().registerErroEmailInvalido()}}))
        co_return;
    const AccountForm::Request request = [emailTyped](AuthRepository& repository) {
        return repository.recuperarSenha(emailTyped);
    };
    const bool sent = co_await AccountForm::send(op, request);
    if (!sent)
        co_return;
    op.setBusy(false);
    SnackBarApp::show(op.page(), t().forgotSucessoLinkEnviado(), Status::success, Operation::kMessageSeconds);
    // Closes the recovery page and returns to the page beneath it.
    Nav::pop(op.page());
}
