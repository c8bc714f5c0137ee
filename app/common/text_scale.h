#pragma once

#include <QByteArray>

// The system's text size, limited to what the pages are laid out for.
// Linux has no system-wide text scale that Qt reports, so the factor comes
// from GLEBORA_TEXT_SCALE (for example "1.25"); without it the factor is 1.
namespace TextScale {

inline constexpr double kMin = 1.0;
inline constexpr double kMax = 1.4;

// 0.8 gives 1.0, 2.0 gives 1.4; anything that is not a finite number gives 1.0.
double clamp(double systemFactor);

// The factor the environment asks for (unclamped); 1.0 when unset or unreadable.
double systemFactor();
double systemFactorFrom(const QByteArray& environmentValue);

// The clamped factor in force, set by the application root; every font size
// of the pages is multiplied by it.
double current();
void setCurrent(double clampedFactor);

} // namespace TextScale
