#pragma once

#include "liming/usa_buffer_ph_calibration_profile.h"

#include <QList>

// The calibration profiles of the US buffer-pH method.
class UsaBufferPhConst {
public:
    // The three profiles, in display order; the first is the default.
    static const QList<UsaBufferPhCalibrationProfile>& profiles();
};
