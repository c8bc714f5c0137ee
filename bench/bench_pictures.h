#pragma once

#include <QImage>
#include <QSize>

// A photograph-like picture: gradients under noise, pixels that do not
// compress, the same every run. With `alpha`, partly transparent too.
inline QImage noisyPicture(QSize size, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 27);
            line[x] = qRgba((x * 255 / image.width() + noise) & 0xFF, (y * 255 / image.height() + noise) & 0xFF,
                            (128 + noise) & 0xFF, alpha ? 200 + noise : 255);
        }
    }
    return image;
}
