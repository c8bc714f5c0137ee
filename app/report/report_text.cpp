/*
 * Lays out a ReportText with QTextLayout, building a fresh layout for each measure or paint call.
 * prepare() joins the runs into one string with one format range per run. layout() breaks that
 * string into lines at a width and answers the height; heightFor, naturalWidth and paint each pair
 * the two. In shrink mode the text is laid out unwrapped, and paint scales the painter to fit the
 * rect.
 */
#include "report/report_text.h"

#include "report/report_fonts.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kUnlimited = 1e7;

QString layoutText(const QList<ReportText::Run>& runs)
{
    QString all;
    for (const ReportText::Run& run : runs)
        all += run.text;
    // QTextLayout breaks lines on the Unicode line separator.
    all.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return all;
}
} // namespace

ReportText::ReportText(QString text, ReportTextStyle style, Qt::Alignment alignment)
    : m_runs{Run{std::move(text), style}}, m_alignment(alignment)
{
}

ReportText::ReportText(QList<Run> runs, Qt::Alignment alignment) : m_runs(std::move(runs)), m_alignment(alignment)
{
    // An empty run list gets one empty run, because prepare and layout read the first run's style.
    if (m_runs.isEmpty())
        m_runs.append(Run{});
}

QString ReportText::plainText() const
{
    QString all;
    for (const Run& run : m_runs)
        all += run.text;
    return all;
}

void ReportText::prepare(QTextLayout& layout, QPaintDevice* device, bool unaligned) const
{
    layout.setText(layoutText(m_runs));
    layout.setFont(ReportFonts::font(m_runs.first().style, device));
    QList<QTextLayout::FormatRange> formats;
    int start = 0;
    for (const Run& run : m_runs) {
        QTextLayout::FormatRange range;
        range.start = start;
        // The ranges can count the original run lengths because the newline replacement swaps one
        // character for one.
        range.length = int(run.text.size());
        range.format.setFont(ReportFonts::font(run.style, device));
        range.format.setForeground(run.style.color);
        formats.append(range);
        start += int(run.text.size());
    }
    layout.setFormats(formats);
    QTextOption option;
    option.setAlignment(unaligned ? Qt::AlignLeft : (m_alignment & Qt::AlignHorizontal_Mask));
    option.setWrapMode(m_shrink ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
}

double ReportText::layout(QTextLayout& layout, double width) const
{
    // The first run's line height, over the largest size of the runs.
    const double factor = m_runs.first().style.lineHeight;
    double size = 0;
    for (const Run& run : m_runs)
        size = std::max(size, run.style.size);
    layout.beginLayout();
    double y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A negative width lays each paragraph on one line, bounded only by kUnlimited; any width
        // below 1 is raised to 1.
        line.setLineWidth(width < 0 ? kUnlimited : std::max(1.0, width));
        if (factor > 0) {
            // A tighter line keeps its glyphs in the middle of its box.
            const double step = size * factor;
            // Worked: size 10 and lineHeight 1.2 give a 12-point step, so a 14-point line moves up
            // 1 and its extra height is split above and below.
            line.setPosition(QPointF(0, y - (line.height() - step) / 2));
            y += step;
        } else {
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
    }
    layout.endLayout();
    return y;
}

double ReportText::heightFor(double width, QPaintDevice* device) const
{
    QTextLayout tl;
    prepare(tl, device, m_shrink);
    return layout(tl, m_shrink ? -1 : width);
}

double ReportText::naturalWidth(double maxWidth, QPaintDevice* device) const
{
    QTextLayout tl;
    prepare(tl, device, true);
    layout(tl, -1);
    double widest = 0;
    for (int i = 0; i < tl.lineCount(); ++i)
        widest = std::max(widest, tl.lineAt(i).naturalTextWidth());
    // The widest line is rounded up to hundredths, given half a point of slack, then capped at
    // maxWidth.
    return std::min(maxWidth, std::ceil(widest * 100) / 100 + 0.5);
}

void ReportText::paint(QPainter& painter, const QRectF& rect) const
{
    QTextLayout tl;
    prepare(tl, painter.device(), m_shrink);
    if (!m_shrink) {
        layout(tl, rect.width());
        tl.draw(&painter, rect.topLeft());
        return;
    }
    // The scale comes from the first line's width and the height of the whole layout.
    const double height = layout(tl, -1);
    const double width = tl.lineCount() > 0 ? tl.lineAt(0).naturalTextWidth() : 0;
    double scale = 1;
    // Worked: text 30 wide in a rect 15 wide gives scale 0.5; the height check can only lower it
    // further.
    if (width > rect.width() && width > 0)
        scale = rect.width() / width;
    if (height * scale > rect.height() && height > 0)
        scale = std::min(scale, rect.height() / height);
    painter.save();
    double x = rect.left();
    if (m_alignment & Qt::AlignHCenter)
        x = rect.center().x() - width * scale / 2;
    else if (m_alignment & Qt::AlignRight)
        x = rect.right() - width * scale;
    // Shrunk text is always centred vertically in the rect, whatever the vertical alignment.
    const double y = rect.center().y() - height * scale / 2;
    painter.translate(x, y);
    painter.scale(scale, scale);
    tl.draw(&painter, QPointF(0, 0));
    painter.restore();
}
