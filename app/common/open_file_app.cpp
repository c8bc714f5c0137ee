#include "common/open_file_app.h"

#include "common/platform.h"
#include "common/platform_channels.h"

using namespace Qt::StringLiterals;

QCoro::Task<> OpenFileApp::open(QString path)
{
    QVariantMap args;
    args.insert(u"path"_s, path);
    co_await Platform::invoke(PlatformChannels::kOpenFile, u"open"_s, args);
}
