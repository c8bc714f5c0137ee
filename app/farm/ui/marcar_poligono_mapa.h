#pragma once

#include "farm/app_location.h"
#include "farm/geo_pos.h"
#include "farm/marcar_poligono_mapa_controller.h"
#include "kit/scaffold_app.h"

#include <QImage>
#include <QList>
#include <qcoro/qcorotask.h>

class MapTileSource;
class QLabel;
class TileMapView;

// The perimeter capture: a map on which each tap adds a vertex, handles
// between vertices can be dragged to add more, the area shows while drawing,
// with clear and undo. Closes with the first polygon's points (vertices and
// edge mid-points in ring order) when the person saves; "back" gives nothing.
// The map shows at once at the start place; the device's position, which may
// take seconds or never come, moves the camera only if nobody has yet.
// A change that would make the outline cross itself is refused with a message.
class MarcarPoligonoMapa : public ScaffoldApp {
    Q_OBJECT
public:
    static inline constexpr double kStartLat = -24.7;
    static inline constexpr double kStartLng = -53.5;
    static inline constexpr int kStartZoom = 17;
    static inline constexpr int kFitPadding = 95;
    static inline constexpr int kFitDelayMs = 1000;

    // A null source takes the tiles of the settings.
    explicit MarcarPoligonoMapa(QList<GeoPos> pontos, MapTileSource* source = nullptr, QWidget* parent = nullptr);

    MarcarPoligonoMapaController* controller() const { return m_controller; }
    TileMapView* map() const { return m_map; }
    bool fitted() const { return m_fitted; }

    void salvar();
    QCoro::Task<> openSettings();
    void mostraAviso(MarcarPoligonoMapaController::Aviso aviso);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> getPosition();
    QCoro::Task<> generateImgMarkers();
    void showMap();
    void navigateCenter();
    void render();
    void refreshShapes();
    void placeAreaLabel();

    MarcarPoligonoMapaController* m_controller;
    MapTileSource* m_source;
    AppLocation m_location;
    QWidget* m_mapHolder = nullptr;
    TileMapView* m_map = nullptr;
    QLabel* m_area = nullptr;
    QImage m_primary;
    QImage m_secondary;
    bool m_fitted = false;
};
