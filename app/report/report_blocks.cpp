/*
 * Builds the common report pieces. A ReportBox supplies the background and padding, a ReportText
 * supplies one or more styled runs and their alignment, and band fills in a ReportTable::Row. The
 * other helpers pass straight through to ReportText::make and ReportSpace::make with the sizes and
 * alignments the reports use.
 */
#include "report/report_blocks.h"

#include "report/report_box.h"
#include "report/report_colors.h"
#include "report/report_space.h"
#include "report/report_text.h"

using namespace Qt::StringLiterals;

namespace ReportBlocks {

ReportBlockPtr sectionBar(const QString& title, const QColor& background, QMarginsF padding)
{
    ReportBox::Style style;
    style.padding = padding;
    style.background = background;
    return ReportBox::make(ReportText::make(title, ReportTextStyle::of(12, true, ReportColors::white)), style);
}

ReportBlockPtr labelValue(const QString& label, const QString& value, double size, double spaceAround)
{
    QList<ReportText::Run> runs;
    // The label and value are adjacent runs of one text. Any separator, such as a colon, must
    // therefore come with the label.
    runs.append(ReportText::Run{label, ReportTextStyle::of(size, true)});
    runs.append(ReportText::Run{value, ReportTextStyle::of(size)});
    ReportBox::Style style;
    // The padding is vertical only; the side paddings stay 0, so the text starts at the block's
    // left edge.
    style.padding = QMarginsF(0, spaceAround, 0, spaceAround);
    return ReportBox::make(ReportText::make(runs), style);
}

ReportBlockPtr headerCell(const QString& name, const QString& unit, UnitPlacement placement)
{
    const ReportTextStyle nameStyle = ReportTextStyle::of(12, true, ReportColors::white);
    const ReportTextStyle unitStyle = ReportTextStyle::of(10, true, ReportColors::white);
    QList<ReportText::Run> runs;
    runs.append(ReportText::Run{name, nameStyle});
    // An empty unit adds no run, so the cell is the name alone, with no blank line and no "()".
    if (!unit.isEmpty()) {
        if (placement == UnitPlacement::below)
            runs.append(ReportText::Run{u"\n"_s + unit, unitStyle});
        else
            runs.append(ReportText::Run{u" ("_s + unit + u")"_s, unitStyle});
    }
    return ReportText::make(runs, Qt::AlignHCenter);
}

ReportBlockPtr bodyCell(const QString& text)
{
    return ReportText::make(text, ReportTextStyle::of(12, true, ReportColors::black), Qt::AlignHCenter);
}

ReportTable::Row band(QList<ReportBlockPtr> cells, const QColor& background, double padding)
{
    ReportTable::Row row;
    row.cells = std::move(cells);
    row.background = background;
    row.padding = padding;
    return row;
}

ReportBlockPtr paragraph(const QString& text, double size, bool justified)
{
    return ReportText::make(text, ReportTextStyle::of(size), justified ? Qt::AlignJustify : Qt::AlignLeft);
}

ReportBlockPtr text(const QString& text, const ReportTextStyle& style, Qt::Alignment alignment)
{
    return ReportText::make(text, style, alignment);
}

ReportBlockPtr space(double height) { return ReportSpace::make(height); }

} // namespace ReportBlocks
