#pragma once

#include <QColor>
#include <QPixmap>

#include <optional>

// The instant-payment mark of the about page and of the copied-key message.
// The asset ":/assets/images/pix.png" is used when the build ships one;
// otherwise a plain mark of our own is drawn (a diamond of four rounded
// petals). A tint paints every opaque pixel in that colour.
namespace PixMark {

QPixmap pixmap(int width, std::optional<QColor> tint = std::nullopt, qreal devicePixelRatio = 0);

} // namespace PixMark
