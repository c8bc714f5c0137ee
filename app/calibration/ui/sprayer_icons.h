#pragma once

#include "kit/material_icon.h"

// The Material icons of the sprayer pages (codes of the icon font), and the
// ones that stand in for their pictures until the build ships them.
namespace SprayerIcons {

inline constexpr MaterialIcon::Code speed = 0xe9e4;
inline constexpr MaterialIcon::Code straighten = 0xe41c; // a ruler
inline constexpr MaterialIcon::Code swapHoriz = 0xe8d4;  // a left-right arrow
inline constexpr MaterialIcon::Code water = 0xf084;
inline constexpr MaterialIcon::Code waterDrop = 0xe798;
inline constexpr MaterialIcon::Code avTimer = 0xe01b; // a gauge
inline constexpr MaterialIcon::Code pin = 0xf045;     // a counter
inline constexpr MaterialIcon::Code science = 0xea4b; // a beaker
inline constexpr MaterialIcon::Code checklist = 0xe6b1;
inline constexpr MaterialIcon::Code tune = 0xe429;
inline constexpr MaterialIcon::Code sensors = 0xe51e;
inline constexpr MaterialIcon::Code timer = 0xe425;
inline constexpr MaterialIcon::Code agriculture = 0xea79;
inline constexpr MaterialIcon::Code compress = 0xe94d;
inline constexpr MaterialIcon::Code dialpad = 0xe0bc;
inline constexpr MaterialIcon::Code localDrink = 0xe544;
inline constexpr MaterialIcon::Code save = 0xe161;
inline constexpr MaterialIcon::Code backspace = 0xe14a;
inline constexpr MaterialIcon::Code arrowForward = 0xe5c8;
inline constexpr MaterialIcon::Code circleOutline = 0xe836; // radio_button_unchecked
inline constexpr MaterialIcon::Code helpOutline = 0xe8fd;
inline constexpr MaterialIcon::Code playCircle = 0xe038;
inline constexpr MaterialIcon::Code stopCircle = 0xef71;
inline constexpr MaterialIcon::Code replay = 0xe042;
inline constexpr MaterialIcon::Code barChart = 0xe26b;
inline constexpr MaterialIcon::Code settings = 0xe8b8;
inline constexpr MaterialIcon::Code analytics = 0xef3e;
inline constexpr MaterialIcon::Code shower = 0xf061; // a nozzle

} // namespace SprayerIcons
