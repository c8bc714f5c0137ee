#pragma once

#include "report/report_text_style.h"

#include <QFont>
#include <QStringList>

// The fonts every report is written with. They are compiled into App (Noto
// Sans for Latin and Cyrillic, Noto Sans Devanagari for Hindi) and embedded in
// each PDF, so a report reads the same on any machine in all five languages.
namespace ReportFonts {

// Registers the bundled fonts once; safe to call any number of times.
void ensureLoaded();
// The family list of report text, Latin first, Devanagari after it.
QStringList families();
// The font of a style (loads the fonts when needed), sized for `device` (a
// point is one unit of the report's painter).
QFont font(const ReportTextStyle& style, const QPaintDevice* device);

} // namespace ReportFonts
