/*
 * Drives the field-perimeter map page and its tile source against a local HTTP server, a fake
 * platform and a temporary database. The fixture serves generated PNG tiles, opens pages through
 * Nav so each page's task completes with the value it is popped with, and takes screenshots when a
 * shots directory is set. Tests cover fetching, caching, failure and size limits of tiles. They
 * also cover how the device position moves the camera, tapping and dragging vertices, clear and
 * undo, refusing a self-crossing outline, storing marker sizes, and handing a saved perimeter and
 * its area back to the field editor.
 */
#include "common/async.h"
#include "common/double_format.h"
#include "common/platform_channels.h"
#include "common/ui/nav.h"
#include "farm/geodesia.h"
#include "farm/map_tile_source.h"
#include "farm/marcar_poligono_mapa_controller.h"
#include "farm/propriedade_repository.h"
#include "farm/ui/campo_controller.h"
#include "farm/ui/campo_page.h"
#include "farm/ui/custom_polygon.h"
#include "farm/ui/map_marker_config_sheet.h"
#include "farm/ui/marcar_poligono_mapa.h"
#include "farm/ui/tile_map_view.h"
#include "farm/web_mercator.h"
#include "kit/snack_bar_app.h"

#include "kit/kit_fixture.h"
#include "support/image_fixtures.h"
#include "support/local_http_server.h"
#include "support/shots.h"
#include "support/temp_database.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A tile that looks like a map: a pale ground, a few fields and a road, its
// own address in a corner.
QByteArray fakeTile(int z, int x, int y)
{
    // A 256×256 image, the size every tile is expected to decode to, as the large-picture test
    // checks.
    QImage img(256, 256, QImage::Format_RGB32);
    img.fill(QColor(0xE8, 0xE4, 0xD8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Seeded from the tile coordinates so neighbouring tiles get different field colours and the
    // seams show in screenshots.
    const int seed = (x * 7 + y * 13) % 5;
    const QColor fields[] = {QColor(0xC8, 0xDF, 0xB0), QColor(0xB5, 0xD3, 0x9A), QColor(0xDC, 0xE8, 0xC0)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(8 + (i % 2) * 124, 8 + (i / 2) * 124, 116, 116), fields[(seed + i) % 3]);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 6));
    p.drawLine(0, 128, 256, 128);
    p.setPen(QColor(0x88, 0x88, 0x88));
    // Writes z/x/y in the corner so a screenshot shows which tile landed where.
    p.drawText(QPoint(6, 250), u"%1/%2/%3"_s.arg(z).arg(x).arg(y));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// 604800 seconds is seven days, so by default a tile stays fresh in the cache for the whole test.
LocalHttpServer::Reply tileReply(int z, int x, int y, const QByteArray& cacheControl = "max-age=604800")
{
    LocalHttpServer::Reply r;
    r.body = fakeTile(z, x, y);
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    r.headers.append(qMakePair(QByteArray("Cache-Control"), cacheControl));
    return r;
}

// Same layout as tileTemplate(), so a routed path is what the source will request.
QByteArray tilePath(int z, int x, int y) { return u"/tiles/%1/%2/%3.png"_s.arg(z).arg(x).arg(y).toUtf8(); }

// Serves every tile around a place at the zooms a page can show it.
void serveAround(LocalHttpServer& server, double lat, double lng)
{
    for (int z = 14; z <= 19; ++z) {
        // Pixel position divided by tile size gives the tile indices that contain the point at
        // zoom z.
        const QPointF px = WebMercator::toPixel(lat, lng, z) / WebMercator::kTileSize;
        // A 9×9 block of tiles, four on each side of the point's tile, at every zoom from 14 to
        // 19.
        for (int x = int(px.x()) - 4; x <= int(px.x()) + 4; ++x)
            for (int y = int(px.y()) - 4; y <= int(px.y()) + 4; ++y)
                server.route(tilePath(z, x, y), tileReply(z, x, y));
    }
}

// Four vertices of a small field around -24.7, -53.5, reused as a stored perimeter and, in a
// different order, as a crossing one.
const QList<GeoPos> kField = {GeoPos(-24.7000, -53.5000), GeoPos(-24.7000, -53.4985), GeoPos(-24.7012, -53.4983),
                              GeoPos(-24.7013, -53.5002)};

class MapPageTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The temporary database is opened before the kit fixture sets itself up.
        temp.open();
        KitFixture::SetUp();
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(cache.isValid());
    }
    void english() { LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>()); }
    QString tileTemplate() const { return server.baseUrl() + u"/tiles/{z}/{x}/{y}.png"_s; }
    // Returns a new source on each call, with the same cache directory, so a second source sees
    // what the first cached.
    MapTileSource* source() { return new MapTileSource(tileTemplate(), cache.path()); }

    // Events are pumped once after the push so the page is laid out and shown before the caller
    // inspects it; the task completes when the page is popped.
    QCoro::Task<std::optional<QVariant>> open(QWidget* page)
    {
        auto task = Nav::push(root, page);
        pumpEvents();
        return task;
    }
    // Waits until the page has created its map view, then lets layout and the first paints settle
    // before returning.
    MarcarPoligonoMapa* openMap(const QList<GeoPos>& points, MapTileSource* tiles,
                                std::optional<QCoro::Task<std::optional<QVariant>>>& task)
    {
        auto* page = new MarcarPoligonoMapa(points, tiles);
        task.emplace(open(page));
        EXPECT_TRUE(waitUntil([&] { return page->map() != nullptr; }));
        pumpEvents(20);
        return page;
    }
    // After the page's fade-in; a sheet is taken with what it lies over.
    void shot(const QString& name, QWidget* what = nullptr)
    {
        // Without a shots directory this returns at once, so plain runs do not pay for the 400 ms
        // fade-in wait.
        if (shotsDir().isEmpty())
            return;
        pumpEvents(400);
        saveShot(what ? what : window, name);
    }
    // The app bar's save action while it is shown (a replaced one waits hidden for deletion).
    static QPushButton* saveButton(QWidget* page)
    {
        // Several buttons can share the object name while an old app bar waits for deletion, so
        // only a visible one counts.
        for (QPushButton* b : page->findChildren<QPushButton*>(u"mapaSalvar"_s))
            if (b->isVisible())
                return b;
        return nullptr;
    }
    static void click(TileMapView* map, const QPointF& at)
    {
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        pumpEvents();
    }

    FakePlatform platform;
    TempDatabase temp;
    LocalHttpServer server;
    QTemporaryDir cache;
};

} // namespace

