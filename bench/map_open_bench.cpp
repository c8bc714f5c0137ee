// Time from constructing the perimeter page to the first paint of its map,
// with a tile server that cannot be reached and the machine's own position
// source (the native side Runner registers), as a person opening the page
// sees it.
//
//   build/bin/map_open_bench [runs]
//
// Prints the median and the spread of the runs in milliseconds.

#include "bench_median.h"
#include "farm/map_tile_source.h"
#include "farm/ui/marcar_poligono_mapa.h"
#include "l10n/localizations.h"

#include "plugins/location_plugin.h"
#include "support/fake_platform.h"

#include <engine/plugin_registry.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// A run that paints no map within this long is reported, never waited out.
constexpr qint64 kLimitMs = 20000;

// Notes the first paint of the map view.
class FirstPaint : public QObject {
public:
    std::optional<double> at;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!at && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("tileMapView"))
            at = clock.nsecsElapsed() / 1e6;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    // The platform of the tests (preferences in memory), with the real position source.
    FakePlatform platform;
    engine::PluginRegistrar registrar(QStringLiteral("location"), platform.messenger(), nullptr);
    LocationPlugin::registerWithRegistrar(&registrar);

    QWidget window;
    window.resize(1000, 700);
    window.show();
    LocalizationScope::instance().install(&window, std::make_shared<AppLocalizationsPt>());

    QTemporaryDir cache;
    // A tile server on this machine that never answers: connections hang.
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "no local port\n");
        return 1;
    }
    const QString tileUrl = QStringLiteral("https://127.0.0.1:%1/{z}/{x}/{y}.png").arg(silent.serverPort());
    FirstPaint paint;
    app.installEventFilter(&paint);
    std::vector<double> samples;
    int missed = 0;
    for (int i = 0; i < runs; ++i) {
        paint.at.reset();
        auto* tiles = new MapTileSource(tileUrl, cache.path());
        paint.clock.start();
        auto* page = new MarcarPoligonoMapa({}, tiles, &window);
        page->setGeometry(window.rect());
        page->show();
        while (!paint.at && paint.clock.elapsed() < kLimitMs)
            app.processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (paint.at)
            samples.push_back(*paint.at);
        else
            ++missed;
        delete page;
        app.processEvents();
    }
    if (samples.empty()) {
        std::printf("map opening: no paint within %lld ms in %d runs\n", kLimitMs, runs);
        return 1;
    }
    std::printf("map opening to the first paint of the map, tiles unreachable (%d runs%s):\n", runs,
                missed ? ", some without a paint" : "");
    std::printf("  median %.1f ms (min %.1f, max %.1f)\n", median(samples),
                *std::min_element(samples.begin(), samples.end()), *std::max_element(samples.begin(), samples.end()));
    return 0;
}
