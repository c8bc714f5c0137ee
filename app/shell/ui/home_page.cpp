/*
 * Builds the home screen as a new controller and the desktop layout that reads it, filling the
 * page without margins, then starts the controller's work.
 */
#include "shell/ui/home_page.h"

#include "common/async.h"
#include "shell/ui/home_controller.h"
#include "shell/ui/home_desktop.h"

#include <QVBoxLayout>

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homePage"));
    m_controller = new HomeController(this);
    m_desktop = new HomeDesktop(m_controller, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_desktop);
    // Started only after the desktop exists, so the controller's notifications find the layout
    // already built.
    Async::start(m_controller->initController());
}