TEST_F(MapPageTest, TilesFollowTheTemplateComeBackFromTheCacheAndFailToTheGrid)
{
    // Exactly one tile is routed, so the request count below checks that the source fetched it
    // once.
    const MapTileSource::Tile tile{17, 48132, 73530};
    server.route(tilePath(17, 48132, 73530), tileReply(17, 48132, 73530));

    auto* first = source();
    first->want({tile});
    ASSERT_TRUE(waitUntil([&] { return !first->image(tile).isNull(); }));
    EXPECT_EQ(server.requests(tilePath(17, 48132, 73530)), 1);
    // Tile requests carry the app's own User-Agent with the build's version.
    EXPECT_EQ(server.lastHeader("User-Agent"), "Glebora/" GLEBORA_VERSION);
    EXPECT_EQ(first->urlOf(tile).path(), u"/tiles/17/48132/73530.png"_s);
    delete first;

    // A second opening: from the disk cache, the server not asked again.
    auto* second = source();
    second->want({tile});
    ASSERT_TRUE(waitUntil([&] { return !second->image(tile).isNull(); }));
    EXPECT_EQ(server.requests(tilePath(17, 48132, 73530)), 1);
    delete second;

    // A tile the server does not have, and a stopped server: no picture, the grid.
    const MapTileSource::Tile missing{17, 1, 1};
    auto* third = source();
    third->want({missing});
    ASSERT_TRUE(waitUntil([&] { return third->failed(missing); }));
    EXPECT_TRUE(third->image(missing).isNull());
    // With the server unreachable even a routed tile fails, since this tile was never cached.
    server.setReachable(false);
    const MapTileSource::Tile other{17, 2, 2};
    server.route(tilePath(17, 2, 2), tileReply(17, 2, 2));
    third->want({other});
    ASSERT_TRUE(waitUntil([&] { return third->failed(other); }));
    delete third;

    // A tile that has gone stale is fetched again, and used from the cache
    // while the server cannot be reached.
    server.setReachable(true);
    const MapTileSource::Tile stale{17, 3, 3};
    // max-age=0 makes the cached copy stale at once, so the next source must go back to the
    // server.
    server.route(tilePath(17, 3, 3), tileReply(17, 3, 3, "max-age=0"));
    auto* fourth = source();
    fourth->want({stale});
    ASSERT_TRUE(waitUntil([&] { return !fourth->image(stale).isNull(); }));
    delete fourth;
    server.setReachable(false);
    auto* fifth = source();
    fifth->want({stale});
    // Waits for either outcome, so the expectation below can tell a cache hit from a failure
    // instead of timing out.
    ASSERT_TRUE(waitUntil([&] { return !fifth->image(stale).isNull() || fifth->failed(stale); }));
    EXPECT_FALSE(fifth->image(stale).isNull());
    delete fifth;

    // No template, or one the transport rules refuse: no tiles at all.
    MapTileSource none(QString(), cache.path());
    EXPECT_FALSE(none.enabled());
    // A plain-http template is refused by the transport rules, so the tile fails without an image.
    MapTileSource plain(u"http://tiles.example.invalid/{z}/{x}/{y}.png"_s, cache.path());
    plain.want({tile});
    EXPECT_TRUE(waitUntil([&] { return plain.failed(tile); }));
}

