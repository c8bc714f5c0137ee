#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The images and data files compiled into App (":/assets/..."). They live in
// a static library, whose resource registration the linker drops unless
// something calls it: the entry point does, and so does anything that shows
// an asset, which also covers tests.
namespace AppAssets {
void ensureLoaded();

// The resource path of an asset named as the data names it
// ("assets/others/x.json" -> ":/assets/others/x.json").
QString resourcePath(const QString& assetPath);
// The bytes of an asset, or nothing when there is no such asset or it
// cannot be read.
std::optional<QByteArray> read(const QString& assetPath);
// The picture of an asset decoded by the format its name says (a null image
// when it is missing or does not decode). Letting Qt guess the format instead
// loads every image plug-in of the system first, tens of milliseconds at start-up.
// Each picture is decoded once; later calls share it.
QImage image(const QString& assetPath);
}
