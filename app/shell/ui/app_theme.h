#pragma once

#include <QPalette>
#include <QString>

class QApplication;

// The application's look: Fusion with the brand palette, Roboto when it is
// installed, text sized by the text scale in force, and a small style sheet
// for the standard controls (the kit's widgets style themselves).
namespace AppTheme {

QPalette palette();
QString styleSheet();
// The family of the application's text: Roboto when installed.
QString fontFamily();
// Starts building the system's font list on a worker thread. Made there
// while the placeholder paints and the database opens, it is ready when the
// theme asks for the families (the font database locks itself, so an earlier
// reader only waits for it). The application does not quit before it is done.
void prepareFontList();
// Base text size in pixels before the text scale.
inline constexpr double kBaseFontPx = 14;

void apply(QApplication& app, double textScale);

} // namespace AppTheme