// A small file can hold a huge picture: it is measured before it is decoded,
// and a tile past the limit fails like any other (the grid shows there).
TEST_F(MapPageTest, ATilePictureLargerThanATileIsAFailedTile)
{
    const MapTileSource::Tile bomb{17, 10, 10}, fine{17, 11, 11}, junk{17, 12, 12};
    LocalHttpServer::Reply huge;
    huge.body = ImageFixtures::hugePng(8000, 8000);
    // The PNG declares 8000×8000 pixels yet stays small on the wire, which is why the size must be
    // checked before decoding.
    ASSERT_LT(huge.body.size(), 256 * 1024) << "a few KiB on the wire";
    server.route(tilePath(17, 10, 10), huge);
    server.route(tilePath(17, 11, 11), tileReply(17, 11, 11));
    LocalHttpServer::Reply notAPicture;
    notAPicture.body = "<html>no</html>";
    server.route(tilePath(17, 12, 12), notAPicture);

    // An empty cache path: these tiles are fetched without a disk cache.
    MapTileSource tiles(tileTemplate(), QString());
    tiles.want({bomb, fine, junk});
    // The good tile must still load when its neighbours in the same request fail.
    ASSERT_TRUE(waitUntil([&] { return tiles.failed(bomb) && tiles.failed(junk) && !tiles.image(fine).isNull(); }));
    EXPECT_TRUE(tiles.image(bomb).isNull());
    EXPECT_EQ(tiles.image(fine).size(), QSize(256, 256));
}

