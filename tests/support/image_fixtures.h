#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Pictures for tests of what the application does with outside images.
namespace ImageFixtures {

// A real, decodable PNG of one colour, one bit a pixel: a few KiB on disk
// for a picture of any size (a "decompression bomb" at large sizes).
QByteArray hugePng(int width, int height);

// The header of a 24-bit BMP of that size, without its pixels: its size can
// be read, its picture not.
QByteArray bmpHeader(int width, int height);

// A small picture in one of Qt's writable formats ("png", "jpeg", "gif" is
// not writable: use "bmp", "webp"...).
QByteArray picture(const char* format, QSize size = QSize(16, 12), QColor colour = QColor(0x2E, 0x7D, 0x32));

// A GIF of one colour (Qt reads GIF but does not write it).
QByteArray gif(QSize size = QSize(16, 12));

// A JPEG stored at `size` whose orientation tag says to turn it a quarter
// clockwise: shown with width and height swapped.
QByteArray turnedJpeg(QSize size);

} // namespace ImageFixtures
