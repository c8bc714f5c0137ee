#pragma once

#include <QList>
#include <QString>

#include <array>

// A calibration profile of the US buffer-pH liming method: the key stored
// with a liming, the name and description the profile picker shows, the
// three target pH values of its dose columns, ascending, and its rows.
class UsaBufferPhCalibrationProfile {
public:
    QString key;
    QString label;
    QString description;
    QList<double> targetPhs;
    // {buffer pH, t/ac for the first, second and third target}, buffer pH
    // running down.
    QList<std::array<double, 4>> rows;

    bool operator==(const UsaBufferPhCalibrationProfile&) const = default;
};