// The page and its grid show at once, whatever the device's position does;
// the position, when it comes, moves a camera nobody has moved, and only that.
TEST_F(MapPageTest, TheMapShowsAtOnceAndThePositionMovesAnUntouchedCamera)
{
    QList<engine::MethodResult> pending;
    // Availability is answered at once; position requests are held in pending so the test chooses
    // when the position arrives.
    platform.setHandler(PlatformChannels::kLocation, [&](const engine::MethodCall& call, engine::MethodResult result) {
        if (call.method == QLatin1String("isAvailable"))
            return result.success(true);
        pending.append(result); // answered when the test says
    });
    // Answers every held request with one position, then pumps events so the page can react to it.
    const auto answer = [&] {
        QVariantMap here;
        here.insert(u"latitude"_s, -22.9);
        here.insert(u"longitude"_s, -47.06);
        for (const engine::MethodResult& r : pending)
            r.success(here);
        pending.clear();
        pumpEvents(20);
    };

    {
        // Nobody moved it: the camera goes to the position.
        auto* page = new MarcarPoligonoMapa({}, new MapTileSource(QString(), QString()));
        // The map view exists straight after construction, before any location answer.
        ASSERT_NE(page->map(), nullptr) << "no waiting for the position";
        auto task = open(page);
        EXPECT_TRUE(page->map()->isVisible());
        // Until the position comes, the camera sits on the page's start latitude.
        EXPECT_NEAR(page->map()->centerLat(), MarcarPoligonoMapa::kStartLat, 1e-9);
        ASSERT_TRUE(waitUntil([&] { return !pending.isEmpty(); }));
        answer();
        // The wait's result is not asserted; the two expectations that follow report where the
        // camera ended up.
        waitUntil([&] { return qAbs(page->map()->centerLat() + 22.9) < 1e-6; }, 2000);
        EXPECT_NEAR(page->map()->centerLat(), -22.9, 1e-6);
        EXPECT_NEAR(page->map()->centerLng(), -47.06, 1e-6);
        Nav::pop(page);
        (void)await(std::move(task));
    }
    {
        // Panned before the position came: it stays where the person put it.
        auto* page = new MarcarPoligonoMapa({}, new MapTileSource(QString(), QString()));
        auto task = open(page);
        TileMapView* map = page->map();
        // A 60-pixel drag to the right counts as a pan, which marks the camera as moved by hand.
        const QPointF c = map->rect().center();
        QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        QTest::mouseMove(map, (c + QPointF(60, 0)).toPoint());
        QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, (c + QPointF(60, 0)).toPoint());
        const double lng = map->centerLng();
        ASSERT_TRUE(waitUntil([&] { return !pending.isEmpty(); }));
        answer();
        // Exactly equal: the position answer must not touch a camera the person has moved.
        EXPECT_EQ(map->centerLng(), lng);
        // Still near the start latitude of about -24.7, not the answered -22.9.
        EXPECT_LT(map->centerLat(), -24);
        Nav::pop(page);
        (void)await(std::move(task));
    }
    {
        // A stored perimeter: the camera fits it, the position plays no part.
        std::optional<QCoro::Task<std::optional<QVariant>>> task;
        MarcarPoligonoMapa* page = openMap(kField, new MapTileSource(QString(), QString()), task);
        ASSERT_TRUE(waitUntil([&] { return !pending.isEmpty(); }));
        answer();
        // Fitting a stored perimeter can take a while; the camera then centres on the field
        // regardless of the position.
        ASSERT_TRUE(waitUntil([&] { return page->fitted(); }, 5000));
        EXPECT_NEAR(page->map()->centerLat(), -24.7006, 1e-3);
        Nav::pop(page);
        (void)await(std::move(*task));
    }
    platform.removeHandler(PlatformChannels::kLocation);
}

