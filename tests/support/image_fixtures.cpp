#include "support/image_fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray be32(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
}

QByteArray le16(quint16 v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); }

} // namespace

namespace ImageFixtures {

QByteArray hugePng(int width, int height)
{
    // Greyscale, one bit deep: each row is a filter byte and width/8 bytes.
    const QByteArray header = be32(quint32(width)) + be32(quint32(height)) + QByteArray("\x01\x00\x00\x00\x00", 5);
    const QByteArray raw((qint64(width + 7) / 8 + 1) * height, '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4); // qCompress puts the length first
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

QByteArray bmpHeader(int width, int height)
{
    const auto le32 = [](quint32 v) {
        QByteArray out(4, '\0');
        qToLittleEndian(v, out.data());
        return out;
    };
    const quint32 pixels = quint32((width * 3 + 3) / 4 * 4) * quint32(height);
    QByteArray out("BM");
    out += le32(54 + pixels) + le32(0) + le32(54);
    out += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(24) + le32(0) + le32(pixels) +
           le32(2835) + le32(2835) + le32(0) + le32(0);
    return out;
}

QByteArray picture(const char* format, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray gif(QSize size)
{
    // GIF89a, a two-colour global table, one image of colour 0 (LZW: a clear
    // code, then one code per pixel is too long; a single run of clears and
    // index 0 codes at 3 bits each is valid and tiny for small sizes).
    QByteArray out("GIF89a");
    out += le16(quint16(size.width())) + le16(quint16(size.height()));
    out += QByteArray("\x80\x00\x00", 3);                           // global table of 2 colours
    out += QByteArray("\x2E\x7D\x32\xFF\xFF\xFF", 6);               // green, white
    out += QByteArray("\x2C", 1) + le16(0) + le16(0) + le16(quint16(size.width())) + le16(quint16(size.height()));
    out += QByteArray("\x00", 1);                                   // no local table
    out += QByteArray("\x02", 1);                                   // LZW minimum code size 2
    // Codes of 3 bits: clear (4), then pixels of index 0, resetting before the table grows past 3 bits.
    QList<int> codes;
    const int pixels = size.width() * size.height();
    codes << 4;
    int sinceClear = 0;
    for (int i = 0; i < pixels; ++i) {
        codes << 0;
        if (++sinceClear == 2) { // two codes fill entries 6 and 7; clear before 8
            codes << 4;
            sinceClear = 0;
        }
    }
    codes << 5; // end
    QByteArray data;
    quint32 acc = 0;
    int bits = 0;
    for (const int code : codes) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            data += char(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        data += char(acc & 0xFF);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out += char(block.size());
        out += block;
    }
    out += QByteArray("\x00", 1); // end of the image data
    out += QByteArray("\x3B", 1); // trailer
    return out;
}

QByteArray turnedJpeg(QSize size)
{
    QByteArray jpeg = picture("jpeg", size);
    // An APP1 segment right after the start marker: "Exif", a big-endian TIFF
    // header and one IFD entry, Orientation (0x0112) = 6.
    const QByteArray payload = QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08", 14) + QByteArray("\0\x01", 2) +
                               QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    const int length = int(payload.size()) + 2;
    jpeg.insert(2, QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xFF) + payload);
    return jpeg;
}

} // namespace ImageFixtures
