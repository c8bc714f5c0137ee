// The entry point the engine calls once per process.

#include "common/app_assets.h"
#include "common/async.h"
#include "common/console_log.h"
#include "common/local_zone.h"
#include "common/platform.h"
#include "shell/ui/app_theme.h"
#include "shell/ui/startup.h"

#include <engine/engine_context.h>

// The five setup calls run and return before Async::start, so each has finished when Startup::main
// begins with the engine's view; the messenger comes from the same context.
extern "C" Q_DECL_EXPORT void GleboraAppMain(GleboraEngineContext* context)
{
    AppTheme::prepareFontList();
    ConsoleLog::apply();
    LocalZone::settle();
    AppAssets::ensureLoaded();
    Platform::setMessenger(context->messenger);
    Async::start(Startup::main(context->view));
}
