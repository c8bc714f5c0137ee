/*
 * Draws a slippy map in Web Mercator pixel space and turns mouse input into camera moves and
 * marker events. The camera is m_center, a world pixel at m_zoom. toScreen and toLatLng convert
 * between that pixel and widget coordinates, and toScreen wraps longitude so the world repeats
 * sideways. Each camera change asks the tile source for the visible tiles, nearest the centre
 * first. paintEvent layers ground, degree grid, loaded tiles, polygons, markers and attribution in
 * that order. A press becomes either a pan or a marker press, and the release tells a tap from a
 * drag.
 */
#include "farm/ui/tile_map_view.h"

#include "kit/style.h"
#include "farm/web_mercator.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Each zoom button is a 36 px square with a 22 px icon, styled from the kit colours.
QToolButton* zoomButton(QWidget* parent, MaterialIcon::Code icon, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(MaterialIcon::icon(icon, 22, Style::iconDark));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(36, 36);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { background: %1; border: 1px solid %2; border-radius: 4px; }"_s.arg(
        Style::css(Style::surface), Style::css(Style::border)));
    return b;
}

// Grid steps in degrees, from coarse to fine.
constexpr double kGridSteps[] = {10,    5,     2,     1,      0.5,    0.2,    0.1,   0.05,
                                 0.02,  0.01,  0.005, 0.002,  0.001,  0.0005, 0.0002, 0.0001};

} // namespace

// The source's tileChanged repaints the whole view, so tiles appear as they load. The camera
// starts at latitude and longitude 0 at the default zoom, clamped.
TileMapView::TileMapView(MapTileSource* source, QWidget* parent) : QWidget(parent), m_source(source)
{
    setObjectName(u"tileMapView"_s);
    setMouseTracking(false);
    setMinimumSize(200, 200);
    setCursor(Qt::OpenHandCursor);
    if (m_source)
        connect(m_source, &MapTileSource::tileChanged, this, qOverload<>(&QWidget::update));
    m_zoomIn = zoomButton(this, MaterialIcon::add, u"mapZoomIn"_s);
    m_zoomOut = zoomButton(this, MaterialIcon::remove, u"mapZoomOut"_s);
    // Both buttons zoom one level around the widget centre.
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { zoomAround(m_zoom + 1, rect().center()); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { zoomAround(m_zoom - 1, rect().center()); });
    setCamera(0, 0, m_zoom);
}

void TileMapView::setCamera(double lat, double lng, int zoom)
{
    // Zoom is clamped to WebMercator's range before the centre is projected, so an out-of-range
    // zoom still gives a valid camera.
    m_zoom = std::clamp(zoom, int(WebMercator::kMinZoom), int(WebMercator::kMaxZoom));
    m_center = WebMercator::toPixel(lat, lng, m_zoom);
    requestTiles();
    update();
    emit cameraChanged();
}

void TileMapView::fitBounds(const LatLngBounds& b, double padding)
{
    const double south = b.southwest.latitude, west = b.southwest.longitude;
    const double north = b.northeast.latitude, east = b.northeast.longitude;
    // Any NaN or infinite corner leaves the camera unchanged.
    if (![&] { return std::isfinite(south) && std::isfinite(west) && std::isfinite(north) && std::isfinite(east); }())
        return;
    // The fitted zoom is truncated to a whole level, so 12.7 becomes 12.
    const int zoom = int(WebMercator::zoomToFit(south, west, north, east, size(), padding));
    const QPointF sw = WebMercator::toPixel(south, west, zoom);
    const QPointF ne = WebMercator::toPixel(north, east, zoom);
    // The centre is the midpoint in projected pixels, not the average of the latitudes; on
    // Mercator the two differ away from the equator.
    const QPointF mid = (sw + ne) / 2;
    const QPointF centre = WebMercator::toLatLng(mid, zoom);
    setCamera(centre.x(), centre.y(), zoom);
}

// WebMercator::toLatLng returns latitude in x and longitude in y.
double TileMapView::centerLat() const { return WebMercator::toLatLng(m_center, m_zoom).x(); }
double TileMapView::centerLng() const { return WebMercator::toLatLng(m_center, m_zoom).y(); }

void TileMapView::setShapes(const QList<MapMarker>& markers, const QList<MapPolygon>& polygons)
{
    m_markers = markers;
    m_polygons = polygons;
    update();
}

void TileMapView::setMarkerImages(const QImage& primary, const QImage& secondary)
{
    m_primary = primary;
    m_secondary = secondary;
    update();
}

void TileMapView::setAttribution(const QString& text)
{
    m_attribution = text;
    update();
}