TEST_F(MapPageTest, AnEmptyMapStartsAtTheDefaultPlaceAndTapsDrawThePolygon)
{
    std::optional<QCoro::Task<std::optional<QVariant>>> task;
    MarcarPoligonoMapa* page = openMap({}, new MapTileSource(QString(), QString()), task);
    TileMapView* map = page->map();
    EXPECT_NEAR(map->centerLat(), -24.7, 1e-6);
    EXPECT_NEAR(map->centerLng(), -53.5, 1e-6);
    // An empty page opens at zoom 17 over the start place.
    EXPECT_EQ(map->zoom(), 17);
    // No save action until the outline has three vertices.
    EXPECT_EQ(saveButton(page), nullptr);
    QLabel* area = page->findChild<QLabel*>(u"mapaArea"_s);
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isVisible());
    shot(u"mapa_grade_pt.png"_s);
    english();
    shot(u"mapa_grade_en.png"_s);

    const QPointF c = map->rect().center();
    click(map, c + QPointF(-120, -80));
    click(map, c + QPointF(120, -80));
    // Two taps give 3 entries and three taps give 6, consistent with one mid-edge point per edge:
    // one for an open pair, three for a closed triangle.
    EXPECT_EQ(page->controller()->resultado().size(), 3);
    EXPECT_EQ(saveButton(page), nullptr);
    click(map, c + QPointF(100, 110));
    EXPECT_EQ(page->controller()->resultado().size(), 6);
    ASSERT_NE(saveButton(page), nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(area->text().contains(u"Hectares"_s));
    // A press that wanders further than a tap pans instead.
    QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, (c + QPointF(-150, 100)).toPoint());
    QTest::mouseMove(map, (c + QPointF(-100, 100)).toPoint());
    QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, (c + QPointF(-100, 100)).toPoint());
    EXPECT_EQ(page->controller()->resultado().size(), 6);
    EXPECT_GT(std::abs(map->centerLng() + 53.5), 1e-6);

    // Drag the first mid-edge handle: the triangle becomes a quadrilateral.
    const MapMarker handle = page->controller()->markers[1];
    ASSERT_EQ(handle.kind, MapMarker::Kind::secondary);
    const QPointF from = map->toScreen(handle.lat, handle.lng);
    QTest::mousePress(map, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    QTest::mouseMove(map, (from + QPointF(0, -40)).toPoint());
    QTest::mouseRelease(map, Qt::LeftButton, Qt::NoModifier, (from + QPointF(0, -40)).toPoint());
    pumpEvents();
    // Dragging that handle turns it into a vertex, so four vertices and four mid-points give 8.
    EXPECT_EQ(page->controller()->resultado().size(), 8);

    // Clear, then undo.
    page->findChild<QAbstractButton*>(u"mapaLimpar"_s)->click();
    EXPECT_TRUE(page->controller()->resultado().isEmpty());
    EXPECT_EQ(saveButton(page), nullptr);
    EXPECT_FALSE(area->isVisible());
    // Undo brings back the eight entries as they were before the clear.
    page->findChild<QAbstractButton*>(u"mapaDesfazer"_s)->click();
    EXPECT_EQ(page->controller()->resultado().size(), 8);

    saveButton(page)->click();
    // Saving pops the page with the outline, so the task's value holds the same eight points.
    const std::optional<QVariant> result = await(std::move(*task));
    ASSERT_TRUE(result);
    const QList<GeoPos> points = result->value<QList<GeoPos>>();
    EXPECT_EQ(points.size(), 8);
}

TEST_F(MapPageTest, StoredVerticesOpenOverTilesAndTheCameraFitsThem)
{
    // Tiles are served around every vertex so the fitted view is drawn over real tiles.
    for (const GeoPos& p : kField)
        serveAround(server, p.lat, p.lng);
    std::optional<QCoro::Task<std::optional<QVariant>>> task;
    MarcarPoligonoMapa* page = openMap(kField, source(), task);
    EXPECT_NE(saveButton(page), nullptr);
    // A stored perimeter shows one marker per stored point and can be saved straight away.
    EXPECT_EQ(page->controller()->markers.size(), 4);
    ASSERT_TRUE(waitUntil([&] { return page->fitted(); }, 5000));
    TileMapView* map = page->map();
    const LatLngBounds b = funGetBoundsFromPolygon(kField);
    // Every vertex on screen, at least the padding away from the edges.
    for (const GeoPos& p : kField) {
        const QPointF at = map->toScreen(p.lat, p.lng);
        // One pixel of slack on each side of the fit padding allows for rounding between
        // projection and screen.
        EXPECT_GE(at.x(), MarcarPoligonoMapa::kFitPadding - 1);
        EXPECT_LE(at.x(), map->width() - MarcarPoligonoMapa::kFitPadding + 1);
        EXPECT_GE(at.y(), MarcarPoligonoMapa::kFitPadding - 1);
        EXPECT_LE(at.y(), map->height() - MarcarPoligonoMapa::kFitPadding + 1);
    }
    EXPECT_NEAR(map->centerLat(), (b.southwest.latitude + b.northeast.latitude) / 2, 1e-4);
    // Waits until the view has requested at least four tiles before checking the request header.
    ASSERT_TRUE(waitUntil([&] { return server.totalRequests() >= 4; }));
    EXPECT_EQ(server.lastHeader("User-Agent"), "Glebora/" GLEBORA_VERSION);
    pumpEvents(300);
    shot(u"mapa_talhao_pt.png"_s);
    english();
    pumpEvents(20);
    EXPECT_EQ(page->appBar()->title(), u"Perimeter"_s);
    shot(u"mapa_talhao_en.png"_s);

    // Back: nothing.
    Nav::pop(page);
    EXPECT_FALSE(await(std::move(*task)).has_value());
}

