#include "shell/ui/app_controller.h"

#include "shell/acesso_repository.h"

AppController& AppController::singleton()
{
    static AppController controller;
    return controller;
}

AppController& appController() { return AppController::singleton(); }

void AppController::initPlatformState()
{
    AcessoRepository repository(QStringLiteral("acesso_app"));
    repository.registrarAcesso();
}
