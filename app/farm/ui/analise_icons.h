/*
 * Named code points of the icon font used by the soil analysis pages; `inline constexpr` gives
 * each one a single definition that every file including this header shares, so they can appear in
 * constant expressions and no file gets its own copy.
 */
#pragma once

#include "kit/material_icon.h"

// Icons of the soil analysis pages (the icon font's code points).
namespace AnaliseIcons {
inline constexpr MaterialIcon::Code helpOutline = 0xe8fd;
inline constexpr MaterialIcon::Code photoCamera = 0xe412;
inline constexpr MaterialIcon::Code photoLibrary = 0xe413;
inline constexpr MaterialIcon::Code editNote = 0xe745;
inline constexpr MaterialIcon::Code person = 0xe7fd;
inline constexpr MaterialIcon::Code home = 0xe88a;
inline constexpr MaterialIcon::Code badge = 0xea67;
inline constexpr MaterialIcon::Code calculate = 0xea5f;
inline constexpr MaterialIcon::Code assessment = 0xe85c;
inline constexpr MaterialIcon::Code filterAlt = 0xef4f;
inline constexpr MaterialIcon::Code filterAltOutline = 0xe152;
inline constexpr MaterialIcon::Code showChart = 0xe6e1;
inline constexpr MaterialIcon::Code science = 0xea4b;
inline constexpr MaterialIcon::Code grass = 0xf205;
} // namespace AnaliseIcons
