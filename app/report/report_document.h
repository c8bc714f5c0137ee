#pragma once

#include "report/report_block.h"
#include "report/report_page_format.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class ReportTable;

// A PDF report: one flowing column of blocks that continues on a new page
// when the next block does not fit, with an optional header and footer on
// every page. Tables break between rows and repeat their header rows; a gap
// that would fall on a break is dropped. Coordinates are points.
//
//     ReportDocument doc(ReportPageFormat::a4(QMarginsF(42.52, 28.35, 42.52, 28.35)));
//     doc.setTitle(texts.relatorioAnaliseTitulo());
//     doc.setAuthor(u"..."_s);
//     doc.add(ReportBlocks::sectionBar(u"Ca"_s, color));
//     doc.add(table);
//     QByteArray pdf = doc.toPdf();
class ReportDocument {
public:
    // Builds the header or footer of one page; `pageCount` is the number of
    // pages of the finished document (while the pages are being laid out it
    // is a guess, so the block's height must not depend on it). May answer an
    // empty pointer: no header/footer on that page.
    using PageBlock = std::function<ReportBlockPtr(int page, int pageCount)>;

    explicit ReportDocument(ReportPageFormat format);

    void setTitle(QString title) { m_title = std::move(title); }
    void setAuthor(QString author) { m_author = std::move(author); }
    void setHeader(PageBlock header) { m_header = std::move(header); }
    void setFooter(PageBlock footer) { m_footer = std::move(footer); }

    // The next block of the column. With `keepWithNext` it moves to the next
    // page unless the first piece of what follows fits below it (a section
    // title never stays alone at the foot of a page). A ReportTable is
    // broken between its rows. An empty pointer adds nothing.
    void add(ReportBlockPtr block, bool keepWithNext = false);
    // A block set at the foot of the current page (after everything before
    // it), or of a new page when it does not fit below what is there.
    void addAtPageBottom(ReportBlockPtr block);
    // What follows starts on a new page.
    void newPage();
    // What follows starts on page `page` (1 for the first) or later: a break
    // only while the column is still on an earlier page. Content that spilt
    // over already stays where it is.
    void startOnPage(int page);

    const ReportPageFormat& format() const { return m_format; }

    // Lays out and writes the whole document. Throws AppError when the PDF
    // cannot be produced.
    QByteArray toPdf() const;
    // The number of pages of the last toPdf().
    int pageCount() const { return m_lastPageCount; }

private:
    enum class Kind { block, bottom, pageBreak, pageAtLeast };
    struct Item {
        Kind kind;
        ReportBlockPtr block;
        bool keepWithNext = false;
        int page = 0; // pageAtLeast
    };
    struct Placement {
        ReportBlockPtr block;
        const ReportTable* table = nullptr;
        int row = -1; // with a table: -1 its header rows, else the body row
        QRectF rect;
    };
    struct Page {
        QList<Placement> placements;
    };

    QList<Page> paginate(QPaintDevice* device) const;
    double firstPieceHeight(const Item& item, double width, QPaintDevice* device) const;
    double headerHeight(int page, QPaintDevice* device) const;
    double footerHeight(int page, QPaintDevice* device) const;

    ReportPageFormat m_format;
    QString m_title;
    QString m_author;
    PageBlock m_header;
    PageBlock m_footer;
    QList<Item> m_items;
    mutable int m_lastPageCount = 0;
};
