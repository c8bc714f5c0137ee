#pragma once

#include <engine/method_channel.h>
#include <engine/plugin_registry.h>

#include <QString>

// Installs a handler on the named channel of a registrar.
inline void installHandler(engine::PluginRegistrar* registrar, const char* channel, engine::MethodCallHandler handler)
{
    engine::MethodChannel(QString::fromLatin1(channel), registrar->messenger()).setMethodCallHandler(std::move(handler));
}

// Creates a folder (and its parents) readable only by its owner.
bool makePrivateFolder(const QString& path);

// [{label, extensions: [...]}, ...] -> "Label (*.a *.b);;...": the filters of a
// file panel. The extension "*" stands for every file.
QString panelFilter(const QVariant& groups);
