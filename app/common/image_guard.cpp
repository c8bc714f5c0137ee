#include "common/image_guard.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

namespace {

// The decoders' own bound (one for the process), in megabytes: the largest
// picture taken at four bytes a pixel.
void boundDecoders()
{
    static const bool bound = [] {
        QImageReader::setAllocationLimit(int(std::ceil(double(ImageGuard::kMaxPixels) * 4 / (1024.0 * 1024.0))) + 1);
        return true;
    }();
    (void)bound;
}

ImageGuard::Picture measure(QImageReader& reader, qint64 maxPixels)
{
    ImageGuard::Picture picture;
    boundDecoders();
    reader.setDecideFormatFromContent(true);
    picture.format = reader.format().toLower();
    if (picture.format.isEmpty()) {
        picture.problem = ImageGuard::Problem::unreadable;
        return picture;
    }
    picture.size = reader.size();
    if (picture.size.isValid() && qint64(picture.size.width()) * picture.size.height() > maxPixels)
        picture.problem = ImageGuard::Problem::tooLarge;
    return picture;
}

// Opens the file for `use`; a file that cannot be opened is unreadable.
template<typename Use>
ImageGuard::Picture withFile(const QString& path, Use use)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ImageGuard::Picture picture;
        picture.problem = ImageGuard::Problem::unreadable;
        return picture;
    }
    return use(&file);
}

// The size to ask the decoder for, in the picture's stored orientation, so that
// once turned it fits within `bounds`; invalid when it fits already.
QSize scaledFor(const QImageReader& reader, QSize stored, QSize bounds)
{
    if (bounds.isEmpty() || !stored.isValid())
        return {};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = turned ? stored.transposed() : stored;
    if (shown.width() <= bounds.width() && shown.height() <= bounds.height())
        return {};
    const QSize fitted = shown.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return turned ? fitted.transposed() : fitted;
}

} // namespace

ImageGuard::Picture ImageGuard::probe(QIODevice* device, qint64 maxPixels)
{
    QImageReader reader(device);
    return measure(reader, maxPixels);
}

ImageGuard::Picture ImageGuard::probeFile(const QString& path, qint64 maxPixels)
{
    return withFile(path, [maxPixels](QIODevice* file) { return probe(file, maxPixels); });
}

ImageGuard::Picture ImageGuard::read(QIODevice* device, qint64 maxPixels)
{
    return readWithin(device, QSize(), maxPixels);
}

ImageGuard::Picture ImageGuard::readFile(const QString& path, qint64 maxPixels)
{
    return withFile(path, [maxPixels](QIODevice* file) { return read(file, maxPixels); });
}

ImageGuard::Picture ImageGuard::readWithin(QIODevice* device, QSize bounds, qint64 maxPixels)
{
    QImageReader reader(device);
    Picture picture = measure(reader, maxPixels);
    if (picture.problem != Problem::none)
        return picture;
    reader.setAutoTransform(true);
    if (const QSize scaled = scaledFor(reader, picture.size, bounds); scaled.isValid())
        reader.setScaledSize(scaled);
    picture.image = reader.read();
    if (picture.image.isNull())
        picture.problem = Problem::unreadable;
    else if (qint64(picture.image.width()) * picture.image.height() > maxPixels) {
        // A header that told no size, or told less than it held.
        picture.image = QImage();
        picture.problem = Problem::tooLarge;
    } else if (!bounds.isEmpty() &&
               (picture.image.width() > bounds.width() || picture.image.height() > bounds.height())) {
        // A header that told no size: scaled once decoded.
        picture.image = picture.image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

ImageGuard::Picture ImageGuard::readFileWithin(const QString& path, QSize bounds, qint64 maxPixels)
{
    return withFile(path, [bounds, maxPixels](QIODevice* file) { return readWithin(file, bounds, maxPixels); });
}

ImageGuard::Picture ImageGuard::readBytes(const QByteArray& bytes, qint64 maxPixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, maxPixels);
}
