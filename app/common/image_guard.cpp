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
    QImageReader reader(device);
    Picture picture = measure(reader, maxPixels);
    if (picture.problem != Problem::none)
        return picture;
    reader.setAutoTransform(true);
    picture.image = reader.read();
    if (picture.image.isNull())
        picture.problem = Problem::unreadable;
    else if (qint64(picture.image.width()) * picture.image.height() > maxPixels) {
        // A header that told no size, or told less than it held.
        picture.image = QImage();
        picture.problem = Problem::tooLarge;
    }
    return picture;
}

ImageGuard::Picture ImageGuard::readFile(const QString& path, qint64 maxPixels)
{
    return withFile(path, [maxPixels](QIODevice* file) { return read(file, maxPixels); });
}

ImageGuard::Picture ImageGuard::readBytes(const QByteArray& bytes, qint64 maxPixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, maxPixels);
}
