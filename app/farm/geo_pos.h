#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// One point of a field's perimeter (tb_ponto_perimetro), in decimal degrees
// (WGS84). Two points are equal when their coordinates are.
class GeoPos {
public:
    GeoPos() = default;
    GeoPos(double lat, double lng) : lat(lat), lng(lng) {}

    std::optional<qint64> id;
    QString uuid;
    bool ativo = true;
    std::optional<qint64> ordem;
    std::optional<qint64> idPerimetro;
    double lat = 0;
    double lng = 0;
    // A vertex the user placed; false for an edge mid-point and for every
    // point read back (the table keeps no such column).
    bool principal = true;
    QDateTime dataCriacao;

    static GeoPos fromMap(const QVariantMap& row);
    // The point's row; a point without uuid is written with a new one,
    // which is not kept in the object.
    QVariantMap toMapPerimetro() const;

    bool operator==(const GeoPos& other) const { return lat == other.lat && lng == other.lng; }
    // Degrees, minutes and seconds, for diagnostics.
    QString toString() const;
};

size_t qHash(const GeoPos& p, size_t seed = 0);
