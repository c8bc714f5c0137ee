/*
 * Drives the polygon-marking map controller and the marker-scale preferences through their public
 * calls, then checks the resulting state. Taps, drags, undo and delete go in. After each step the
 * tests check the ring from resultado(), the markers, the drawn polygons, historico and any avisos
 * emitted. Every controller case calls initController first, either empty or with stored vertices,
 * before anything else. kinds turns a ring into a short V/m string, and tapped feeds several taps
 * in one call, so each case can state its expected ring compactly. The preference test writes to a
 * FakePlatform's preference map and reads the results through await.
 */
#include "farm/geodesia.h"
#include "farm/map_marker_preferences.h"
#include "farm/marcar_poligono_mapa_controller.h"
#include "farm/poligono_simples.h"

#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Four corners of a small square about 0.001 degrees on a side, given as latitude and longitude.
// Most rings below are built from these points in this order.
const GeoPos A(-24.700, -53.500);
const GeoPos B(-24.700, -53.499);
const GeoPos C(-24.701, -53.499);
const GeoPos D(-24.701, -53.500);

// The ring as text: V for a vertex, m for a mid-point.
QString kinds(const QList<GeoPos>& ring)
{
    // Each point's principal flag becomes one letter, so a whole ring compares as a string; for
    // example, three taps give VmVmVm.
    QString s;
    for (const GeoPos& p : ring)
        s += p.principal ? u'V' : u'm';
    return s;
}

QList<GeoPos> tapped(MarcarPoligonoMapaController& c, std::initializer_list<GeoPos> taps)
{
    // The taps are added to whatever the controller already holds, so a second call on the same
    // controller continues the same outline.
    for (const GeoPos& p : taps)
        c.onAddGeoPos(p);
    return c.resultado();
}

} // namespace

