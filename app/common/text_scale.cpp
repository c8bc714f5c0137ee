/*
 * Reads a text-size factor from an environment variable and keeps the clamped factor in force in
 * one process-wide value, which setCurrent writes and current reads.
 */
#include "common/text_scale.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace TextScale {

namespace {
double g_current = 1.0;
}

double clamp(double systemFactor)
{
    if (!std::isfinite(systemFactor))
        return kMin;
    return std::clamp(systemFactor, kMin, kMax);
}

double systemFactorFrom(const QByteArray& environmentValue)
{
    bool ok = false;
    const double value = environmentValue.trimmed().toDouble(&ok);
    // Only a finite positive number counts: "abc", "0" or "-1" each give 1.0.
    return ok && std::isfinite(value) && value > 0 ? value : 1.0;
}

double systemFactor() { return systemFactorFrom(qgetenv("GLEBORA_TEXT_SCALE")); }

double current() { return g_current; }

void setCurrent(double clampedFactor) { g_current = clamp(clampedFactor); }

} // namespace TextScale
