/*
 * Lays out and writes a paginated PDF. add, addAtPageBottom, newPage and startOnPage only record
 * items in order. toPdf measures them against the writer in paginate, which turns them into
 * placements per page; a table becomes one placement for its header rows plus one per body row.
 * toPdf then paints each page's header, footer and placements. m_lastPageCount is the only state
 * toPdf changes.
 */
#include "report/report_document.h"

#include "common/app_error.h"
#include "report/pdf_finish.h"
#include "report/report_fonts.h"
#include "report/report_table.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A block may overrun a page by a rounding error without moving on.
constexpr double kTolerance = 0.01;
} // namespace

ReportDocument::ReportDocument(ReportPageFormat format) : m_format(format) {}

void ReportDocument::add(ReportBlockPtr block, bool keepWithNext)
{
    if (block)
        m_items.append(Item{Kind::block, std::move(block), keepWithNext});
}

void ReportDocument::addAtPageBottom(ReportBlockPtr block)
{
    if (block)
        m_items.append(Item{Kind::bottom, std::move(block), false});
}

void ReportDocument::newPage() { m_items.append(Item{Kind::pageBreak, nullptr, false}); }

void ReportDocument::startOnPage(int page) { m_items.append(Item{Kind::pageAtLeast, nullptr, false, page}); }

double ReportDocument::headerHeight(int page, QPaintDevice* device) const
{
    if (!m_header)
        return 0;
    // The page number is passed as the count too, since the final count is not known while laying
    // out.
    const ReportBlockPtr block = m_header(page, page);
    return block ? block->heightFor(m_format.contentWidth(), device) : 0;
}

double ReportDocument::footerHeight(int page, QPaintDevice* device) const
{
    if (!m_footer)
        return 0;
    const ReportBlockPtr block = m_footer(page, page);
    return block ? block->heightFor(m_format.contentWidth(), device) : 0;
}

// The height that must fit for the item to start on the current page. For a table it is the header
// rows plus the first body row, because a table splits only after that. For another block it is
// its whole height. Breaks and bottom items give 0.
double ReportDocument::firstPieceHeight(const Item& item, double width, QPaintDevice* device) const
{
    if (item.kind != Kind::block || !item.block)
        return 0;
    if (const auto* table = dynamic_cast<const ReportTable*>(item.block.get())) {
        double h = table->headerHeight(width, device);
        if (!table->bodyRows().isEmpty())
            h += table->rowHeight(table->bodyRows().first(), width, device);
        return h;
    }
    return item.block->heightFor(width, device);
}

