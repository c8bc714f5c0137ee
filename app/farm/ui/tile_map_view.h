#pragma once

#include "farm/lat_lng_bounds.h"
#include "farm/map_tile_source.h"
#include "farm/marcar_poligono_mapa_controller.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QToolButton;

// A slippy map of our own: Web Mercator tiles from a MapTileSource under a
// latitude/longitude grid where tiles are missing, outlines through their
// vertices, and centred, z-ordered markers that can be dragged. Dragging the
// ground pans, the wheel and the +/- buttons zoom; a press that moves only a
// few pixels is a tap.
class TileMapView : public QWidget {
    Q_OBJECT
public:
    // A press that moves less than this many pixels is a tap.
    static constexpr double kTapSlop = 6;

    explicit TileMapView(MapTileSource* source, QWidget* parent = nullptr);

    void setCamera(double lat, double lng, int zoom);
    // Shows the whole box with `padding` pixels on every side.
    void fitBounds(const LatLngBounds& bounds, double padding);
    double centerLat() const;
    double centerLng() const;
    int zoom() const { return m_zoom; }

    void setShapes(const QList<MapMarker>& markers, const QList<MapPolygon>& polygons);
    void setMarkerImages(const QImage& primary, const QImage& secondary);
    void setAttribution(const QString& text);

    // Screen position of a point, and the point under a screen position.
    QPointF toScreen(double lat, double lng) const;
    LatLng toLatLng(const QPointF& screen) const;
    // The marker drawn on top at a screen position, or -1.
    int markerAt(const QPointF& screen) const;

    MapTileSource* source() const { return m_source; }

signals:
    void mapTapped(double lat, double lng);
    void markerTapped(const QString& id);
    void markerDragged(const QString& id, double lat, double lng);
    void markerDragEnded(const QString& id);
    void cameraChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoomAround(int zoom, const QPointF& screen);
    // The tiles under the view (x may run past the world's edge, it wraps).
    struct TileRange {
        int x0, x1, y0, y1;
    };
    TileRange tileRange() const;
    QList<MapTileSource::Tile> visibleTiles() const;
    void requestTiles();
    void paintGrid(QPainter& p);
    void paintTiles(QPainter& p);
    void paintPolygons(QPainter& p);
    void paintMarkers(QPainter& p);
    void paintAttribution(QPainter& p);
    const QImage& imageOf(const MapMarker& marker) const;
    QList<int> markerOrder() const;
    void placeButtons();

    QPointer<MapTileSource> m_source;
    QPointF m_center; // world pixel at m_zoom
    int m_zoom = 17;
    QList<MapMarker> m_markers;
    QList<MapPolygon> m_polygons;
    QImage m_primary;
    QImage m_secondary;
    QString m_attribution;

    enum class Press { none, pan, marker };
    Press m_press = Press::none;
    QPointF m_pressAt;
    QPointF m_lastAt;
    QString m_pressedMarker;
    bool m_moved = false;
    bool m_dragged = false;

    QToolButton* m_zoomIn;
    QToolButton* m_zoomOut;
};