QPointF TileMapView::toScreen(double lat, double lng) const
{
    QPointF world = WebMercator::toPixel(lat, lng, m_zoom);
    // Take the copy of the world nearest the centre.
    const double size = WebMercator::worldSize(m_zoom);
    // For example, with a world 1024 px wide, a centre at x 1000 and a point at x 10: the gap of
    // 990 exceeds 512, so the point moves to 1034, just right of the centre.
    while (world.x() - m_center.x() > size / 2)
        world.rx() -= size;
    while (m_center.x() - world.x() > size / 2)
        world.rx() += size;
    return world - m_center + QPointF(width() / 2.0, height() / 2.0);
}

LatLng TileMapView::toLatLng(const QPointF& screen) const
{
    // This inverse does no wrapping; WebMercator receives the raw world pixel.
    const QPointF world = m_center + screen - QPointF(width() / 2.0, height() / 2.0);
    const QPointF ll = WebMercator::toLatLng(world, m_zoom);
    return LatLng(ll.x(), ll.y());
}

const QImage& TileMapView::imageOf(const MapMarker& marker) const
{
    // Every kind other than primary uses the secondary image.
    return marker.kind == MapMarker::Kind::primary ? m_primary : m_secondary;
}

QList<int> TileMapView::markerOrder() const
{
    QList<int> order;
    for (int i = 0; i < m_markers.size(); ++i)
        order.append(i);
    // The sort is stable, so markers with equal zIndex keep their list order and later ones draw
    // above earlier ones.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_markers[a].zIndex < m_markers[b].zIndex; });
    return order;
}

int TileMapView::markerAt(const QPointF& screen) const
{
    const QList<int> order = markerOrder();
    // The walk goes from the last-drawn marker down, so overlapping markers resolve to the one
    // shown on top.
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        const MapMarker& m = m_markers[*it];
        const QImage& img = imageOf(m);
        // Image width is in device pixels. A 64 px image at ratio 2 is 32 wide, giving half 16.
        // With no image the width is taken as 16, so half is 8, raised to 12.
        const double dpr = img.isNull() ? 1.0 : img.devicePixelRatio();
        // Small markers still get a finger-sized target.
        const double half = std::max(12.0, (img.isNull() ? 16.0 : img.width() / dpr) / 2);
        const QPointF at = toScreen(m.lat, m.lng);
        if (std::abs(screen.x() - at.x()) <= half && std::abs(screen.y() - at.y()) <= half)
            return *it;
    }
    return -1;
}

TileMapView::TileRange TileMapView::tileRange() const
{
    // Columns are left unbounded and wrapped later. Rows are clamped to 0..count-1 because the
    // world does not repeat vertically.
    const int count = 1 << m_zoom;
    const double left = m_center.x() - width() / 2.0, top = m_center.y() - height() / 2.0;
    return {int(std::floor(left / WebMercator::kTileSize)), int(std::floor((left + width()) / WebMercator::kTileSize)),
            std::max(0, int(std::floor(top / WebMercator::kTileSize))),
            std::min(count - 1, int(std::floor((top + height()) / WebMercator::kTileSize)))};
}

QList<MapTileSource::Tile> TileMapView::visibleTiles() const
{
    QList<MapTileSource::Tile> tiles;
    const int count = 1 << m_zoom;
    const TileRange r = tileRange();
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            tiles.append({m_zoom, ((x % count) + count) % count, y});
    // Nearest the centre first.
    const QPointF c = m_center / WebMercator::kTileSize;
    std::stable_sort(tiles.begin(), tiles.end(), [&](const MapTileSource::Tile& a, const MapTileSource::Tile& b) {
        // Distance is measured in tile units from the centre, with the centre's column folded into
        // 0..count.
        auto d = [&](const MapTileSource::Tile& t) { return std::hypot(t.y + 0.5 - c.y(), t.x + 0.5 - std::fmod(c.x(), count)); };
        return d(a) < d(b);
    });
    return tiles;
}

void TileMapView::requestTiles()
{
    // Nothing is requested before the widget has a size; resizeEvent asks again once it does.
    if (m_source && m_source->enabled() && width() > 0 && height() > 0)
        m_source->want(visibleTiles());
}

void TileMapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
    requestTiles();
}

void TileMapView::placeButtons()
{
    const int margin = 12;
    // Zoom-out sits 12 px from the right and 34 px above the bottom; zoom-in sits 6 px above it.
    m_zoomOut->move(width() - m_zoomOut->width() - margin, height() - m_zoomOut->height() - 34);
    m_zoomIn->move(m_zoomOut->x(), m_zoomOut->y() - m_zoomIn->height() - 6);
}

void TileMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Each layer paints over the one before, so the grid shows only where no tile has loaded.
    p.fillRect(rect(), Style::Map::ground);
    paintGrid(p);
    paintTiles(p);
    paintPolygons(p);
    paintMarkers(p);
    paintAttribution(p);
}

