#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Pictures from outside (a map tile, a file the person picked) are measured
// before they are decoded: a small file can hold a huge picture, and decoding
// it would take gigabytes and seconds. A picture past the limit is refused
// from its header, and no decoder may allocate more than the largest picture
// taken needs (for formats whose header tells no size). Safe on any thread.
class ImageGuard {
public:
    // Pixels of the largest picture taken: a 48-megapixel phone photo passes.
    static constexpr qint64 kMaxPixels = 50'000'000;
    // A map tile is 256 or 512 pixels a side; 1024 on a dense screen.
    static constexpr qint64 kMaxTilePixels = 1024 * 1024;

    enum class Problem { none, unreadable, tooLarge };

    struct Picture {
        QImage image;      // null unless read
        QByteArray format; // as told by the content ("png", "jpeg", "webp"...), empty when none
        QSize size;        // as told by the header, invalid when it tells none
        Problem problem = Problem::none;
    };

    // Format and size, without decoding.
    static Picture probe(QIODevice* device, qint64 maxPixels = kMaxPixels);
    static Picture probeFile(const QString& path, qint64 maxPixels = kMaxPixels);

    // Decoded (turned as its orientation tag says), or why not.
    static Picture read(QIODevice* device, qint64 maxPixels = kMaxPixels);
    static Picture readFile(const QString& path, qint64 maxPixels = kMaxPixels);
    static Picture readBytes(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);

    // Decoded to fit within `bounds` as shown (turned), its proportions kept and
    // never enlarged. The decoder scales as it reads, so a large picture shown
    // small costs the memory and time of the pixels shown, not of its own.
    // `size` stays the size the header told.
    static Picture readWithin(QIODevice* device, QSize bounds, qint64 maxPixels = kMaxPixels);
    static Picture readFileWithin(const QString& path, QSize bounds, qint64 maxPixels = kMaxPixels);
};
