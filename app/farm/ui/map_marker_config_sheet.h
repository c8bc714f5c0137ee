#pragma once

#include "farm/map_marker_preferences.h"
#include "kit/overlay_dialog.h"

#include <QMap>
#include <qcoro/qcorotask.h>

class QLabel;
class QSlider;

// The map settings sheet: one slider per marker kind (0.25 to 0.6 in 20
// steps, the value shown as a percentage), "close" and "save".
class MapMarkerConfigSheet : public OverlayDialog {
    Q_OBJECT
public:
    static constexpr int kSteps = 20;

    MapMarkerConfigSheet(QWidget* context, QMap<MapMarkerType, double> scales);

    // The working values, as the sliders show them.
    const QMap<MapMarkerType, double>& scales() const { return m_scales; }
    QSlider* slider(MapMarkerType type) const { return m_sliders.value(type); }

    static double valueOfStep(int step);
    static int stepOf(double value);
    static QString percent(double value);

private:
    QWidget* sliderRow(MapMarkerType type, QWidget* parent);

    QMap<MapMarkerType, double> m_scales;
    QMap<MapMarkerType, QSlider*> m_sliders;
};

// Opens the sheet with the stored sizes; true only when the person saved
// (the sizes are then stored, other stored keys kept).
QCoro::Task<bool> showMapMarkerConfigBottomSheet(QWidget* page);
