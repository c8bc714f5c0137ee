/*
 * Reads a perimeter point from a row and writes it back as a row. It also formats the point in
 * degrees, minutes and seconds, and hashes it on its coordinates only, which matches operator==.
 */
#include "farm/geo_pos.h"

#include "common/record_values.h"
#include "common/uuid_generate.h"

#include <QHashFunctions>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RecordValues;

GeoPos GeoPos::fromMap(const QVariantMap& row)
{
    GeoPos p;
    p.id = readInt(row, u"id"_s);
    p.ordem = readInt(row, u"ordem"_s);
    p.uuid = readText(row, u"uuid"_s);
    // A missing coordinate reads as 0 rather than failing the row.
    p.lat = readReal(row, u"lat"_s).value_or(0);
    p.lng = readReal(row, u"lng"_s).value_or(0);
    const auto ativo = readInt(row, u"ativo"_s);
    // Only an explicit 0 deactivates a point; a missing or null ativo counts as active.
    p.ativo = !(ativo && *ativo == 0);
    p.principal = readFlag(row, u"principal"_s);
    p.dataCriacao = readDate(row, u"data_criacao"_s);
    return p;
}

QVariantMap GeoPos::toMapPerimetro() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"ordem"_s, intValue(ordem));
    // Always written as active, whatever ativo holds.
    m.insert(u"ativo"_s, qint64(1));
    m.insert(u"uuid"_s, uuid.isEmpty() ? UuidGenerate::newUuidV4() : uuid);
    m.insert(u"id_perimetro"_s, intValue(idPerimetro));
    m.insert(u"lat"_s, lat);
    m.insert(u"lng"_s, lng);
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

namespace {
QString dms(double value, QChar positive, QChar negative)
{
    if (!std::isfinite(value))
        return u"-"_s;
    const double a = std::fabs(value);
    int degrees = int(a);
    // Worked example: 12.5125 gives degrees 12, minutes int(30.75) = 30, and seconds (12.5125 − 12
    // − 0.5)·3600 = 45.00, so 12°30'45.00". The sign goes only into the hemisphere letter.
    int minutes = int((a - degrees) * 60);
    double seconds = (a - degrees - minutes / 60.0) * 3600;
    return u"%1°%2'%3\"%4"_s.arg(degrees).arg(minutes).arg(seconds, 0, 'f', 2).arg(value < 0 ? negative : positive);
}
} // namespace

QString GeoPos::toString() const { return dms(lat, u'N', u'S') + u" "_s + dms(lng, u'E', u'W'); }

size_t qHash(const GeoPos& p, size_t seed)
{
    return size_t(23273) + 37 * ::qHash(p.lat, seed) + ::qHash(p.lng, seed);
}
