// Writes the C++ source of pictures decoded ahead of time: for each PNG given,
// its pixels exactly as Qt's reader decodes them, under its resource path.
// The placeholder shows the application icon before anything else, and
// decoding a PNG at run time first makes Qt scan every image plug-in of the
// system. Run by the build, so the pixels always follow the files.
//
//   decoded_pictures <output.cpp> <resource path>=<file.png>...

#include "../generated_source.h"

#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: decoded_pictures <output.cpp> <resource path>=<file.png>...\n");
        return 2;
    }
    QByteArray out = "// Made by tools/decoded_pictures at build time.\n"
                     "#include \"common/decoded_pictures.h\"\n\n"
                     "namespace {\n";
    QByteArray table = "const DecodedPictures::Picture kPictures[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (equals <= 0) {
            std::fprintf(stderr, "decoded_pictures: expected <resource path>=<file.png>: %s\n", argv[i]);
            return 2;
        }
        const QByteArray resource = argument.left(equals);
        const QString file = QString::fromLocal8Bit(argument.mid(equals + 1));
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "decoded_pictures: %s: %s\n", qPrintable(file), qPrintable(reader.errorString()));
            return 1;
        }
        if (!picture.colorTable().isEmpty()) {
            std::fprintf(stderr, "decoded_pictures: %s has a colour table; only direct-colour pictures are kept\n",
                         qPrintable(file));
            return 1;
        }
        const QByteArray name = "kPixels" + QByteArray::number(i - 2);
        // Aligned as QImage's own rows are.
        out += GeneratedSource::byteArray("alignas(16) const unsigned char " + name + "[]",
                                          QByteArrayView(picture.constBits(), picture.sizeInBytes()));
        table += "    {\"" + resource + "\", " + name + ", " + QByteArray::number(picture.width()) + ", " +
                 QByteArray::number(picture.height()) + ", " + QByteArray::number(picture.bytesPerLine()) + ", " +
                 QByteArray::number(int(picture.format())) + "},\n";
    }
    out += table + "};\n} // namespace\n\n"
                   "std::span<const DecodedPictures::Picture> DecodedPictures::all() { return kPictures; }\n";
    if (!GeneratedSource::writeIfChanged(QString::fromLocal8Bit(argv[1]), out)) {
        std::fprintf(stderr, "decoded_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
