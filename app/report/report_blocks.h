#pragma once

#include "report/report_block.h"
#include "report/report_table.h"
#include "report/report_text_style.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>

// The small pieces every report is made of.
namespace ReportBlocks {

// A bar across the width holding a title in white bold 12 pt.
ReportBlockPtr sectionBar(const QString& title, const QColor& background, QMarginsF padding = {4, 4, 4, 4});

// "Label: value" on one line, the label bold and the value plain, with
// `spaceAround` above and below.
ReportBlockPtr labelValue(const QString& label, const QString& value, double size = 12, double spaceAround = 2);

// Where a header cell puts its unit.
enum class UnitPlacement {
    below,  // on a second line, 10 pt
    beside, // " (unit)" after the name, 10 pt
};
// A table header cell: the name in white bold 12 pt, centred; without a unit
// (empty text) there is no unit line.
ReportBlockPtr headerCell(const QString& name, const QString& unit = {},
                          UnitPlacement placement = UnitPlacement::below);
// A table value cell: black bold 12 pt, centred; empty text for no value.
ReportBlockPtr bodyCell(const QString& text);

// A row band of a table: cells on a background with 4 pt above and below.
ReportTable::Row band(QList<ReportBlockPtr> cells, const QColor& background, double padding = 4);

// Plain text at a size, left-aligned or justified.
ReportBlockPtr paragraph(const QString& text, double size, bool justified = false);
ReportBlockPtr text(const QString& text, const ReportTextStyle& style, Qt::Alignment alignment = Qt::AlignLeft);
ReportBlockPtr space(double height);

} // namespace ReportBlocks