void TileMapView::paintGrid(QPainter& p)
{
    const double degreesPerPixel = 360.0 / WebMercator::worldSize(m_zoom);
    // The coarsest step whose lines lie at most about 220 pixels apart.
    double step = kGridSteps[std::size(kGridSteps) - 1];
    // At 0.01 degrees per pixel, a 10° step spans 1000 px, 5° spans 500 and 2° spans 200, which is
    // at most 220, so 2 is taken. If no step fits, the finest stays.
    for (double s : kGridSteps) {
        if (s / degreesPerPixel <= 220) {
            step = s;
            break;
        }
    }
    const LatLng topLeft = toLatLng(QPointF(0, 0));
    const LatLng bottomRight = toLatLng(QPointF(width(), height()));
    p.save();
    const QPen line(Style::Map::gridLine, 1);
    const QPen label(Style::Map::gridLabel);
    p.setFont(KitMetrics::font(11));
    // A 2° step gives 0 decimals, 0.05 gives 2 and 0.0001 gives 4.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step))));
    // Longitudes: the view may straddle the antimeridian, so walk in screen order.
    double west = topLeft.longitude;
    double east = bottomRight.longitude;
    // When west is 170 and east is -170, east becomes 190, so lines run from 170 to 190. Those
    // above 180 are placed and labelled as negative longitudes.
    if (east < west)
        east += 360;
    for (double lng = std::ceil(west / step) * step; lng <= east; lng += step) {
        const double x = toScreen(0, lng > 180 ? lng - 360 : lng).x();
        p.setPen(line);
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
        p.setPen(label);
        p.drawText(QPointF(x + 4, 14), QString::number(lng > 180 ? lng - 360 : lng, 'f', decimals) + u"°"_s);
    }
    // Latitudes walk up from the bottom edge; each y comes from toScreen at the left edge's
    // longitude.
    for (double lat = std::ceil(bottomRight.latitude / step) * step; lat <= topLeft.latitude; lat += step) {
        const double y = toScreen(lat, topLeft.longitude).y();
        p.setPen(line);
        p.drawLine(QPointF(0, y), QPointF(width(), y));
        p.setPen(label);
        p.drawText(QPointF(4, y - 4), QString::number(lat, 'f', decimals) + u"°"_s);
    }
    p.restore();
}

void TileMapView::paintTiles(QPainter& p)
{
    if (!m_source || !m_source->enabled())
        return;
    const int count = 1 << m_zoom;
    const double left = m_center.x() - width() / 2.0, top = m_center.y() - height() / 2.0;
    const TileRange r = tileRange();
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            // Column -1 with count 4 fetches tile column 3, drawn to the left of column 0.
            const QImage img = m_source->image({m_zoom, ((x % count) + count) % count, y});
            if (img.isNull())
                continue; // the grid shows through
            // The target uses the unwrapped column, so a wrapped tile appears at its repeated
            // position.
            const QRectF target(x * WebMercator::kTileSize - left, y * WebMercator::kTileSize - top,
                                WebMercator::kTileSize, WebMercator::kTileSize);
            p.drawImage(target, img);
        }
    }
}

void TileMapView::paintPolygons(QPainter& p)
{
    for (const MapPolygon& shape : m_polygons) {
        if (shape.vertices.isEmpty())
            continue;
        QPainterPath path;
        path.moveTo(toScreen(shape.vertices.first().lat, shape.vertices.first().lng));
        for (const GeoPos& v : shape.vertices)
            path.lineTo(toScreen(v.lat, v.lng));
        path.closeSubpath();
        p.setPen(QPen(Style::Map::outline, 1));
        p.setBrush(shape.selected ? Style::Map::selectedFill : Style::Map::otherFill);
        p.drawPath(path);
    }
}

void TileMapView::paintMarkers(QPainter& p)
{
    for (int i : markerOrder()) {
        const MapMarker& m = m_markers[i];
        const QImage& img = imageOf(m);
        if (img.isNull())
            continue;
        // The image is drawn centred on its point at logical size, so a high-density image keeps
        // its intended screen size.
        const QSizeF logical = QSizeF(img.size()) / img.devicePixelRatio();
        const QPointF at = toScreen(m.lat, m.lng);
        p.drawImage(QRectF(at - QPointF(logical.width() / 2, logical.height() / 2), logical), img);
    }
}

