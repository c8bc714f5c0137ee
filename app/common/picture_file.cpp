/*
 * Scales, crops, PNG-encodes and writes pictures whole or not at all. part crops and then hands
 * the result to fitted, and png plus write turn a picture into a file; each step stands alone,
 * with no shared state.
 */
#include "common/picture_file.h"

#include "common/app_error.h"
#include "common/file_write_error.h"

#include <QBuffer>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PictureFile {

QImage fitted(const QImage& image, QSize within)
{
    if (image.isNull() || within.isEmpty() || (image.width() <= within.width() && image.height() <= within.height()))
        return image;
    // The expansion keeps both sides at least one pixel: 4000 × 10 fitted within 100 × 100 scales
    // to 100 × 0 and becomes 100 × 1.
    const QSize size = image.size().scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage part(const QImage& image, const QRect& part, QSize within)
{
    const QRect inside = part.intersected(image.rect());
    if (inside.isEmpty())
        return {};
    // Formats below one byte per pixel cannot start at a byte offset for x, so those parts are
    // copied instead.
    if (image.depth() % 8 != 0)
        return fitted(image.copy(inside), within);
    // Wraps the source's pixels from the rectangle's first byte, keeping the source's bytes per
    // line as the stride, without copying them.
    QImage inPlace(image.constScanLine(inside.y()) + qsizetype(inside.x()) * (image.depth() / 8), inside.width(),
                   inside.height(), image.bytesPerLine(), image.format());
    // Indexed formats read their colours from this table.
    inPlace.setColorTable(image.colorTable());
    const QImage scaled = fitted(inPlace, within);
    // A part that needed no scaling still points into `image`: copied to own its pixels.
    return scaled.constBits() == inPlace.constBits() ? inPlace.copy() : scaled;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw AppError(u"Cannot encode a %1 × %2 picture as PNG"_s.arg(image.width()).arg(image.height()));
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        FileWriteError::raise(out, bytes.size());
    const qint64 written = out.write(bytes);
    // A short write raises with the count of bytes still missing; a negative result counts as
    // nothing written.
    if (written != bytes.size())
        FileWriteError::raise(out, bytes.size() - std::max<qint64>(written, 0));
    if (!out.commit())
        FileWriteError::raise(out, bytes.size());
}

} // namespace PictureFile
