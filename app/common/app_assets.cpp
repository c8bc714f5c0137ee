#include "common/app_assets.h"

#include <QtGlobal>

#include <mutex>

static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace AppAssets {

void ensureLoaded()
{
    static std::once_flag once;
    std::call_once(once, registerAssets);
}

} // namespace AppAssets
