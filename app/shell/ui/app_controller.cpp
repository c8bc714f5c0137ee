/*
 * Keeps the one controller, built on first use, which logs an access row for this start and, on
 * logout, starts the replaceable session-removal task without awaiting it, then makes a new splash
 * page the only page.
 */
#include "shell/ui/app_controller.h"

#include "common/async.h"
#include "common/ui/nav.h"
#include "shell/acesso_repository.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/ui/splash_page.h"

AppController& AppController::singleton()
{
    static AppController controller;
    return controller;
}

AppController::AppController() : m_sessionLogout([] { return SessaoUsuario::logout(); }) {}

AppController& appController() { return AppController::singleton(); }

void AppController::initPlatformState()
{
    AcessoRepository repository(QStringLiteral("acesso_app"));
    repository.registrarAcesso();
}

void AppController::setSessionLogout(SessionLogout sessionLogout) { m_sessionLogout = std::move(sessionLogout); }

void AppController::logout(QWidget* context)
{
    // An empty hook, as setSessionLogout can leave it, skips the removal but still resets the
    // stack.
    if (m_sessionLogout)
        Async::start(m_sessionLogout());
    Nav::pushRemoveAll(context, new SplashPage);
}
