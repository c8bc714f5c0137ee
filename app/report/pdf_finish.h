#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// The last touches on a PDF that Qt's writer cannot give it itself. Every
// change keeps the length of what it replaces, so the file's table of object
// offsets stays valid; anything not found as expected is left as it is.
namespace PdfFinish {

// - The page boxes: Qt writes whole points (595 × 842 for A4); they become the
//   exact size (595.28 × 841.89).
// - The author: this Qt writes no author entry, so the document is written
//   with the author as its creator and the creator entry is renamed.
QByteArray apply(QByteArray pdf, QSizeF pageSize, const QString& author);

} // namespace PdfFinish
