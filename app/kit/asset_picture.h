#pragma once

#include "kit/material_icon.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

// A picture of the application's assets (":/assets/images/<name>.png") at a
// given width, optionally tinted one colour. While the build ships no such
// file, the Material icon given stands in for it at the same size, so the
// page looks finished and the real picture can be dropped in later.
namespace AssetPicture {

// The height follows the picture's proportions (a square for the stand-in).
QPixmap pixmap(const QString& name, int width, MaterialIcon::Code standIn, std::optional<QColor> tint,
               qreal devicePixelRatio = 0);

// Whether the build ships the picture.
bool exists(const QString& name);

} // namespace AssetPicture