TEST_F(MapPageTest, ACrossingOutlineIsNotSavedAndSaysWhy)
{
    // A stored outline drawn as a bow tie: it opens as it was, Salvar refuses it.
    const QList<GeoPos> bowTie = {kField[0], kField[2], kField[1], kField[3]};
    for (const GeoPos& p : bowTie)
        serveAround(server, p.lat, p.lng);
    std::optional<QCoro::Task<std::optional<QVariant>>> task;
    MarcarPoligonoMapa* page = openMap(bowTie, source(), task);
    ASSERT_NE(saveButton(page), nullptr);
    saveButton(page)->click();
    pumpEvents(20);
    // The task is still pending: the save was refused and the page stays open.
    EXPECT_FALSE(task->isReady());
    ASSERT_NE(SnackBarApp::current(window), nullptr);
    EXPECT_EQ(SnackBarApp::current(window)->text(), t().mapaContornoCruzado());
    shot(u"mapa_contorno_cruzado_pt.png"_s);
    english();
    saveButton(page)->click();
    pumpEvents(20);
    // After switching to English the same refusal shows the translated text.
    EXPECT_EQ(SnackBarApp::current(window)->text(),
              u"The outline crosses itself and has no valid area. Move the points until it no longer crosses to save it."_s);
    shot(u"mapa_contorno_cruzado_en.png"_s);
    Nav::pop(page);
    EXPECT_FALSE(await(std::move(*task)).has_value());
}

TEST_F(MapPageTest, TheSettingsSheetStoresTheMarkerSizes)
{
    std::optional<QCoro::Task<std::optional<QVariant>>> task;
    MarcarPoligonoMapa* page = openMap(kField, new MapTileSource(QString(), QString()), task);
    page->findChild<QToolButton*>(u"mapaConfiguracao"_s)->click();
    MapMarkerConfigSheet* sheet = openDialog<MapMarkerConfigSheet>();
    ASSERT_NE(sheet, nullptr);
    QSlider* primary = sheet->slider(MapMarkerType::primary);
    QLabel* shown = sheet->findChild<QLabel*>(u"mapMarkerScale_primary"_s);
    // The slider starts at 40% and runs from 25% at step 0 to 60% at kSteps.
    EXPECT_EQ(shown->text(), u"40%"_s);
    primary->setValue(0);
    EXPECT_EQ(shown->text(), u"25%"_s);
    primary->setValue(MapMarkerConfigSheet::kSteps);
    EXPECT_EQ(shown->text(), u"60%"_s);
    shot(u"mapa_configuracao_pt.png"_s, sheet);
    sheet->findChild<QPushButton*>(u"mapMarkerConfigSave"_s)->click();
    // Saving writes a per-page map of scales under this preference key; the 60% setting appears as
    // the fraction 0.6.
    ASSERT_TRUE(waitUntil([&] { return platform.preferences.contains(u"MAP_MARKER_SCALE_BY_PAGE"_s); }));
    EXPECT_TRUE(platform.preferences.value(u"MAP_MARKER_SCALE_BY_PAGE"_s).contains(u"\"primary\":0.6"_s));

    english();
    page->findChild<QToolButton*>(u"mapaConfiguracao"_s)->click();
    sheet = openDialog<MapMarkerConfigSheet>();
    ASSERT_NE(sheet, nullptr);
    // Reopening the sheet reads the stored value back instead of the default 40%.
    EXPECT_EQ(sheet->findChild<QLabel*>(u"mapMarkerScale_primary"_s)->text(), u"60%"_s);
    shot(u"mapa_configuracao_en.png"_s, sheet);
    sheet->findChild<QPushButton*>(u"mapMarkerConfigClose"_s)->click();
    pumpEvents(20);
    Nav::pop(page);
    (void)await(std::move(*task));
}

