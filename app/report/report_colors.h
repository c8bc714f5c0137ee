#pragma once

#include <QColor>

// Colours that carry meaning in the reports.
namespace ReportColors {
inline const QColor green = QColor(0x4C, 0xAF, 0x50);    // table headers, inside a band
inline const QColor yellow = QColor(0xFF, 0xEB, 0x3B);   // scale, near the band
inline const QColor red = QColor(0xF4, 0x43, 0x36);      // scale ends, outside a band
inline const QColor darkGrey = QColor(0x42, 0x42, 0x42); // section titles of the analysis report
inline const QColor blueGrey = QColor(0x60, 0x7D, 0x8B); // section bars of the recommendation reports
inline const QColor white = QColor(0xFF, 0xFF, 0xFF);
inline const QColor black = QColor(0, 0, 0);
} // namespace ReportColors
