/*
 * Loads the extras library from beside the executable through a function-static initializer, then
 * keeps the instance from its entry point, or null on failure.
 */
#include "runner_extras.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

RunnerExtras* RunnerExtras::instance()
{
    // The initializer runs once even when it fails, so a missing library is logged once and never
    // retried.
    static RunnerExtras* const extras = [] () -> RunnerExtras* {
        // Never unloaded: a handler of it may still answer a call later.
        QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kRunnerExtrasLibraryName)));
        const auto entry = reinterpret_cast<GleboraRunnerExtrasEntryPoint>(library.resolve(kRunnerExtrasEntryPoint));
        if (!entry) {
            qWarning("The location and printing library could not be loaded: %s", qPrintable(library.errorString()));
            return nullptr;
        }
        return entry();
    }();
    return extras;
}
