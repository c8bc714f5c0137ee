#pragma once

#include "farm/geo_pos.h"

#include <QList>
#include <QObject>
#include <QString>

// One undo step: a deep copy of the polygons (coordinates and kind only) and
// the selected index.
struct HistoryMap {
    QList<QList<GeoPos>> poligonos;
    int indexSelecionado = 0;
};

// What the map shows for one point: its id ("polygon-point", or "c-polygon"
// for a centre), the spot, the picture kind and how it behaves.
struct MapMarker {
    enum class Kind { primary, secondary };
    QString id;
    double lat = 0;
    double lng = 0;
    Kind kind = Kind::primary;
    int zIndex = 0;
    bool draggable = false;
    bool consumeTaps = true;
    int polygon = 0;  // polygon index
    int point = -1;   // point index in the ring; -1 for a centre marker
};

// One outline: the vertices only, in ring order.
struct MapPolygon {
    QString id;
    QList<GeoPos> vertices;
    bool selected = false;
};

// The editing rules of the perimeter capture, apart from any map: rings of
// vertices and edge mid-points, taps, drags, selection, clear and undo, and
// what the map must show (markers, outlines, areas).
//
// A ring built by taps alternates vertex and mid-point and ends with the
// mid-point of its closing edge; points handed in are all vertices and get
// mid-points only when touched. Undo goes back no further than the polygons
// the page opened with. The outline being edited never crosses itself: a tap
// goes where it keeps the outline simple (the end of the ring when it can), a
// drag that would cross goes back, and a crossing outline is not saved.
class MarcarPoligonoMapaController : public QObject {
    Q_OBJECT
public:
    // What the page tells the user when the controller refuses a change.
    enum class Aviso {
        pontoRecusado,   // no place for the tapped point keeps the outline simple
        arrastoDesfeito, // the dragged point would make the outline cross; it went back
        contornoCruzado, // the outline crosses itself and cannot be saved
    };

    explicit MarcarPoligonoMapaController(QObject* parent = nullptr);

    QList<QList<GeoPos>> poligonos;
    QList<HistoryMap> historico;
    int indexSelecionado = 0;
    QList<double> areas;
    QList<MapMarker> markers;
    QList<MapPolygon> polygons;

    // Adds the given points as a polygon (every one a vertex) and updates.
    void initController(const QList<GeoPos>& pontos);

    void onAddGeoPos(const GeoPos& p);
    void onDragGeoPos(int index, const GeoPos& p);
    void onDragEnd(int index);
    void selectPolygon(int index);
    void deletePoligono();
    void desfazer();
    void updateMap(bool drag = false);

    // The first polygon's points, vertices and mid-points in ring order.
    QList<GeoPos> resultado() const;
    // Saving is offered when the first polygon has more than three points.
    bool podeSalvar() const;
    // The first polygon's outline does not cross itself (a stored perimeter
    // may); saving needs it.
    bool contornoSimples() const;
    // The first polygon's area in hectares, as the label shows it (0.01 while
    // nothing was computed); the label shows only above 0.
    double areaExibida() const;

    static GeoPos pontoMedio(const GeoPos& a, const GeoPos& b);
    static QList<QList<GeoPos>> copy(const QList<QList<GeoPos>>& poligonos);

signals:
    void changed();
    void aviso(MarcarPoligonoMapaController::Aviso aviso);

private:
    QList<GeoPos>& selecionado();
    static QList<GeoPos> vertices(const QList<GeoPos>& ring);
    void inserirVertice(int depoisDoVertice, const GeoPos& v);
    void addSecondaryMarker(const GeoPos& p);
    void removerSecundariosVizinhos(const GeoPos& p);
    void pushHistory();
    // Puts back the last step kept (or the opening outline) and redraws.
    void restaura();
    void generateMarkers(bool drag);
    void createMarkersCentersPolygon();
    void generatePolygon();
    void calculaArea();

    HistoryMap m_inicial;
};
