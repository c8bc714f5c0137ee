/*
 * Patches the PDF bytes after they are written, without moving any offset. A page box value is
 * rewritten only where the new numbers fill exactly the same span. The first creator key is
 * renamed to an author key of the same length.
 */
#include "report/pdf_finish.h"

namespace PdfFinish {

QByteArray apply(QByteArray pdf, QSizeF pageSize, const QString& author)
{
    static const QByteArray box = "/MediaBox [0 0 ";
    const QByteArray exact =
        QByteArray::number(pageSize.width(), 'f', 6) + ' ' + QByteArray::number(pageSize.height(), 'f', 6);
    qsizetype at = 0;
    while ((at = pdf.indexOf(box, at)) >= 0) {
        const qsizetype start = at + box.size();
        const qsizetype end = pdf.indexOf(']', start);
        if (end < 0)
            break;
        // A box whose span up to ']' has a different length is skipped, because a longer or
        // shorter value would shift every later object.
        if (end - start == exact.size())
            pdf.replace(start, exact.size(), exact);
        at = end;
    }
    if (!author.isEmpty()) {
        static const QByteArray creator = "\n/Creator (";
        // The two spaces make this key exactly as long as the creator key it replaces.
        static const QByteArray authorKey = "\n/Author  (";
        const qsizetype info = pdf.indexOf(creator);
        if (info >= 0)
            pdf.replace(info, creator.size(), authorKey);
    }
    return pdf;
}

} // namespace PdfFinish
