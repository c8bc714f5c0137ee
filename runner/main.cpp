/*
 * Creates the engine application, sets its identity, shows the main window and runs the event
 * loop.
 */
#include "app_delegate.h"
#include "main_window.h"

#include <engine/engine_application.h>

int main(int argc, char** argv)
{
    engine::EngineApplication application(argc, argv);
    AppDelegate delegate(application);
    MainWindow window;
    window.show();
    return application.exec();
}
