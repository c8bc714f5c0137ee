/*
 * Keeps the polygons of a perimeter edit as rings of vertices and edge mid-points, and turns each
 * user action into a new ring state. Taps, drags, selection and deletion change poligonos, push a
 * deep copy onto historico, then call updateMap, which rebuilds markers, outlines and areas from
 * scratch and emits changed. selecionado() is the way in to the ring being edited and makes sure
 * one exists. Undo drops the last step and restores the one before, falling back to the snapshot
 * initController took.
 */
#include "farm/marcar_poligono_mapa_controller.h"

#include "common/app_error.h"
#include "common/logging.h"
#include "farm/centroid.h"
#include "farm/geodesia.h"
#include "farm/poligono_simples.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

MarcarPoligonoMapaController::MarcarPoligonoMapaController(QObject* parent) : QObject(parent) {}

void MarcarPoligonoMapaController::initController(const QList<GeoPos>& pontos)
{
    QList<GeoPos> ring;
    ring.reserve(pontos.size());
    for (const GeoPos& p : pontos) {
        GeoPos v(p.lat, p.lng);
        v.principal = true;
        v.ativo = true;
        ring.append(v);
    }
    poligonos.append(ring);
    // The points become a new ring after any already held; this snapshot, not a history step, is
    // the floor that undo returns to.
    m_inicial = {copy(poligonos), indexSelecionado};
    updateMap();
}

QList<GeoPos>& MarcarPoligonoMapaController::selecionado()
{
    // Always yields a ring: an empty list gets one empty ring, and the index is clamped into
    // range, so a stale index left by deletion or restore still lands on a ring.
    if (poligonos.isEmpty()) {
        poligonos.append(QList<GeoPos>());
        indexSelecionado = 0;
    }
    indexSelecionado = std::clamp(indexSelecionado, 0, int(poligonos.size()) - 1);
    return poligonos[indexSelecionado];
}

GeoPos MarcarPoligonoMapaController::pontoMedio(const GeoPos& a, const GeoPos& b)
{
    // A plain average of degrees, not a geodesic midpoint: (10, 20) and (12, 24) give (11, 22).
    GeoPos m((a.lat + b.lat) / 2, (a.lng + b.lng) / 2);
    m.principal = false;
    m.ativo = true;
    return m;
}

QList<QList<GeoPos>> MarcarPoligonoMapaController::copy(const QList<QList<GeoPos>>& source)
{
    QList<QList<GeoPos>> out;
    out.reserve(source.size());
    for (const QList<GeoPos>& ring : source) {
        QList<GeoPos> r;
        r.reserve(ring.size());
        for (const GeoPos& p : ring) {
            GeoPos c(p.lat, p.lng);
            c.principal = p.principal;
            // Only position and kind carry over, and ativo is always reset to true, so each
            // history step holds points built afresh.
            c.ativo = true;
            r.append(c);
        }
        out.append(r);
    }
    return out;
}

void MarcarPoligonoMapaController::pushHistory() { historico.append({copy(poligonos), indexSelecionado}); }

QList<GeoPos> MarcarPoligonoMapaController::vertices(const QList<GeoPos>& ring)
{
    QList<GeoPos> out;
    for (const GeoPos& p : ring)
        if (p.principal)
            out.append(p);
    return out;
}

void MarcarPoligonoMapaController::onAddGeoPos(const GeoPos& p)
{
    GeoPos v(p.lat, p.lng);
    v.principal = true;
    const QList<GeoPos> atuais = vertices(selecionado());
    const int n = int(atuais.size());
    // A tap adds after the last vertex; where that would cross the outline,
    // the point goes into the edge that keeps it simple.
    const std::optional<int> depois = PoligonoSimples::posicaoSimples(atuais, v);
    if (!depois) {
        emit aviso(Aviso::pontoRecusado);
        return;
    }
    if (*depois == n - 1)
        selecionado().append(v);
    else
        inserirVertice(*depois, v);
    // Mid-points around the new vertex are redone before the step is recorded, so history holds
    // the finished ring.
    addSecondaryMarker(v);
    pushHistory();
    updateMap();
}

void MarcarPoligonoMapaController::inserirVertice(int depoisDoVertice, const GeoPos& v)
{
    QList<GeoPos>& ring = selecionado();
    // visto counts vertices only, skipping mid-points, to map the vertex index from posicaoSimples
    // onto the full ring. If no vertex matches, the point goes at the end.
    int visto = -1;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        if (!ring[i].principal || ++visto != depoisDoVertice)
            continue;
        // The edge's mid-point gives way to the vertex; addSecondaryMarker
        // then puts one on each of its two new edges.
        if (i + 1 < ring.size() && !ring[i + 1].principal)
            ring[i + 1] = v;
        else
            ring.insert(i + 1, v);
        return;
    }
    ring.append(v);
}

