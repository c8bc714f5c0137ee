/*
 * Hosts the perimeter drawing page: a tile map over a bottom bar with clear and undo, driven by a
 * controller that owns the polygons and markers. Map taps and marker drags go to the controller;
 * its changed signal runs render, which rebuilds the app bar actions, pushes the controller's
 * markers and polygons to the map and updates the area label. The constructor starts two
 * coroutines: one builds marker images from stored preferences, one moves the camera to the device
 * position if the camera is still at its start. Saving pops the page with the controller's result.
 */
#include "farm/ui/marcar_poligono_mapa.h"

#include "kit/style.h"
#include "common/app_settings.h"
#include "common/async.h"
#include "common/double_format.h"
#include "common/ui/nav.h"
#include "farm/geodesia.h"
#include "farm/map_marker_preferences.h"
#include "farm/map_tile_source.h"
#include "farm/marcar_poligono_mapa_controller.h"
#include "kit/snack_bar_app.h"
#include "farm/ui/icon_button_app.h"
#include "farm/ui/img_widget.h"
#include "farm/ui/map_marker_config_sheet.h"
#include "farm/ui/tile_map_view.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

MarcarPoligonoMapa::MarcarPoligonoMapa(QList<GeoPos> pontos, MapTileSource* source, QWidget* parent)
    : ScaffoldApp(parent), m_controller(new MarcarPoligonoMapaController(this)),
      m_source(source ? source : MapTileSource::fromSettings(this))
{
    setObjectName(u"marcarPoligonoMapa"_s);
    // A passed-in source with no parent is adopted so it is destroyed with the page; one that
    // already has a parent keeps its owner.
    if (m_source->parent() == nullptr)
        m_source->setParent(this);
    setAppBar(new AppBarApp);

    auto* body = new QWidget;
    body->setObjectName(u"marcarPoligonoCorpo"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new QWidget(body);
    strip->setFixedHeight(3);
    strip->setStyleSheet(u"background: %1;"_s.arg(Style::css(Style::accent)));
    column->addWidget(strip);

    m_mapHolder = new QWidget(body);
    m_mapHolder->setObjectName(u"marcarPoligonoMapaHolder"_s);
    // The new layout installs itself on the holder; showMap later adds the map to it.
    new QVBoxLayout(m_mapHolder);
    m_mapHolder->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_mapHolder, 1);

    auto* bar = new QWidget(body);
    bar->setObjectName(u"marcarPoligonoBarra"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"QWidget#marcarPoligonoBarra { background: %1; }"_s.arg(Style::css(Style::accent)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->addStretch(1);
    // Captions start empty; render fills them with localized text so they follow language changes.
    auto* limpar = new IconButtonApp(MaterialIcon::cleaningServices, QString(), bar);
    limpar->setObjectName(u"mapaLimpar"_s);
    auto* desfazer = new IconButtonApp(MaterialIcon::undo, QString(), bar);
    desfazer->setObjectName(u"mapaDesfazer"_s);
    row->addWidget(limpar);
    row->addSpacing(32);
    row->addWidget(desfazer);
    row->addStretch(1);
    column->addWidget(bar);
    connect(limpar, &QAbstractButton::clicked, m_controller, &MarcarPoligonoMapaController::deletePoligono);
    connect(desfazer, &QAbstractButton::clicked, m_controller, &MarcarPoligonoMapaController::desfazer);
    setBody(body);

    connect(m_controller, &MarcarPoligonoMapaController::changed, this, &MarcarPoligonoMapa::render);
    connect(m_controller, &MarcarPoligonoMapaController::aviso, this, &MarcarPoligonoMapa::mostraAviso);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &MarcarPoligonoMapa::render);
    // Runs before showMap, so the first refreshShapes and navigateCenter see the given points; any
    // render reached before then finds m_map and m_area still null and skips them.
    m_controller->initController(pontos);
    // The map and its grid show at once; tiles fill in as they arrive, and
    // the device's position, when it comes, moves a camera nobody has moved.
    showMap();
    // Both run unattended; each checks a QPointer after its awaits because the page may close
    // before they resume.
    Async::start(generateImgMarkers());
    Async::start(getPosition());
}

QCoro::Task<> MarcarPoligonoMapa::getPosition()
{
    QPointer<MarcarPoligonoMapa> self(this);
    co_await m_location.initialize();
    if (!self)
        co_return;
    const std::optional<GeoPos> here = co_await m_location.getLocation();
    if (!self || !here)
        co_return;
    // The camera counts as untouched only at the exact start zoom and within 1e-9 degrees of the
    // start centre, so any pan or zoom keeps it where the person left it.
    const bool untouched = std::abs(m_map->centerLat() - kStartLat) < 1e-9 &&
                           std::abs(m_map->centerLng() - kStartLng) < 1e-9 && m_map->zoom() == kStartZoom;
    const bool drawing = !m_controller->poligonos.isEmpty() && !m_controller->poligonos.first().isEmpty();
    // Also skipped once navigateCenter has fitted the camera to a polygon.
    if (untouched && !drawing && !m_fitted)
        m_map->setCamera(here->lat, here->lng, kStartZoom);
}

QCoro::Task<> MarcarPoligonoMapa::generateImgMarkers()
{
    QPointer<MarcarPoligonoMapa> self(this);
    MapMarkerPreferences prefs;
    const double escalaPadrao = co_await prefs.readScale();
    // Each kind falls back to the general scale when it has no stored value of its own.
    const QMap<MapMarkerType, double> scales = co_await prefs.readPageScales(escalaPadrao);
    if (!self)
        co_return;
    const double dpr = devicePixelRatioF();
    // m_map exists here because the constructor runs showMap before starting this coroutine.
    m_primary = ImgWidget::imgMarkerPrimary(scales.value(MapMarkerType::primary, escalaPadrao), dpr);
    m_secondary = ImgWidget::imgMarkerSecondary(scales.value(MapMarkerType::secondary, escalaPadrao), dpr);
    m_map->setMarkerImages(m_primary, m_secondary);
    m_controller->updateMap();
}

void MarcarPoligonoMapa::showMap()
{
    m_map = new TileMapView(m_source, m_mapHolder);
    m_map->setAttribution(AppSettings::mapTileAttribution());
    m_mapHolder->layout()->addWidget(m_map);
    m_map->setCamera(kStartLat, kStartLng, kStartZoom);
    connect(m_map, &TileMapView::mapTapped, this, [this](double lat, double lng) {
        m_controller->onAddGeoPos(GeoPos(lat, lng));
    });
    // Takes the point index from an id such as "2-5" (giving 5); "c-2", "a-b-c" or "3-x" give -1
    // and are ignored by the handlers. The polygon part is not passed on.
    auto pointOf = [](const QString& id) {
        // "polygon-point"; centre markers ("c-polygon") are not dragged.
        const QStringList parts = id.split(u'-');
        bool ok = parts.size() == 2 && parts[0] != u"c"_s;
        const int point = ok ? parts[1].toInt(&ok) : -1;
        return ok ? point : -1;
    };
    connect(m_map, &TileMapView::markerDragged, this, [this, pointOf](const QString& id, double lat, double lng) {
        const int j = pointOf(id);
        if (j >= 0)
            m_controller->onDragGeoPos(j, GeoPos(lat, lng));
    });
    connect(m_map, &TileMapView::markerDragEnded, this, [this, pointOf](const QString& id) {
        const int j = pointOf(id);
        if (j >= 0)
            m_controller->onDragEnd(j);
    });
    // Tapping a centre marker "c-3" selects polygon 3; taps on other markers do nothing here.
    connect(m_map, &TileMapView::markerTapped, this, [this](const QString& id) {
        if (id.startsWith(u"c-"_s))
            m_controller->selectPolygon(id.mid(2).toInt());
    });
    // The label is a child of the map and lets mouse events through, so taps under it still reach
    // the map.
    m_area = new QLabel(m_map);
    m_area->setObjectName(u"mapaArea"_s);
    m_area->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_area->setStyleSheet(u"QLabel { background: %1; color: %2; border-radius: 6px; padding: 6px 10px; }"_s.arg(
        Style::css(Style::Map::overlay), Style::css(Style::textStrong)));
    refreshShapes();
    render();
    navigateCenter();
}

void MarcarPoligonoMapa::navigateCenter()
{
    if (m_controller->poligonos.isEmpty() || m_controller->poligonos.first().isEmpty())
        return;
    QPointer<MarcarPoligonoMapa> self(this);
    // Fits after kFitDelayMs; the lambda checks again because the page or the first polygon may
    // have changed meanwhile, and m_fitted then stops getPosition from moving the camera.
    QTimer::singleShot(kFitDelayMs, this, [self] {
        if (!self || !self->m_map || self->m_controller->poligonos.isEmpty()
            || self->m_controller->poligonos.first().isEmpty())
            return;
        self->m_map->fitBounds(funGetBoundsFromPolygon(self->m_controller->poligonos.first()), kFitPadding);
        self->m_fitted = true;
    });
}

void MarcarPoligonoMapa::refreshShapes()
{
    if (m_map)
        m_map->setShapes(m_controller->markers, m_controller->polygons);
}

void MarcarPoligonoMapa::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->mapaPerimetroTitulo());
    // Actions are cleared and rebuilt on every render, so the save button is present only while
    // podeSalvar holds.
    appBar()->clearActions();
    QToolButton* gear = appBar()->addAction(MaterialIcon::settings, texts->mapaConfiguracaoTitulo(),
                                            [this] { Async::start(openSettings()); });
    gear->setObjectName(u"mapaConfiguracao"_s);
    if (m_controller->podeSalvar()) {
        auto* save = new QPushButton(texts->salvar().toUpper());
        save->setObjectName(u"mapaSalvar"_s);
        save->setFlat(true);
        save->setCursor(Qt::PointingHandCursor);
        save->setFont(KitMetrics::font(15, QFont::DemiBold));
        save->setStyleSheet(u"QPushButton { background: transparent; color: %1; border: none; padding: 0 12px;"
                            " min-height: 36px; }"_s.arg(Style::css(Style::onAccent)));
        connect(save, &QPushButton::clicked, this, &MarcarPoligonoMapa::salvar);
        appBar()->addActionWidget(save);
    }
    // Found by object name because the bar buttons are not kept as members.
    if (auto* limpar = findChild<IconButtonApp*>(u"mapaLimpar"_s))
        limpar->setText(texts->mapaAreaLimpar());
    if (auto* desfazer = findChild<IconButtonApp*>(u"mapaDesfazer"_s))
        desfazer->setText(texts->mapaAreaDesfazer());
    refreshShapes();
    if (m_area) {
        const double area = m_controller->areaExibida();
        // Hidden when the area is zero or less; both parts are HTML-escaped because the <b> tag
        // makes the label render rich text.
        m_area->setVisible(area > 0);
        m_area->setText(u"<b>%1</b> %2"_s.arg(DoubleFormat::toFormatWithTwoDecimals(area).toHtmlEscaped(),
                                            texts->mapaAreaHectares().toHtmlEscaped()));
        m_area->setFont(KitMetrics::font(15));
        m_area->adjustSize();
        placeAreaLabel();
    }
}

