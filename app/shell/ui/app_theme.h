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
// Base text size in pixels before the text scale.
inline constexpr double kBaseFontPx = 14;

void apply(QApplication& app, double textScale);

} // namespace AppTheme
