#pragma once

#include "common/app_error.h"
#include "farm/geo_pos.h"
#include "farm/lat_lng_bounds.h"

#include <QList>

// A coordinate outside the earth's ranges; message() is the text shown for it.
class CoordenadaForaDaFaixa : public AppError {
public:
    using AppError::AppError;
};

// Map geometry of the farm registry, on WGS84 degrees (lat positive north,
// lng positive east).
namespace Geodesia {

inline constexpr double kSemiEixoMaior = 6378137.0;   // a, metres
inline constexpr double kSemiEixoMenor = 6356752.314; // b, metres
inline constexpr double kFatorEscalaUtm = 0.9996;     // k0
inline constexpr double kFalsoLeste = 500000.0;
inline constexpr double kFalsoNorteSul = 10000000.0; // added south of the equator
inline constexpr double kPi = 3.141592653589793;

// The texts of the two range failures, exactly as users have always seen them.
extern const char* const kMensagemLongitude;
extern const char* const kMensagemLatitude;

// The UTM zone of a longitude: a longitude on a zone edge belongs to the zone
// east of it; 180 gives 61.
int zonaUtm(double lng);
// The zone's central meridian, in radians.
double meridianoCentralUtm(int zone);
// Length of the meridian arc from the equator to latitude phi (radians), metres.
double arcoDoMeridiano(double phi);

} // namespace Geodesia

// UTM coordinates of a point in its own zone: the northing in `lat`, the
// easting in `lng` (metres). Southern points (a negative computed northing)
// get the false northing. Throws CoordenadaForaDaFaixa, the longitude checked
// first.
GeoPos funConverterGeodesiaUtm(const GeoPos& point);

// Area in hectares of the closed polygon through the points, never negative;
// 0 for fewer than three points. The whole polygon is projected in the zone of
// its first point, so a field across a zone edge or the equator keeps its
// true size; longitudes are taken within 180 degrees of the first point's, so
// one across the 180th meridian does too. Throws what the conversion throws.
double funAreaPolygon(const QList<GeoPos>& points);

// South-west (smallest lat, smallest lng) and north-east (largest of each);
// callers pass a non-empty list.
LatLngBounds funGetBoundsFromPolygon(const QList<GeoPos>& points);
