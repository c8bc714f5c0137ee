#pragma once

#include <QImage>

// The pictures of the perimeter map's markers, drawn off screen at the
// device's pixel ratio: a vertex is a target glyph 45 x scale logical pixels
// wide, white at 75 %; an edge handle a white dot 20 x scale wide. A thin
// dark rim keeps both visible over light map tiles and the grid.
namespace ImgWidget {

QImage imgMarkerPrimary(double scale, double devicePixelRatio);
QImage imgMarkerSecondary(double scale, double devicePixelRatio);

} // namespace ImgWidget