void TileMapView::paintAttribution(QPainter& p)
{
    // The attribution shows only while the tile source is enabled.
    if (m_attribution.isEmpty() || !m_source || !m_source->enabled())
        return;
    p.save();
    p.setFont(KitMetrics::font(10));
    const QFontMetrics fm = p.fontMetrics();
    // The box hugs the text, 12 px wider and 6 px taller, in the bottom-right corner.
    const QRectF box(width() - fm.horizontalAdvance(m_attribution) - 12, height() - fm.height() - 6,
                     fm.horizontalAdvance(m_attribution) + 12, fm.height() + 6);
    p.fillRect(box, Style::Map::attribution);
    p.setPen(Style::textStrong);
    p.drawText(box, Qt::AlignCenter, m_attribution);
    p.restore();
}

void TileMapView::zoomAround(int zoom, const QPointF& screen)
{
    zoom = std::clamp(zoom, int(WebMercator::kMinZoom), int(WebMercator::kMaxZoom));
    // A clamped zoom equal to the current one does nothing, so clicks at the limits emit no
    // cameraChanged.
    if (zoom == m_zoom)
        return;
    // Keep the point under the pointer where it is.
    const LatLng anchor = toLatLng(screen);
    const QPointF offset = screen - QPointF(width() / 2.0, height() / 2.0);
    m_zoom = zoom;
    // The anchor's new world pixel minus the same screen offset puts the anchor back under the
    // pointer; a point 100 px right of centre stays 100 px right.
    m_center = WebMercator::toPixel(anchor.latitude, anchor.longitude, m_zoom) - offset;
    requestTiles();
    update();
    emit cameraChanged();
}

void TileMapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = m_lastAt = event->position();
    m_moved = false;
    m_dragged = false;
    const int hit = markerAt(event->position());
    // A marker with consumeTaps owns the press and the map does not pan. Other markers let the map
    // pan but keep their id for the tap at release.
    if (hit >= 0 && m_markers[hit].consumeTaps) {
        m_press = Press::marker;
        m_pressedMarker = m_markers[hit].id;
    } else {
        m_press = Press::pan;
        m_pressedMarker = hit >= 0 ? m_markers[hit].id : QString();
        setCursor(Qt::ClosedHandCursor);
    }
}

void TileMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_press == Press::none)
        return;
    const QPointF at = event->position();
    // Movement under kTapSlop still counts as a tap.
    if (!m_moved && QLineF(at, m_pressAt).length() < kTapSlop)
        return;
    m_moved = true;
    if (m_press == Press::pan) {
        // Subtracting the pointer's movement makes the map content follow the pointer.
        m_center -= at - m_lastAt;
        const double size = WebMercator::worldSize(m_zoom);
        // y is kept inside the world, and x wraps into 0..size, so a pan past the antimeridian
        // continues.
        m_center.setY(std::clamp(m_center.y(), 0.0, size));
        m_center.setX(std::fmod(std::fmod(m_center.x(), size) + size, size));
        m_lastAt = at;
        requestTiles();
        update();
        emit cameraChanged();
        return;
    }
    const auto it = std::find_if(m_markers.cbegin(), m_markers.cend(),
                                 [this](const MapMarker& m) { return m.id == m_pressedMarker; });
    // For a marker that is not draggable the movement is ignored, but m_moved is already set, so
    // no tap is emitted at release.
    if (it == m_markers.cend() || !it->draggable)
        return;
    m_dragged = true;
    m_lastAt = at;
    const LatLng to = toLatLng(at);
    // The view does not move the marker itself; its position changes only when setShapes is
    // called.
    emit markerDragged(m_pressedMarker, to.latitude, to.longitude);
}

void TileMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_press == Press::none)
        return;
    // The press state is reset before any signal is emitted, so slots run with the press already
    // finished.
    const Press press = m_press;
    const QString marker = m_pressedMarker;
    m_press = Press::none;
    m_pressedMarker.clear();
    setCursor(Qt::OpenHandCursor);
    // A dragged marker ends its drag; an unmoved one is tapped; a moved but undragged one emits
    // nothing.
    if (press == Press::marker) {
        if (m_dragged)
            emit markerDragEnded(marker);
        else if (!m_moved)
            emit markerTapped(marker);
        return;
    }
    // A pan that moved is not a tap.
    if (m_moved)
        return;
    // A marker that lets taps through (a polygon's centre) still hears them.
    if (!marker.isEmpty())
        emit markerTapped(marker);
    // mapTapped follows even after a pass-through marker was tapped.
    const LatLng at = toLatLng(event->position());
    emit mapTapped(at.latitude, at.longitude);
}

void TileMapView::wheelEvent(QWheelEvent* event)
{
    // Each wheel notch is 120 units, and integer division drops partial turns: 240 gives 2 levels
    // and 60 gives none.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomAround(m_zoom + steps, event->position());
    // The event is accepted on every path, so the wheel never scrolls a parent.
    event->accept();
}