TEST(MarcarPoligono, TapsBuildARingOfVerticesAndMidPoints)
{
    // Each case gives the taps, the expected V/m pattern, and whether saving is allowed; saving
    // first turns on at three taps.
    struct Case {
        const char* label;
        QList<GeoPos> taps;
        QString ring;
        bool save;
    } const cases[] = {
        {"one tap", {A}, "V", false},
        {"two taps", {A, B}, "VmV", false},
        {"three taps", {A, B, C}, "VmVmVm", true},
        {"four taps", {A, B, C, D}, "VmVmVmVm", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        // Each case gets a fresh controller, so no ring or history carries over between cases.
        MarcarPoligonoMapaController c;
        c.initController({});
        for (const GeoPos& p : k.taps)
            c.onAddGeoPos(p);
        EXPECT_EQ(kinds(c.resultado()), k.ring);
        EXPECT_EQ(c.podeSalvar(), k.save);
        // One history snapshot is recorded per tap.
        EXPECT_EQ(c.historico.size(), k.taps.size());
    }

    // The fourth vertex goes after the third; the closing mid-point C-A goes,
    // C-D and D-A come.
    MarcarPoligonoMapaController c;
    c.initController({});
    const QList<GeoPos> three = tapped(c, {A, B, C});
    // With three vertices the ring is A, m(A,B), B, m(B,C), C, m(C,A), so index 3 holds the B-C
    // mid-point and index 5 holds the closing mid-point.
    EXPECT_EQ(three[3], MarcarPoligonoMapaController::pontoMedio(B, C));
    EXPECT_EQ(three[5], MarcarPoligonoMapaController::pontoMedio(C, A));
    // This tapped call continues on the same controller, so D becomes the fourth tap.
    const QList<GeoPos> four = tapped(c, {D});
    const QList<GeoPos> expected = {A, MarcarPoligonoMapaController::pontoMedio(A, B), B,
                                    MarcarPoligonoMapaController::pontoMedio(B, C), C,
                                    MarcarPoligonoMapaController::pontoMedio(C, D), D,
                                    MarcarPoligonoMapaController::pontoMedio(D, A)};
    EXPECT_EQ(four, expected);
    EXPECT_FALSE(four.contains(MarcarPoligonoMapaController::pontoMedio(C, A)));
    // The label shows the square's area; the markers: 4 vertices, 4 handles, ids "0-j".
    EXPECT_NEAR(c.areaExibida(), funAreaPolygon({A, B, C, D}), 1e-6);
    // There are eight markers, one per ring point. Index 5 is the C-D mid-point, a draggable
    // secondary marker with id 0-5 and zIndex 5, matching its ring index.
    ASSERT_EQ(c.markers.size(), 8);
    EXPECT_EQ(c.markers[5].id, u"0-5");
    EXPECT_EQ(c.markers[5].kind, MapMarker::Kind::secondary);
    EXPECT_EQ(c.markers[5].zIndex, 5);
    EXPECT_TRUE(c.markers[5].draggable);
    ASSERT_EQ(c.polygons.size(), 1);
    // The drawn outline holds only the vertices, with no mid-points.
    EXPECT_EQ(c.polygons[0].vertices, QList<GeoPos>({A, B, C, D}));
}

TEST(MarcarPoligono, DraggingAMidHandleSplitsTheEdge)
{
    MarcarPoligonoMapaController c;
    c.initController({});
    tapped(c, {A, B, C});
    const GeoPos P(-24.6995, -53.4995);
    // Index 1 is the A-B mid-point of the six-point ring, so dragging it places P between A and B.
    c.onDragGeoPos(1, P);
    // While dragging, handles are hidden and the outline follows the point.
    for (const MapMarker& m : c.markers)
        EXPECT_EQ(m.kind, MapMarker::Kind::primary);
    // The outline already shows P between A and B before the drag ends.
    EXPECT_EQ(c.polygons[0].vertices, QList<GeoPos>({A, P, B, C}));
    // Ending the drag turns P into a vertex at index 2, with new mid-points P-A and P-B on either
    // side. The ring grows to eight points and a fourth snapshot is recorded.
    c.onDragEnd(1);
    EXPECT_EQ(kinds(c.resultado()), u"VmVmVmVm");
    EXPECT_EQ(c.resultado()[2], P);
    EXPECT_EQ(c.resultado()[1], MarcarPoligonoMapaController::pontoMedio(P, A));
    EXPECT_EQ(c.resultado()[3], MarcarPoligonoMapaController::pontoMedio(P, B));
    EXPECT_EQ(c.historico.size(), 4);
    // A drag outside the ring changes nothing.
    c.onDragGeoPos(99, P);
    c.onDragEnd(-1);
    EXPECT_EQ(c.resultado().size(), 8);
}

TEST(MarcarPoligono, UndoAndClear)
{
    MarcarPoligonoMapaController c;
    c.initController({});
    c.desfazer(); // nothing to undo
    EXPECT_TRUE(c.resultado().isEmpty());

    tapped(c, {A, B});
    // Undo steps back one tap at a time: A, B becomes the single vertex A, then the ring is empty.
    c.desfazer();
    EXPECT_EQ(c.resultado(), QList<GeoPos>({A}));
    c.desfazer();
    EXPECT_TRUE(c.resultado().isEmpty());

    tapped(c, {A, B, C});
    // Delete empties the ring while poligonos still holds one entry; saving turns off and the area
    // is no longer positive.
    c.deletePoligono();
    EXPECT_EQ(c.poligonos.size(), 1);
    EXPECT_TRUE(c.resultado().isEmpty());
    EXPECT_FALSE(c.podeSalvar());
    EXPECT_FALSE(c.areaExibida() > 0);
    // Delete is undoable too: one undo restores the three-vertex ring with its mid-points, saving
    // and area.
    c.desfazer();
    EXPECT_EQ(kinds(c.resultado()), u"VmVmVm");
    EXPECT_TRUE(c.podeSalvar());
    EXPECT_GT(c.areaExibida(), 0);

    // Snapshots are copies: editing after undo leaves them as they were.
    const QList<GeoPos> before = c.historico.last().poligonos.first();
    c.onDragGeoPos(0, GeoPos(-24.69, -53.51));
    EXPECT_EQ(c.historico.last().poligonos.first(), before);
}

TEST(MarcarPoligono, StoredVerticesOpenWithoutHandlesAndUndoStopsAtThem)
{
    MarcarPoligonoMapaController c;
    GeoPos stored = A;
    stored.id = 7;
    stored.uuid = QStringLiteral("u");
    // The first stored vertex carries id 7 and uuid u. It opens as four bare vertices with four
    // markers, no id in resultado(), and no snapshot.
    c.initController({stored, B, C, D});
    EXPECT_EQ(kinds(c.resultado()), u"VVVV");
    EXPECT_TRUE(c.podeSalvar());
    EXPECT_EQ(c.markers.size(), 4);
    EXPECT_FALSE(c.resultado()[0].id.has_value());
    EXPECT_TRUE(c.historico.isEmpty());

    // Delete then undo brings back the stored square. After one tap, two undos, one more than
    // needed, still leave the stored square, so undo stops at the opening state.
    c.deletePoligono();
    EXPECT_TRUE(c.resultado().isEmpty());
    c.desfazer();
    EXPECT_EQ(c.resultado(), QList<GeoPos>({A, B, C, D}));
    c.onAddGeoPos(GeoPos(-24.7005, -53.5005));
    c.desfazer();
    c.desfazer(); // once too often: the stored perimeter stays
    EXPECT_EQ(c.resultado(), QList<GeoPos>({A, B, C, D}));
}

TEST(MarcarPoligono, ATapGoesWhereTheOutlineStaysSimpleOrIsRefused)
{
    // The square A-B-C-D (north-west, north-east, south-east, south-west)
    // drawn by taps, then a fifth tap.
    const GeoPos east(-24.7005, -53.498);  // beside B-C: after D it would cross B-C
    const GeoPos west(-24.7005, -53.501);  // beside D-A: after D, as taps go
    const GeoPos north(-24.699, -53.4995); // beside A-B
    struct Case {
        const char* label;
        GeoPos tap;
        QList<GeoPos> vertices; // empty: refused
    } const cases[] = {
        {"outside B-C goes into B-C", east, {A, B, east, C, D}},
        {"outside D-A goes at the end", west, {A, B, C, D, west}},
        {"outside A-B goes into A-B", north, {A, north, B, C, D}},
        {"on a vertex has no simple place", C, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        MarcarPoligonoMapaController c;
        c.initController({});
        tapped(c, {A, B, C, D});
        // The handler is connected after the four taps, so only avisos from the fifth tap are
        // collected.
        QList<MarcarPoligonoMapaController::Aviso> avisos;
        QObject::connect(&c, &MarcarPoligonoMapaController::aviso,
                         [&](MarcarPoligonoMapaController::Aviso a) { avisos.append(a); });
        const QList<GeoPos> before = c.resultado();
        c.onAddGeoPos(k.tap);
        // A refused tap emits pontoRecusado once, leaves the ring unchanged and adds no snapshot,
        // so the count stays at 4.
        if (k.vertices.isEmpty()) {
            EXPECT_EQ(avisos, QList({MarcarPoligonoMapaController::Aviso::pontoRecusado}));
            EXPECT_EQ(c.resultado(), before);
            EXPECT_EQ(c.historico.size(), 4);
            continue;
        }
        EXPECT_TRUE(avisos.isEmpty());
        // An accepted tap becomes a vertex beside the edge it sits near: east goes between B and
        // C, north between A and B, and west after D on the closing edge D-A.
        EXPECT_EQ(c.polygons[0].vertices, k.vertices);
        // Every edge keeps its one mid-point, and the area is the simple ring's.
        EXPECT_EQ(kinds(c.resultado()), u"VmVmVmVmVm");
        const QList<GeoPos> ring = c.resultado();
        // Odd indexes are mid-points, each equal to pontoMedio of its two neighbours. The index
        // wraps, so in the ten-point ring, index 9 uses ring[8] and ring[0].
        for (int i = 1; i < ring.size(); i += 2)
            EXPECT_EQ(ring[i], MarcarPoligonoMapaController::pontoMedio(ring[i - 1], ring[(i + 1) % ring.size()]));
        EXPECT_TRUE(c.contornoSimples());
        // Mid-points sit on the straight edge in degrees, a hair off it in metres.
        EXPECT_NEAR(c.areaExibida(), funAreaPolygon(k.vertices), 1e-5);
        // An accepted tap adds a fifth snapshot, and one undo restores the four-vertex ring
        // exactly.
        EXPECT_EQ(c.historico.size(), 5);
        c.desfazer();
        EXPECT_EQ(c.resultado(), before);
    }

    // Stored vertices have no mid-points: the tap goes between two of them.
    MarcarPoligonoMapaController stored;
    stored.initController({A, B, C, D});
    stored.onAddGeoPos(east);
    EXPECT_EQ(stored.polygons[0].vertices, QList<GeoPos>({A, B, east, C, D}));
    // Only the two new edges, B-east and east-C, get mid-points, giving VVmVmVV.
    EXPECT_EQ(kinds(stored.resultado()), u"VVmVmVV");

    // A third tap in line with the first two makes no outline.
    MarcarPoligonoMapaController line;
    line.initController({});
    tapped(line, {A, B});
    // All three taps lie at latitude -24.700, so the third is collinear and the outline keeps only
    // A and B.
    line.onAddGeoPos(GeoPos(-24.700, -53.498));
    EXPECT_EQ(line.polygons[0].vertices, QList<GeoPos>({A, B}));
}

TEST(MarcarPoligono, ADragThatCrossesTheOutlineGoesBack)
{
    MarcarPoligonoMapaController c;
    c.initController({});
    tapped(c, {A, B, C, D});
    const QList<GeoPos> before = c.resultado();
    QList<MarcarPoligonoMapaController::Aviso> avisos;
    QObject::connect(&c, &MarcarPoligonoMapaController::aviso,
                     [&](MarcarPoligonoMapaController::Aviso a) { avisos.append(a); });
    // C dragged west of D-A: B-C would cross D-A.
    const GeoPos across(-24.7005, -53.501);
    // Index 4 is vertex C of the eight-point ring. During the drag the outline follows the point
    // even though it now crosses itself.
    c.onDragGeoPos(4, across);
    EXPECT_EQ(c.polygons[0].vertices, QList<GeoPos>({A, B, across, D}));
    // On release the crossing is detected: arrastoDesfeito is emitted, the ring reverts to its
    // earlier state, and no snapshot is added.
    c.onDragEnd(4);
    EXPECT_EQ(avisos, QList({MarcarPoligonoMapaController::Aviso::arrastoDesfeito}));
    EXPECT_EQ(c.resultado(), before);
    EXPECT_EQ(c.historico.size(), 4);
    // A drag that keeps it simple stays.
    const GeoPos nearby(-24.7012, -53.4988);
    // A small move south-east of C keeps the outline simple, so the drag stays and no second aviso
    // arrives.
    c.onDragGeoPos(4, nearby);
    c.onDragEnd(4);
    EXPECT_EQ(c.polygons[0].vertices, QList<GeoPos>({A, B, nearby, D}));
    EXPECT_EQ(avisos.size(), 1);
}

TEST(MarcarPoligono, OutlinesThatCrossThemselvesAreNotSimple)
{
    struct Case {
        const char* label;
        QList<GeoPos> vertices;
        bool simple;
    } const cases[] = {
        {"square", {A, B, C, D}, true},
        {"bow tie", {A, C, B, D}, false},
        {"fewer than three", {A, C}, true},
        {"three in line", {A, B, GeoPos(-24.700, -53.498)}, false},
        {"folding back", {A, B, GeoPos(-24.700, -53.4995), C}, false},
        {"a vertex on another edge", {A, B, C, GeoPos(-24.700, -53.4995)}, false},
        {"a straight vertex", {A, GeoPos(-24.700, -53.4995), B, C, D}, true},
        {"not a number", {A, B, GeoPos(qQNaN(), -53.499)}, false},
    };
    // eSimples accepts fewer than three vertices and a straight vertex on an edge. It rejects a
    // crossing, three collinear vertices, folding back, a vertex touching another edge, and NaN
    // coordinates.
    for (const Case& k : cases)
        EXPECT_EQ(PoligonoSimples::eSimples(k.vertices), k.simple) << k.label;

    // A stored bow tie opens as it was but is not saved.
    MarcarPoligonoMapaController c;
    // Here podeSalvar is true while contornoSimples is false, so the two checks answer separately.
    c.initController({A, C, B, D});
    EXPECT_TRUE(c.podeSalvar());
    EXPECT_FALSE(c.contornoSimples());
}

TEST(MapMarkerPreferences, StoredScalesAreReadClampedAndSavedKeepingOtherKeys)
{
    FakePlatform platform;
    MapMarkerPreferences prefs;
    // With nothing stored, the overall scale reads as 0.4, and both primary and secondary page
    // scales take the value passed in.
    EXPECT_DOUBLE_EQ(await(prefs.readScale()), 0.4);
    QMap<MapMarkerType, double> scales = await(prefs.readPageScales(0.4));
    EXPECT_DOUBLE_EQ(scales.value(MapMarkerType::primary), 0.4);
    EXPECT_DOUBLE_EQ(scales.value(MapMarkerType::secondary), 0.4);
    // With the default scale the markers are 45 and 20 times 0.4: 18 and 8 px.
    EXPECT_DOUBLE_EQ(45 * scales.value(MapMarkerType::primary), 18);
    EXPECT_DOUBLE_EQ(20 * scales.value(MapMarkerType::secondary), 8);

    // The stored map holds another page's entry and this page's values in mixed forms. Primary
    // "0.9" is read as a number and capped to 0.6, secondary "x" falls back to 0.4, and the text
    // key is ignored when reading.
    platform.preferences.insert(
        QStringLiteral("MAP_MARKER_SCALE_BY_PAGE"),
        QStringLiteral(R"({"other":{"primary":0.3},"map_polygon_capture":{"primary":"0.9","secondary":"x","text":0.5}})"));
    const double fallback = await(prefs.readScale());
    scales = await(prefs.readPageScales(fallback));
    EXPECT_DOUBLE_EQ(scales.value(MapMarkerType::primary), 0.6);
    EXPECT_DOUBLE_EQ(scales.value(MapMarkerType::secondary), 0.4);

    struct Case {
        const char* stored;
        double scale;
    } const overall[] = {{"0.3", 0.3}, {"0.1", 0.25}, {"9", 0.6}, {"abc", 0.4}, {"nan", 0.4}, {"", 0.4}};
    for (const Case& k : overall) {
        SCOPED_TRACE(k.stored);
        platform.preferences.insert(QStringLiteral("MAP_MARKER_SCALE"), QString::fromUtf8(k.stored));
        EXPECT_DOUBLE_EQ(await(prefs.readScale()), k.scale);
    }

    // Saving writes only this page's primary and secondary, raising 0.1 to 0.25. The other page
    // and this page's text key stay as stored.
    QMap<MapMarkerType, double> save;
    save.insert(MapMarkerType::primary, 0.55);
    save.insert(MapMarkerType::secondary, 0.1);
    EXPECT_TRUE(await(prefs.savePageScales(save)));
    const QJsonObject stored =
        QJsonDocument::fromJson(platform.preferences.value(QStringLiteral("MAP_MARKER_SCALE_BY_PAGE")).toUtf8()).object();
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("other")).toObject().value(QStringLiteral("primary")).toDouble(), 0.3);
    const QJsonObject page = stored.value(QStringLiteral("map_polygon_capture")).toObject();
    EXPECT_DOUBLE_EQ(page.value(QStringLiteral("primary")).toDouble(), 0.55);
    EXPECT_DOUBLE_EQ(page.value(QStringLiteral("secondary")).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(page.value(QStringLiteral("text")).toDouble(), 0.5);

    // An unreadable stored object counts as missing.
    platform.preferences.insert(QStringLiteral("MAP_MARKER_SCALE_BY_PAGE"), QStringLiteral("[1,2"));
    // The unreadable object is ignored, so each type reads the fallback passed in, 0.3.
    scales = await(prefs.readPageScales(0.3));
    EXPECT_DOUBLE_EQ(scales.value(MapMarkerType::primary), 0.3);
}
