#include "main_window.h"

#include "register_generated_plugins.h"

#include <engine/engine_view.h>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setGeometry(kInitialFrame);
    // Creating the view starts the engine, which loads App on the next turn of
    // the event loop, after the plug-ins below are registered.
    m_view = new engine::EngineView;
    const QRect frame = geometry();
    setCentralWidget(m_view);
    setGeometry(frame);
    RegisterGeneratedPlugins(m_view);
}