void MarcarPoligonoMapaController::onDragGeoPos(int index, const GeoPos& p)
{
    QList<GeoPos>& ring = selecionado();
    if (index < 0 || index >= ring.size())
        return;
    GeoPos v(p.lat, p.lng);
    v.principal = true; // whatever was dragged is a vertex from now on
    ring[index] = v;
    // drag = true hides every mid-point marker while the point moves, since its neighbouring
    // mid-points stay stale until onDragEnd.
    updateMap(true);
}

void MarcarPoligonoMapaController::onDragEnd(int index)
{
    QList<GeoPos>& ring = selecionado();
    if (index < 0 || index >= ring.size())
        return;
    const GeoPos dragged = ring[index]; // a copy: the ring changes under it
    // Mid-points beside the dragged point are rebuilt before the check. No step was pushed during
    // the drag, so restaura's last step is the outline before it.
    addSecondaryMarker(dragged);
    if (!PoligonoSimples::eSimples(vertices(selecionado()))) {
        restaura(); // the outline before the drag
        emit aviso(Aviso::arrastoDesfeito);
        return;
    }
    pushHistory();
    updateMap();
}

void MarcarPoligonoMapaController::removerSecundariosVizinhos(const GeoPos& p)
{
    QList<GeoPos>& r = selecionado();
    // The point is found by value. Its index is looked up again after the first removal, because
    // deleting a point before it shifts it down. Example: with [v0, m0, v1, m1, v2, m2] and v1, m0
    // goes, v1 then sits at 1 and m1 goes, leaving [v0, v1, v2, m2].
    qsizetype i = r.indexOf(p);
    if (i < 0)
        return;
    const qsizetype before = i == 0 ? r.size() - 1 : i - 1;
    if (!r[before].principal)
        r.removeAt(before);
    i = r.indexOf(p);
    if (i < 0)
        return;
    const qsizetype after = i == r.size() - 1 ? 0 : i + 1;
    if (!r[after].principal)
        r.removeAt(after);
}

void MarcarPoligonoMapaController::addSecondaryMarker(const GeoPos& p)
{
    QList<GeoPos>& r = selecionado();
    // Three taps, traced: [v0, v1] gets one mid-point, [v0, m, v1], and stops at three points
    // since its closing edge is the same edge. Appending v2 then puts m12 in front of v2 and m20
    // after it, wrapping to r[0]: [v0, m01, v1, m12, v2, m20].
    if (r.size() <= 1)
        return;
    if (r.size() > 2)
        removerSecundariosVizinhos(p);
    const qsizetype a = r.indexOf(p);
    if (a < 0)
        return;
    const qsizetype b = a == 0 ? r.size() - 1 : a - 1;
    r.insert(a, pontoMedio(r[a], r[b]));
    if (r.size() <= 3)
        return;
    const qsizetype c = r.indexOf(p);
    const qsizetype d = r.size();
    r.insert(c + 1, pontoMedio(r[c], c + 1 == d ? r[0] : r[c + 1]));
}

void MarcarPoligonoMapaController::selectPolygon(int index)
{
    if (index < 0 || index >= poligonos.size())
        return;
    indexSelecionado = index;
    // Changing the selection is an undo step too.
    pushHistory();
    updateMap();
}

void MarcarPoligonoMapaController::deletePoligono()
{
    if (!poligonos.isEmpty() && indexSelecionado >= 0 && indexSelecionado < poligonos.size())
        poligonos.removeAt(indexSelecionado);
    // The previous polygon takes the selection. When the first one goes, the index becomes -1, so
    // an empty ring is appended and index 0 chosen: [A] leaves one empty ring, while [A, B] leaves
    // B selected with an empty ring after it.
    --indexSelecionado;
    if (indexSelecionado < 0) {
        poligonos.append(QList<GeoPos>());
        indexSelecionado = 0;
    }
    pushHistory();
    updateMap();
}

void MarcarPoligonoMapaController::desfazer()
{
    if (historico.isEmpty())
        return;
    // Each entry is the state after a step, so dropping the last leaves the state before it on
    // top.
    historico.removeLast();
    restaura();
}

