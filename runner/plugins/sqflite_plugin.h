#pragma once

namespace engine {
class PluginRegistrar;
}

// Where the application keeps its databases (channel glebora/sqflite).
class SqflitePlugin {
public:
    static void registerWithRegistrar(engine::PluginRegistrar* registrar);
};