QList<ReportDocument::Page> ReportDocument::paginate(QPaintDevice* device) const
{
    const double width = m_format.contentWidth();
    const double left = m_format.margins.left();
    QList<Page> pages;
    double top = 0;
    double bottom = 0;
    double y = 0;
    bool automatic = false; // the current page began because the previous one was full
    // Every new page sets top and bottom again from the margins and that page's header and footer
    // heights, so usable height may differ from page to page.
    const auto startPage = [&](bool byOverflow) {
        pages.append(Page{});
        const int number = int(pages.size());
        top = m_format.margins.top() + headerHeight(number, device);
        bottom = m_format.size.height() - m_format.margins.bottom() - footerHeight(number, device);
        y = top;
        automatic = byOverflow;
    };
    startPage(false);
    // Within kTolerance of top counts as empty, so a block taller than a whole page is placed
    // anyway instead of starting a new page forever.
    const auto pageEmpty = [&] { return y <= top + kTolerance; };

    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.kind == Kind::pageBreak) {
            startPage(false);
            continue;
        }
        if (item.kind == Kind::pageAtLeast) {
            // startOnPage(3) while on page 1 adds pages 2 and 3, even if they stay blank; on page
            // 3 or later it adds nothing.
            while (pages.size() < item.page)
                startPage(false);
            continue;
        }
        if (item.kind == Kind::bottom) {
            const double h = item.block->heightFor(width, device);
            if (y + h > bottom + kTolerance && !pageEmpty())
                startPage(true);
            // The block sits flush above the footer unless content already reaches lower. With
            // bottom 800 and h 50, y = 600 places it at 750. y then equals bottom, so whatever
            // follows moves to the next page.
            const double at = std::max(y, bottom - h);
            pages.last().placements.append(Placement{item.block, nullptr, -1, QRectF(left, at, width, h)});
            y = at + h;
            continue;
        }
        if (const auto* table = dynamic_cast<const ReportTable*>(item.block.get())) {
            const double headerH = table->headerHeight(width, device);
            const double first = firstPieceHeight(item, width, device);
            // A table goes to a new page only when its header and first row do not fit below the
            // content.
            if (y + first > bottom + kTolerance && !pageEmpty())
                startPage(true);
            pages.last().placements.append(Placement{item.block, table, -1, QRectF(left, y, width, headerH)});
            y += headerH;
            for (int r = 0; r < table->bodyRows().size(); ++r) {
                const double h = table->rowHeight(table->bodyRows()[r], width, device);
                // A row breaks to a new page only once a body row already sits under the header on
                // this page, so a row taller than a page is placed rather than looping. Each
                // continued page repeats the header before the row.
                if (y + h > bottom + kTolerance && y > top + headerH + kTolerance) {
                    startPage(true);
                    pages.last().placements.append(Placement{item.block, table, -1, QRectF(left, y, width, headerH)});
                    y += headerH;
                }
                pages.last().placements.append(Placement{item.block, table, r, QRectF(left, y, width, h)});
                y += h;
            }
            continue;
        }
        const double h = item.block->heightFor(width, device);
        // A space item is never placed. If it does not fit, it only starts the new page. At the
        // top of a page begun by overflow it is dropped, so a continued page opens without a gap.
        // After newPage the gap is kept.
        if (item.block->isSpace()) {
            if (y + h > bottom + kTolerance)
                startPage(true);
            else if (!(automatic && pageEmpty()))
                y += h;
            continue;
        }
        double need = h;
        // The first piece of the next item is added, so a title moves along with the start of the
        // following block or table.
        if (item.keepWithNext && i + 1 < m_items.size())
            need += firstPieceHeight(m_items[i + 1], width, device);
        if (y + need > bottom + kTolerance && !pageEmpty())
            startPage(true);
        pages.last().placements.append(Placement{item.block, nullptr, -1, QRectF(left, y, width, h)});
        y += h;
    }
    return pages;
}

QByteArray ReportDocument::toPdf() const
{
    ReportFonts::ensureLoaded();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<Page> pages;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit of the painter is one point
        // Zero layout margins: every offset, m_format.margins included, is applied by paginate and
        // by the painting below.
        const QPageLayout layout(QPageSize(m_format.size, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        if (!writer.setPageLayout(layout))
            throw AppError(u"The page format of the report was refused."_s);
        writer.setTitle(m_title);
        writer.setCreator(m_author);
        // Laid out against the writer, so blocks are measured with the device they are painted on.
        pages = paginate(&writer);
        QPainter painter;
        if (!painter.begin(&writer))
            throw AppError(u"The report could not be started."_s);
        const int count = int(pages.size());
        const double width = m_format.contentWidth();
        for (int p = 0; p < count; ++p) {
            // The writer already holds the first page; each later page must be requested before
            // painting on it.
            if (p > 0 && !writer.newPage())
                throw AppError(u"The report could not add a page."_s);
            const int number = p + 1;
            if (m_header) {
                // The header and footer are built again here, now with the final page count.
                if (const ReportBlockPtr header = m_header(number, count))
                    header->paint(painter, QRectF(m_format.margins.left(), m_format.margins.top(), width,
                                                  header->heightFor(width, &writer)));
            }
            if (m_footer) {
                if (const ReportBlockPtr footer = m_footer(number, count)) {
                    const double h = footer->heightFor(width, &writer);
                    footer->paint(painter, QRectF(m_format.margins.left(),
                                                  m_format.size.height() - m_format.margins.bottom() - h, width, h));
                }
            }
            for (const Placement& placed : pages[p].placements) {
                // A table placement with row −1 paints the header rows, and a row of 0 or more
                // paints that body row; any other placement paints its whole block.
                if (placed.table && placed.row < 0)
                    placed.table->paintHeader(painter, placed.rect);
                else if (placed.table)
                    placed.table->paintRow(painter, placed.table->bodyRows()[placed.row], placed.rect);
                else
                    placed.block->paint(painter, placed.rect);
            }
        }
        if (!painter.end())
            throw AppError(u"The report could not be finished."_s);
    }
    // The inner scope has destroyed the painter and writer before the buffer's data is read here.
    m_lastPageCount = int(pages.size());
    return PdfFinish::apply(buffer.data(), m_format.size, m_author);
}
