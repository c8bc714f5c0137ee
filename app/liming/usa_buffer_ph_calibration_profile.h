#pragma once

#include <QList>
#include <QString>

// A calibration profile of the US buffer-pH liming method: the key stored
// with a liming, the name and description the profile picker shows, and the
// three target pH values of its dose columns, ascending. The buffer-pH rows
// of each profile belong to the liming method and are added with it.
class UsaBufferPhCalibrationProfile {
public:
    QString key;
    QString label;
    QString description;
    QList<double> targetPhs;

    bool operator==(const UsaBufferPhCalibrationProfile&) const = default;
};
