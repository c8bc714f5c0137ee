#pragma once

#include "engine/engine_export.h"

#include <QString>

class QWidget;

namespace engine {

class Messenger;

// What a plug-in's native side receives when it registers.
class ENGINE_EXPORT PluginRegistrar {
public:
    PluginRegistrar(QString key, Messenger* messenger, QWidget* view);
    const QString& key() const { return m_key; }
    Messenger* messenger() const { return m_messenger; }
    // The engine's view; its window() is the application's main window.
    QWidget* view() const { return m_view; }

private:
    QString m_key;
    Messenger* m_messenger;
    QWidget* m_view;
};

class ENGINE_EXPORT PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual PluginRegistrar* registrarForPlugin(const QString& key) = 0;
};

} // namespace engine