void MarcarPoligonoMapaController::restaura()
{
    // With no step left, back to what the page opened with (never past it:
    // a stored perimeter is not lost by undoing once too often).
    const HistoryMap& to = historico.isEmpty() ? m_inicial : historico.last();
    // Copied so that later edits to poligonos never change the stored step.
    poligonos = copy(to.poligonos);
    indexSelecionado = to.indexSelecionado;
    if (poligonos.isEmpty()) {
        poligonos.append(QList<GeoPos>());
        indexSelecionado = 0;
    }
    updateMap();
}

void MarcarPoligonoMapaController::updateMap(bool drag)
{
    // Order matters: generateMarkers clears markers and createMarkersCentersPolygon appends to
    // them.
    generateMarkers(drag);
    createMarkersCentersPolygon();
    generatePolygon();
    calculaArea();
    emit changed();
}

void MarcarPoligonoMapaController::generateMarkers(bool drag)
{
    markers.clear();
    for (int i = 0; i < poligonos.size(); ++i) {
        const QList<GeoPos>& ring = poligonos[i];
        // Stops at the first empty ring, so rings after it get no markers; generatePolygon does
        // the same.
        if (ring.isEmpty())
            break;
        const bool selected = i == indexSelecionado;
        for (int j = 0; j < ring.size(); ++j) {
            const GeoPos& p = ring[j];
            // Mid-point markers show only for the selected ring, and never during a drag.
            if (!p.principal && (!selected || drag))
                continue;
            MapMarker m;
            m.id = u"%1-%2"_s.arg(i).arg(j);
            m.lat = p.lat;
            m.lng = p.lng;
            m.kind = p.principal ? MapMarker::Kind::primary : MapMarker::Kind::secondary;
            m.zIndex = j;
            // Only the selected ring's points can be dragged. point j indexes the full ring,
            // vertices and mid-points alike.
            m.draggable = selected;
            m.consumeTaps = true;
            m.polygon = i;
            m.point = j;
            markers.append(m);
        }
    }
}

void MarcarPoligonoMapaController::createMarkersCentersPolygon()
{
    const Centroid centroid;
    for (int i = 0; i < poligonos.size(); ++i) {
        // Only unselected rings with more than two points, mid-points counted, get a centre
        // marker. It leaves point at -1 and lets taps through.
        if (i == indexSelecionado || poligonos[i].size() <= 2)
            continue;
        MapMarker m;
        m.id = u"c-%1"_s.arg(i);
        m.lat = centroid.centroidX(poligonos[i]);
        m.lng = centroid.centroidY(poligonos[i]);
        if (!std::isfinite(m.lat) || !std::isfinite(m.lng))
            continue; // a polygon without area has no centre to tap
        m.kind = MapMarker::Kind::primary;
        m.draggable = false;
        m.consumeTaps = false;
        m.polygon = i;
        markers.append(m);
    }
}

void MarcarPoligonoMapaController::generatePolygon()
{
    polygons.clear();
    for (int i = 0; i < poligonos.size(); ++i) {
        if (poligonos[i].isEmpty())
            break;
        MapPolygon shape;
        shape.id = QString::number(i);
        shape.selected = i == indexSelecionado;
        for (const GeoPos& p : poligonos[i])
            if (p.principal)
                shape.vertices.append(p);
        polygons.append(shape);
    }
}

void MarcarPoligonoMapaController::calculaArea()
{
    areas.clear();
    for (const QList<GeoPos>& ring : poligonos) {
        double area = 0;
        try {
            // The area comes from the whole ring, mid-points included. One entry is kept per ring,
            // empty ones too, so areas lines up with poligonos by index.
            area = funAreaPolygon(ring);
        } catch (const CoordenadaForaDaFaixa& e) {
            // The map keeps its points on the earth; a stray one shows no area.
            qCWarning(lcApp).noquote() << e.message();
        }
        areas.append(std::isfinite(area) ? area : 0.0);
    }
}

QList<GeoPos> MarcarPoligonoMapaController::resultado() const
{
    // The first polygon, not the selected one, is the result.
    return poligonos.isEmpty() ? QList<GeoPos>() : poligonos.first();
}

// The count includes mid-points: two taps give three points and cannot be saved, three taps give
// six, and four handed-in points give four.
bool MarcarPoligonoMapaController::podeSalvar() const { return !poligonos.isEmpty() && poligonos.first().size() > 3; }

bool MarcarPoligonoMapaController::contornoSimples() const
{
    // With no polygons, the outline counts as simple.
    return poligonos.isEmpty() || PoligonoSimples::eSimples(vertices(poligonos.first()));
}

double MarcarPoligonoMapaController::areaExibida() const { return areas.isEmpty() ? 0.01 : areas.first(); }
