#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>

// The square frame of the crop view, in the image's own pixel coordinates.
// It always lies inside the image and keeps an aspect ratio of 1.
namespace CropFrame {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The frame a crop starts with: the largest square within the central 80 % of
// the image (10 % margins on the shorter side), centred.
QRectF initial(const QSizeF& image);

// The frame moved by `delta`, stopped at the image's edges.
QRectF moved(const QRectF& frame, const QPointF& delta, const QSizeF& image);

// The frame with `corner` dragged to `to`; the opposite corner stays where it
// is. The side follows the larger of the two distances, never below
// `minSide` and never beyond the image.
QRectF resized(const QRectF& frame, Corner corner, const QPointF& to, const QSizeF& image, qreal minSide);

// The whole pixels the frame covers, inside the image.
QRect pixels(const QRectF& frame, const QSize& image);

} // namespace CropFrame
