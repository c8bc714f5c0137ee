#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// Pictures the application writes for itself (a cropped part, the report
// logo): no larger than they are used, as PNG, written whole or not at all.
// Safe on any thread; slow for a large picture, so run it on a worker.
namespace PictureFile {

// `image` scaled down to fit `within`, its proportions kept; as it is when it
// fits already or `within` is invalid (never enlarged).
QImage fitted(const QImage& image, QSize within);

// The part of `image` inside `part`, scaled down to fit `within`. A large
// part is read in place rather than copied first.
QImage part(const QImage& image, const QRect& part, QSize within);

// The PNG bytes of `image`; throws AppError when it cannot be encoded.
QByteArray png(const QImage& image);

// Writes `bytes` to `path` through a file beside it that is renamed over it,
// so a failed write leaves what was there. Throws FileWriteError.
void write(const QString& path, const QByteArray& bytes);

} // namespace PictureFile
