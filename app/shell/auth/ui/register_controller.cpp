#include "shell/auth/ui/register_controller.h"

#include "common/ui/nav.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"
#include "shell/auth/auth_repository.h"
#include "shell/auth/ui/account_form.h"
#include "shell/ui/splash_page.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotimer.h>

RegisterController::RegisterController(QObject* parent) : QObject(parent) {}

void RegisterController::setLoading(bool loading)
{
    m_loading = loading;
    emit changed();
}

QCoro::Task<> RegisterController::registerEmailSenha(QWidget* context)
{
    QPointer<RegisterController> self(this);
    QPointer<QWidget> page(context);
    const QString nomeTyped = nome;
    const QString emailTyped = email;
    const QString senhaTyped = senha;
    if (nomeTyped.isEmpty()) {
        SnackBarApp::show(context, t().registerErroNomeNaoInformado(), Status::error, 5);
        co_return;
    }
    if (emailTyped.isEmpty()) {
        SnackBarApp::show(context, t().registerErroEmailNaoInformado(), Status::error, 5);
        co_return;
    }
    if (!AccountForm::emailValido(emailTyped)) {
        SnackBarApp::show(context, t().registerErroEmailInvalido(), Status::error, 5);
        co_return;
    }
    if (senhaTyped.isEmpty()) {
        SnackBarApp::show(context, t().registerErroSenhaNaoInformada(), Status::error, 5);
        co_return;
    }
    setLoading(true);
    co_await QCoro::sleepFor(AccountForm::pause());
    if (!self)
        co_return;
    AuthRepository repository;
    const std::optional<QString> error = co_await repository.registrarUsuario(emailTyped, nomeTyped, senhaTyped);
    if (!self || !page)
        co_return;
    setLoading(false);
    if (!error) {
        SnackBarApp::show(page, t().registerSucessoUsuarioRegistrado(), Status::success, 5);
        Nav::pushRemoveAll(page, new SplashPage);
        co_return;
    }
    SnackBarApp::show(page, *error, Status::error, 5);
}

ForgotController::ForgotController(QObject* parent) : QObject(parent) {}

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
    QPointer<ForgotController> self(this);
    QPointer<QWidget> page(context);
    const QString emailTyped = email;
    if (emailTyped.isEmpty()) {
        SnackBarApp::show(context, t().registerErroEmailNaoInformado(), Status::error, 5);
        co_return;
    }
    if (!AccountForm::emailValido(emailTyped)) {
        SnackBarApp::show(context, t().registerErroEmailInvalido(), Status::error, 5);
        co_return;
    }
    setLoading(true);
    co_await QCoro::sleepFor(AccountForm::pause());
    if (!self)
        co_return;
    AuthRepository repository;
    const std::optional<QString> error = co_await repository.recuperarSenha(emailTyped);
    if (!self || !page)
        co_return;
    if (!error) {
        setLoading(false);
        SnackBarApp::show(page, t().forgotSucessoLinkEnviado(), Status::success, 5);
        Nav::pop(page);
        co_return;
    }
    SnackBarApp::show(page, *error, Status::error, 5);
    setLoading(false);
}
