#pragma once

namespace engine {
class PluginRegistrar;
}

// Prints a PDF file through the system's print dialog (channel glebora/printing).
class PrintingPlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