void MarcarPoligonoMapa::placeAreaLabel()
{
    // Keeps the label at the map's top-right corner, 12 pixels in from each edge.
    if (m_area && m_map)
        m_area->move(m_map->width() - m_area->width() - 12, 12);
}

void MarcarPoligonoMapa::resizeEvent(QResizeEvent* event)
{
    ScaffoldApp::resizeEvent(event);
    placeAreaLabel();
    // Placed again on the next event loop turn, after layouts have resized the map, since its
    // width may not yet reflect the new size here.
    QTimer::singleShot(0, this, [self = QPointer<MarcarPoligonoMapa>(this)] {
        if (self)
            self->placeAreaLabel();
    });
}

void MarcarPoligonoMapa::salvar()
{
    // Same condition that shows the save button, checked again because salvar is public.
    if (!m_controller->podeSalvar())
        return;
    // A self-crossing outline shows an error and keeps the page open.
    if (!m_controller->contornoSimples()) {
        mostraAviso(MarcarPoligonoMapaController::Aviso::contornoCruzado);
        return;
    }
    Nav::pop(this, m_controller->resultado());
}

void MarcarPoligonoMapa::mostraAviso(MarcarPoligonoMapaController::Aviso aviso)
{
    const AppLocalizations& texts = t();
    switch (aviso) {
    case MarcarPoligonoMapaController::Aviso::pontoRecusado:
        SnackBarApp::show(this, texts.mapaPontoCruzaContorno(), Status::warning);
        return;
    case MarcarPoligonoMapaController::Aviso::arrastoDesfeito:
        SnackBarApp::show(this, texts.mapaArrastoCruzaContorno(), Status::warning);
        return;
    case MarcarPoligonoMapaController::Aviso::contornoCruzado:
        SnackBarApp::show(this, texts.mapaContornoCruzado(), Status::error);
        return;
    }
}

QCoro::Task<> MarcarPoligonoMapa::openSettings()
{
    QPointer<MarcarPoligonoMapa> self(this);
    // Marker images are rebuilt only when the sheet saved and the page still exists.
    const bool saved = co_await showMapMarkerConfigBottomSheet(this);
    if (!self || !saved)
        co_return;
    co_await generateImgMarkers();
}
