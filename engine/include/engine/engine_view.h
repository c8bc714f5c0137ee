#pragma once

#include "engine/engine_export.h"
#include "engine/plugin_registry.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QLibrary;
class QVBoxLayout;

namespace engine {

class Messenger;

// The view a window installs as its content. Creating it starts the engine:
// App is loaded from the executable's folder and its entry point runs on the
// next turn of the event loop, so a host registers its plug-ins first.
class ENGINE_EXPORT EngineView : public QWidget, public PluginRegistry {
    Q_OBJECT
public:
    explicit EngineView(QWidget* parent = nullptr);
    ~EngineView() override;

    PluginRegistrar* registrarForPlugin(const QString& key) override;
    Messenger* messenger() const { return m_messenger; }
    // Empty while App loads or when it could not be loaded.
    QString loadError() const { return m_loadError; }

    // Puts the application's root widget into the view (replacing the previous one).
    void setRootWidget(QWidget* root);

private:
    void startApp();

    Messenger* m_messenger;
    QVBoxLayout* m_layout;
    QWidget* m_root = nullptr;
    std::unique_ptr<QLibrary> m_app;
    QHash<QString, std::shared_ptr<PluginRegistrar>> m_registrars;
    QString m_loadError;
};

} // namespace engine
