#include "kit/app_extras.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

struct Loader {
    QString file; // empty: the library beside the module that holds this code
    bool tried = false;
    AppExtras* extras = nullptr;
};

Loader& loader()
{
    static Loader instance;
    return instance;
}

// Beside libApp.so wherever it was loaded from (GLEBORA_APP_LIBRARY may point
// anywhere), or beside the program that links this code itself (tests).
QString besideThisModule()
{
    Dl_info info{};
    QString module;
    if (dladdr(reinterpret_cast<const void*>(&besideThisModule), &info) != 0 && info.dli_fname)
        module = QString::fromLocal8Bit(info.dli_fname);
    const QString folder = QFileInfo(module).isAbsolute() ? QFileInfo(module).absolutePath()
                                                          : QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(QString::fromLatin1(kAppExtrasLibraryName));
}

} // namespace

AppExtras* AppExtras::instance()
{
    Loader& state = loader();
    if (state.tried)
        return state.extras;
    state.tried = true;
    // Never unloaded: widgets made by the library may outlive whoever asked for them.
    QLibrary library(state.file.isEmpty() ? besideThisModule() : state.file);
    const auto entry = reinterpret_cast<GleboraAppExtrasEntryPoint>(library.resolve(kAppExtrasEntryPoint));
    if (!entry) {
        qCWarning(lcExceptions).noquote() << "The charts and PDF viewer library could not be loaded:"
                                          << library.errorString();
        return nullptr;
    }
    state.extras = entry();
    return state.extras;
}

void AppExtras::useLibrary(const QString& file)
{
    Loader& state = loader();
    state.file = file;
    state.tried = false;
    state.extras = nullptr;
}
