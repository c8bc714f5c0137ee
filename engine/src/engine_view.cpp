/*
 * Hosts the loaded application in a white widget with no margins or spacing. The constructor
 * creates a messenger owned by the view, answers the engine/system channel itself, and queues
 * startApp for a later turn of the event loop. startApp loads the application library and hands
 * its entry point a context that holds the messenger and the view. Plug-ins reach the same
 * messenger through registrars kept per key. The application swaps its top widget through
 * setRootWidget.
 */
#include "engine/engine_view.h"

#include "engine/engine_context.h"
#include "engine/messenger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace engine {

PluginRegistrar::PluginRegistrar(QString key, Messenger* messenger, QWidget* view)
    : m_key(std::move(key)), m_messenger(messenger), m_view(view)
{
}

EngineView::EngineView(QWidget* parent) : QWidget(parent), m_messenger(new Messenger(this))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The engine's own system channel. Orientation has no meaning for a
    // desktop window, so the request completes without doing anything.
    m_messenger->setHandler(QStringLiteral("engine/system"), [](const MethodCall& call, MethodResult result) {
        if (call.method == QLatin1String("setPreferredOrientations"))
            return result.success();
        result.notImplemented();
    });
    // A zero delay still defers startApp until control returns to the event loop, so everything
    // the caller sets up right after construction is already in place.
    QTimer::singleShot(0, this, &EngineView::startApp);
}

EngineView::~EngineView()
{
    // App stays loaded until the process ends: widgets and code of it may still
    // be referenced by queued events while the view goes away.
    if (m_app)
        m_app.release();
}

PluginRegistrar* EngineView::registrarForPlugin(const QString& key)
{
    // operator[] inserts an empty pointer for a new key, so a repeated key gets back the same
    // registrar and each key's registrar is made only once.
    auto& slot = m_registrars[key];
    if (!slot)
        slot = std::make_shared<PluginRegistrar>(key, m_messenger, this);
    return slot.get();
}

void EngineView::setRootWidget(QWidget* root)
{
    if (m_root == root)
        return;
    // deleteLater defers destruction to the event loop, so code still running on the old root's
    // stack finishes before the widget goes away.
    if (m_root) {
        m_layout->removeWidget(m_root);
        m_root->hide();
        m_root->deleteLater();
    }
    m_root = root;
    if (m_root) {
        m_root->setParent(this);
        m_layout->addWidget(m_root);
        m_root->show();
    }
}

void EngineView::startApp()
{
    QString file = qEnvironmentVariable("GLEBORA_APP_LIBRARY");
    if (file.isEmpty())
        file = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kAppLibraryName));
    m_app = std::make_unique<QLibrary>(file);
    auto entry = reinterpret_cast<GleboraAppEntryPoint>(m_app->resolve(kAppEntryPoint));
    // On failure the error text stays in m_loadError, no entry point runs and the view keeps
    // whatever root it had.
    if (!entry) {
        m_loadError = m_app->errorString();
        qCritical("The application library could not be loaded: %s", qPrintable(m_loadError));
        return;
    }
    GleboraEngineContext context{m_messenger, this};
    entry(&context);
}

} // namespace engine
