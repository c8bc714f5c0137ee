#include "common/app_folders.h"

#include "common/app_error.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "common/private_temp_dir.h"

using namespace Qt::StringLiterals;

namespace AppFolders {

QCoro::Task<QString> privateTemp()
{
    const QString base =
        (co_await Platform::invoke(PlatformChannels::kPathProvider, u"getTemporaryDirectory"_s)).toString();
    const QString folder = PrivateTempDir::ensure(base);
    if (folder.isEmpty())
        throw AppError(u"No private temporary folder under "_s + base);
    co_return folder;
}

} // namespace AppFolders
