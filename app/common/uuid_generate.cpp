/*
 * Builds a random version-4 UUID: 16 bytes from the system generator, the version and variant bits
 * set, then written as 32 hex digits with 4 hyphens in the 8-4-4-4-12 layout.
 */
#include "common/uuid_generate.h"

#include <QRandomGenerator>

QString UuidGenerate::newUuidV4()
{
    unsigned char bytes[16];
    // Four 32-bit words fill all 16 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes), 4);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += QLatin1Char('-');
        // The high nibble comes first: the byte 0xA7 writes "a7".
        text += QLatin1Char(digits[bytes[i] >> 4]);
        text += QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}
