/*
 * Asks the platform channel for its temporary and documents folders and derives the application's
 * own folders from them, throwing AppError when a folder cannot be had.
 */
#include "common/app_folders.h"

#include "common/app_error.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "common/private_temp_dir.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace AppFolders {

QCoro::Task<QString> privateTemp()
{
    const QString base =
        (co_await Platform::invoke(PlatformChannels::kPathProvider, u"getTemporaryDirectory"_s)).toString();
    const QString folder = PrivateTempDir::ensure(base);
    // An empty result from PrivateTempDir::ensure means the folder could not be made private, so
    // nothing is handed out.
    if (folder.isEmpty())
        throw AppError(u"No private temporary folder under "_s + base);
    co_return folder;
}

QCoro::Task<QString> reports()
{
    const QString documents =
        (co_await Platform::invoke(PlatformChannels::kPathProvider, u"getApplicationDocumentsDirectory"_s)).toString();
    if (documents.isEmpty())
        throw AppError(u"The platform has no documents folder."_s);
    const QString folder = QDir(documents).filePath(u"Glebora"_s);
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder))
        throw AppError(u"The reports folder cannot be made: "_s + folder);
    co_return folder;
}

} // namespace AppFolders
