/*
 * Geometry for the square crop frame. Each function takes a frame and the image size and returns a
 * new frame kept inside the image, so callers replace their frame rather than change it. resized
 * keeps the corner opposite the dragged one fixed, and pixels turns the real-valued frame into
 * whole pixels for the crop itself.
 */
#include "common/crop_frame.h"

#include <algorithm>
#include <cmath>

namespace CropFrame {

QRectF initial(const QSizeF& image)
{
    // A 1000×600 image gives a side of 480, placed at (260, 60).
    const qreal side = 0.8 * std::min(image.width(), image.height());
    return QRectF((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

QRectF moved(const QRectF& frame, const QPointF& delta, const QSizeF& image)
{
    QRectF r = frame.translated(delta);
    // The max with 0 keeps clamp's bounds in order when the frame is wider than the image; the
    // frame is then pinned to the left edge.
    r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, image.width() - r.width())));
    r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, image.height() - r.height())));
    return r;
}

QRectF resized(const QRectF& frame, Corner corner, const QPointF& to, const QSizeF& image, qreal minSide)
{
    // The fixed corner and the directions in which the dragged one lies from it.
    QPointF anchor;
    qreal sx = 1, sy = 1;
    switch (corner) {
    case Corner::TopLeft:
        anchor = frame.bottomRight();
        sx = sy = -1;
        break;
    case Corner::TopRight:
        anchor = frame.bottomLeft();
        sy = -1;
        break;
    case Corner::BottomLeft:
        anchor = frame.topRight();
        sx = -1;
        break;
    case Corner::BottomRight:
        anchor = frame.topLeft();
        break;
    }
    // These are positive when the dragged corner lies on its own side of the anchor; dragging past
    // the anchor gives negatives, which the clamp below lifts to the minimum side.
    const qreal dx = sx * (to.x() - anchor.x());
    const qreal dy = sy * (to.y() - anchor.y());
    // Room between the anchor and the image's edges in the dragged directions.
    const qreal roomX = sx > 0 ? image.width() - anchor.x() : anchor.x();
    const qreal roomY = sy > 0 ? image.height() - anchor.y() : anchor.y();
    const qreal maxSide = std::min(roomX, roomY);
    // The lower bound is min(minSide, maxSide) so clamp stays valid when the room is smaller than
    // minSide. With a BottomRight drag from anchor (100,100) to (250,180) in a 500×400 image: dx
    // 150, dy 80, room 400 and 300, so the side is 150.
    const qreal side = std::clamp(std::max(dx, dy), std::min(minSide, maxSide), maxSide);
    const qreal left = sx > 0 ? anchor.x() : anchor.x() - side;
    const qreal top = sy > 0 ? anchor.y() : anchor.y() - side;
    return QRectF(left, top, side, side);
}

QRect pixels(const QRectF& frame, const QSize& image)
{
    const int left = std::clamp(int(std::lround(frame.left())), 0, image.width());
    const int top = std::clamp(int(std::lround(frame.top())), 0, image.height());
    int side = int(std::lround(frame.width()));
    // After rounding, the side shrinks to what fits right and below; no room at all gives an empty
    // rectangle.
    side = std::min({side, image.width() - left, image.height() - top});
    return QRect(left, top, std::max(side, 0), std::max(side, 0));
}

} // namespace CropFrame
