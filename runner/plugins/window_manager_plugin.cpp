/*
 * Sets the title, minimum size and position and size of the top-level window that holds the
 * engine's view. The view is captured as a QPointer, so a call that comes after the widget is
 * destroyed gets a "no-window" error instead of touching it.
 */
#include "window_manager_plugin.h"

#include "channel_names.h"
#include "plugin_support.h"

#include <QPointer>
#include <QWidget>

void WindowManagerPlugin::registerWithRegistrar(engine::PluginRegistrar* registrar)
{
    QPointer<QWidget> view = registrar->view();
    installHandler(registrar, channels::kWindowManager, [view](const engine::MethodCall& call, engine::MethodResult result) {
        if (!view)
            return result.error(QStringLiteral("no-window"), QStringLiteral("The window is gone."));
        // window() is the view's top-level ancestor, so every change applies to the whole frame,
        // not to the view alone.
        QWidget* window = view->window();
        // A missing or non-numeric argument converts to 0, so a setFrame without "top" puts the
        // window at the screen's top edge.
        const auto arg = [&call](const char* name) { return call.argument(QString::fromLatin1(name)).toInt(); };
        if (call.method == QLatin1String("setTitle")) {
            window->setWindowTitle(call.argument(QStringLiteral("title")).toString());
        } else if (call.method == QLatin1String("setMinimumSize")) {
            window->setMinimumSize(arg("width"), arg("height"));
        } else if (call.method == QLatin1String("setFrame")) {
            // Left and top are the outer frame's distance from the screen's edges.
            window->move(arg("left"), arg("top"));
            // Position and size are applied as two separate steps, position first.
            window->resize(arg("width"), arg("height"));
        } else {
            return result.notImplemented();
        }
        result.success();
    });
}
