#pragma once

#include <QColor>

// The application's palette (ARGB).
namespace AppColors {
inline const QColor primary = QColor::fromRgba(0xFF23AF50);
inline const QColor primaryDark = QColor::fromRgba(0xFF00651F);
inline const QColor background = QColor::fromRgba(0xFFFFFFFF);
inline const QColor white = QColor::fromRgba(0xFFFFFFFF);
inline const QColor grey = QColor::fromRgba(0xFFABABAB);
inline const QColor black = QColor::fromRgba(0xFF2D2D2D);
inline const QColor orangeDark = QColor::fromRgba(0xFFFFAA00);
inline const QColor red = QColor::fromRgba(0xFFF16444);
inline const QColor blue = QColor::fromRgba(0xFF007AFF);
inline const QColor orange = QColor::fromRgba(0xFFFCDB5A);
inline const QColor teal = QColor::fromRgba(0xFF009688);
// Backgrounds of thumbnails and empty pictures.
inline const QColor surface = QColor::fromRgba(0xFFF3F3F3);
inline const QColor greyLight = QColor::fromRgba(0xFFEEEEEE);
// The sanitary-void calendar: the period's days (red 400) and the others (grey 100).
inline const QColor periodRed = QColor::fromRgba(0xFFEF5350);
inline const QColor dayGrey = QColor::fromRgba(0xFFF5F5F5);
} // namespace AppColors
