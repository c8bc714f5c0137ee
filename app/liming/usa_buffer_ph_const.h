#pragma once

#include "liming/usa_buffer_ph_calibration_profile.h"

#include <QList>

// The calibration profiles of the US buffer-pH method.
class UsaBufferPhConst {
public:
    // The three profiles, in display order; the first is the default.
    static const QList<UsaBufferPhCalibrationProfile>& profiles();
    // The profile whose key equals `key` exactly; the first profile for a
    // null or unknown key.
    static const UsaBufferPhCalibrationProfile& getProfileByKey(const QString& key);
};