TEST_F(MapPageTest, ClosingTheMapBeforeTheLocationAnswersLeavesTheDeletedPageAlone)
{
    QList<engine::MethodResult> pending;
    // Every location call is held, so the page stays suspended in its location step until the test
    // answers.
    platform.setHandler(PlatformChannels::kLocation,
                        [&](const engine::MethodCall&, engine::MethodResult result) { pending.append(result); });
    // The QPointer turns null once the page is deleted, which the wait below depends on.
    QPointer<MarcarPoligonoMapa> page = new MarcarPoligonoMapa(kField, new MapTileSource(QString(), QString()));
    auto task = open(page);
    ASSERT_TRUE(waitUntil([&] { return pending.size() == 1; }));

    Nav::pop(page);
    // Popping the page completes its task with no value before the location answer exists.
    EXPECT_FALSE(await(std::move(task)).has_value());
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    // The page's location step resumes now, with its page gone.
    pending.first().success(true);
    pumpEvents(20);
    // No further location call arrived after the late answer.
    EXPECT_EQ(pending.size(), 1);
}

TEST_F(MapPageTest, TheFieldEditorTakesThePerimeterAndItsArea)
{
    CampoApi campo;
    campo.uuid = u"7e000000-0000-4000-8000-000000000901"_s;
    campo.nome = u"Talhão do mapa"_s;
    campo.area = 3.5;
    campo.propriedade = *PropriedadeRepository().selectApiById(1);
    // The field starts with a stored perimeter on kField and a recorded area of 3.5.
    campo.perimetro = PerimetroApi(u"7e000000-0000-4000-8000-000000000902"_s, std::nullopt, {}, kField);

    auto* page = new CampoPage(campo);
    auto task = open(page);
    CampoController* c = page->controller();

    // Leaving the map without saving keeps the perimeter.
    page->findChild<QWidget*>(u"campoPerimetroBloco"_s)->setFocus();
    QTest::mouseClick(page->findChild<QWidget*>(u"campoPerimetroBloco"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window->findChild<MarcarPoligonoMapa*>() != nullptr; }));
    MarcarPoligonoMapa* map = window->findChild<MarcarPoligonoMapa*>();
    EXPECT_EQ(map->controller()->resultado(), kField);
    // Popping the map without saving must leave both the perimeter's uuid and the area unchanged.
    Nav::pop(map);
    pumpEvents(20);
    EXPECT_EQ(c->campo.perimetro->uuid, u"7e000000-0000-4000-8000-000000000902"_s);
    EXPECT_EQ(c->campo.area, 3.5);

    // Saving from the map: a new perimeter numbered from 1, the area computed.
    QTest::mouseClick(page->findChild<QWidget*>(u"campoPerimetroBloco"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        map = window->findChild<MarcarPoligonoMapa*>();
        return map && map->map();
    }));
    // Adds one vertex directly through the controller, so the outline has five vertices.
    map->controller()->onAddGeoPos(GeoPos(-24.7007, -53.5008));
    ASSERT_NE(saveButton(map), nullptr);
    saveButton(map)->click();
    ASSERT_TRUE(waitUntil([&] { return c->campo.perimetro->pontos.size() == 5 + 2; }));
    const PerimetroApi novo = *c->campo.perimetro;
    // Saving builds a new perimeter: a fresh uuid, no database id, and points numbered from 1 in
    // order, each with its own uuid.
    EXPECT_NE(novo.uuid, u"7e000000-0000-4000-8000-000000000902"_s);
    EXPECT_FALSE(novo.id.has_value());
    for (qsizetype i = 0; i < novo.pontos.size(); ++i) {
        EXPECT_EQ(novo.pontos[i].ordem, i + 1);
        EXPECT_FALSE(novo.pontos[i].uuid.isEmpty());
    }
    // The field's area is recomputed from the saved points, and its label shows it with two
    // decimals.
    EXPECT_NEAR(*c->campo.area, funAreaPolygon(novo.pontos), 1e-9);
    EXPECT_EQ(c->area.text(), DoubleFormat::toFormatWithTwoDecimals(*c->campo.area));
    pumpEvents(20);
    EXPECT_NE(page->findChild<CustomPolygon*>(), nullptr);
    shot(u"campo_perimetro_pt.png"_s);

    // Three points or fewer leave the area alone.
    c->aplicarPerimetro({GeoPos(-24.7, -53.5), GeoPos(-24.71, -53.5), GeoPos(-24.71, -53.49)});
    EXPECT_NEAR(*c->campo.area, funAreaPolygon(novo.pontos), 1e-9);

    Nav::pop(page);
    (void)await(std::move(task));
}
