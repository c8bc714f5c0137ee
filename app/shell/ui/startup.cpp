#include "shell/ui/startup.h"

#include "common/api_token.h"
#include "common/async.h"
#include "common/error_routes.h"
#include "common/platform.h"
#include "common/platform_channels.h"
#include "common/start_flags.h"
#include "db/database_manager.h"
#include "l10n/localizations.h"
#include "shell/app_info.h"
#include "shell/auth/sessao_usuario.h"
#include "shell/ui/app_controller.h"
#include "shell/ui/app_page.h"
#include "shell/table_readers.h"
#include "shell/ui/feature_destinations.h"
#include "shell/ui/first_paint_probe.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/root_host.h"

#include <QDir>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace Startup {

namespace {

RootFactory& rootFactory()
{
    static RootFactory factory = [] { return new AppPage; };
    return factory;
}

QCoro::Task<> windowCall(QString method, QVariantMap args)
{
    co_await Platform::invoke(PlatformChannels::kWindowManager, std::move(method), std::move(args));
}

// The body, in its exact order: "co_await" waits for a step, Async::start does not.
QCoro::Task<> body(QPointer<QWidget> host, QPointer<PlaceholderPage>& placeholder)
{
    // Requests to the maker's service carry the session's token.
    ApiToken::install(&SessaoUsuario::bearerToken);

    // 1. Placeholder with the application icon.
    placeholder = new PlaceholderPage;
    FirstPaintProbe::watch(placeholder, "placeholder");
    RootHost::show(host, placeholder);

    // 2. Start flags.
    StartFlags::isMobile = false;
    StartFlags::isDesktop = true;

    // 3. The engine binding exists as soon as the entry point runs.

    // 4. The three window calls, started without waiting.
    if (StartFlags::isDesktop) {
        Async::start(windowCall(u"setTitle"_s, {{u"title"_s, u"Glebora"_s}}));
        Async::start(windowCall(u"setMinimumSize"_s,
                                {{u"width"_s, 800}, {u"height"_s, 600}}));
        Async::start(windowCall(u"setFrame"_s, {{u"left"_s, 100},
                                                             {u"top"_s, 100},
                                                             {u"width"_s, 1000},
                                                             {u"height"_s, 700}}));
    }

    // 5. The database, created, seeded or upgraded first when needed.
    co_await DatabaseManager::instance().databaseAtStartup();

    // 6. One row in the access log.
    appController().initPlatformState();

    // 7. Package information, started without waiting.
    Async::start(AppInfo::instance().getInfo());

    // 8. Preferred orientations: portrait up and down.
    QVariantList orientations;
    orientations << u"portraitUp"_s << u"portraitDown"_s;
    co_await Platform::invoke(PlatformChannels::kSystem, u"setPreferredOrientations"_s, orientations);

    // 9. and 10. The error hooks.
    ErrorRoutes::installToolkitHook();
    ErrorRoutes::installDispatcherHook();

    // The features' pages, for the home screen and the side menu, and the
    // readers of their tables, for a backup import.
    registerFeatureDestinations();
    registerTableReaders();

    // 11. The application root in place of the placeholder.
    if (host)
        RootHost::show(host, rootFactory()());
}

} // namespace

QString errorText(std::exception_ptr error)
{
    // Nothing of the root exists yet, so the text comes straight from the system's language.
    const QLocale system = QLocale::system();
    const auto catalogue = lookupAppLocalizations(isSupportedLocale(system) ? system : QLocale(QLocale::English));
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const DbError& e) {
        if (e.isFolderReadOnly())
            return catalogue->inicializacaoPastaSomenteLeitura();
        if (e.isReadOnly())
            return catalogue->inicializacaoBancoSomenteLeitura();
        if (e.isFull())
            return catalogue->inicializacaoDiscoCheio();
        if (e.isBusy())
            return catalogue->inicializacaoBancoEmUso();
        if (e.isCorrupt())
            return catalogue->inicializacaoBancoDanificado(QDir::toNativeSeparators(DatabaseManager::instance().path()));
    } catch (...) {
    }
    return catalogue->inicializacaoErroBancoDados();
}

void setRootFactory(RootFactory factory) { rootFactory() = std::move(factory); }

QCoro::Task<> buildFlavor(QWidget* host)
{
    QPointer<QWidget> guardHost(host);
    QPointer<PlaceholderPage> placeholder;
    try {
        co_await body(guardHost, placeholder);
    } catch (...) {
        ErrorRoutes::reportGuarded(std::current_exception());
        if (placeholder)
            placeholder->showError(errorText(std::current_exception()));
    }
}

QCoro::Task<> main(QWidget* host) { co_await buildFlavor(host); }

} // namespace Startup
