#pragma once

#include <QByteArray>
#include <QString>

// Writes files shaped like the government's registry of formulated products:
// the fifteen columns and their header, ";" between fields, CR LF line ends,
// UTF-8 with accents and U+0096, fields quoted when they hold ";" or quotes
// (with "" inside), common pest names listed with ";" and "(n)" counters,
// classes joined by "/", and registrations with leading zeros.
namespace FitoCsvGenerator {

struct Options {
    qint64 lines = 0;       // data lines after the header
    bool header = true;
    bool byteOrderMark = false;
    int fields = 15;        // fields on each data line
    qint64 badUtf8AtLine = -1; // 1-based data line that gets a malformed UTF-8 byte
};

// The header line, without its line end.
QByteArray header();
// Data line number `n` (from 1), without its line end.
QByteArray line(qint64 n, int fields = 15);

// Writes the file; answers its size in bytes (-1 when it cannot be written).
qint64 write(const QString& path, const Options& options);
// Writes whole lines until the file reaches about `bytes`; answers the data lines written.
qint64 writeOfSize(const QString& path, qint64 bytes);

// Data line number `n` (from 1) shaped like the whole government file rather
// than a test's few lines: products of 200 lines each, 250 crops (a few far
// larger than the rest), 3,000 pests (a few hundred per crop, some far more
// frequent), 15 classes of which some join two or three with "/", brands with
// accents and in lower case.
QByteArray registryLine(qint64 n);
// Writes registry-shaped lines until the file reaches about `bytes`; answers the data lines written.
qint64 writeRegistryOfSize(const QString& path, qint64 bytes);

} // namespace FitoCsvGenerator
