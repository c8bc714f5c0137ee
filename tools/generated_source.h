#pragma once

// What the programs that write C++ sources during the build share.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace GeneratedSource {

// `declaration` ("alignas(8) const unsigned char kName[]") defined as the
// given bytes, 32 to a line.
inline QByteArray byteArray(const QByteArray& declaration, QByteArrayView bytes)
{
    QByteArray source = declaration + " = {\n";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        source += QByteArray::number(uchar(bytes.at(i)));
        source += (i % 32 == 31) ? ",\n" : ",";
    }
    source += "\n};\n";
    return source;
}

// Writes the source unless the file already holds it: unchanged output keeps
// its time stamp, so nothing recompiles for nothing. False when it cannot be
// written.
inline bool writeIfChanged(const QString& path, const QByteArray& source)
{
    QFile out(path);
    if (out.open(QIODevice::ReadOnly) && out.readAll() == source)
        return true;
    out.close();
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(source) == source.size();
}

} // namespace GeneratedSource
