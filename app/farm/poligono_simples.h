#pragma once

#include "farm/geo_pos.h"

#include <QList>

#include <optional>

// Whether an outline is simple: no two of its edges meet except neighbours at
// their shared vertex, and no neighbour folds back along the other. A ring
// that crosses itself has no meaningful area, so the perimeter capture keeps
// every outline simple. Points are compared in the latitude/longitude plane,
// which at a field's size draws the same straight edges as the map.
namespace PoligonoSimples {

// The ring's vertices in order (the last joins the first). Fewer than three
// vertices make no outline and count as simple.
bool eSimples(const QList<GeoPos>& vertices);

// Where a new vertex keeps the outline simple: the position after which it
// goes (0 to n-1, n-1 being the end of the ring). The end is taken when it
// works, as taps add there; otherwise the edge whose length grows least.
// Nothing when no place keeps the outline simple.
std::optional<int> posicaoSimples(const QList<GeoPos>& vertices, const GeoPos& novo);

} // namespace PoligonoSimples
